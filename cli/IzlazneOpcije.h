// The file options of trabion-cli: each writes one output of the same design run.
#pragma once

#include "drawing/Papir.h"
#include "engine/Zapisi.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trabion {

// The settings of the command line that outputs may use.
struct TPostavkeIzlaza {
    char separator = '.'; // numbers shown on pictures and in the report; files keep their syntax
    TPapir papir = TPapir::A3; // printed pages
};

using TPisi = void (*)(const TUlaz& U, const TRez& R, const std::string& put, char separator);
using TPisiNaPapir = void (*)(const TUlaz& U, const TRez& R, const std::string& put, char separator,
                              TPapir papir);

struct IzlaznaOpcija {
    std::string_view ime; // e.g. "--dxf"
    std::string_view
        prefiks; // put before the message of a failure, e.g. "Greška pri izvozu u DXF: "
    std::variant<TPisi, TPisiNaPapir> pisi;
};

// In the order they are registered; each module adds its own lines in IzlazneOpcije.cpp. An
// output that draws with Qt is a C-linkage function of the Qt module (cli/qt links it in),
// registered as IzModulaQt<"ItsName">.
const std::vector<IzlaznaOpcija>& IzlazneOpcije();

// Writes the output of `opcija` into `put` with the settings it takes.
void PisiIzlaz(const IzlaznaOpcija& opcija, const TUlaz& U, const TRez& R, const std::string& put,
               const TPostavkeIzlaza& postavke);

} // namespace trabion
