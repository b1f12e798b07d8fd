// The file options of trabion-cli: each writes one output of the same design run.
#pragma once

#include "engine/Zapisi.h"

#include <string>
#include <string_view>
#include <vector>

namespace trabion {

using Pisac = void (*)(const TUlaz& U, const TRez& R, const std::string& put, char separator);

struct IzlaznaOpcija {
    std::string_view ime; // e.g. "--dxf"
    std::string_view
        prefiks; // put before the message of a failure, e.g. "Greška pri izvozu u DXF: "
    // numbers shown on pictures and in the report use `separator`; files keep their own syntax
    Pisac pisi;
};

// In the order they are registered; each module adds its own lines in IzlazneOpcije.cpp. An
// output that draws with Qt is a C-linkage function of the Qt module (cli/qt links it in),
// registered as IzModulaQt<"ItsName">.
const std::vector<IzlaznaOpcija>& IzlazneOpcije();

} // namespace trabion
