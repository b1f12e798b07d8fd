// The table of a design's file outputs: trabion-cli's file options (--dxf F…), the formats of
// --izlaz (dxf…) and the usage text come from it. Adding an output is one row in
// IzlazneOpcije.cpp plus its writer: a Qt-free function, or one of izlaz/qt with its C-linkage
// entry point in cli/qt/FunkcijeModula.cpp.
#pragma once

#include "drawing/NacrtMjerilo.h"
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
    TPodaciProjekta podaci{};  // the project's data, for the report's opening and the title block
    // This sheet's number of listova (0: a single beam's 1/1).
    int list = 0;
    int listova = 0;
};

using TPisi = void (*)(const TUlaz& U, const TRez& R, const std::string& put, char separator);
using TPisiNaPapir = void (*)(const TUlaz& U, const TRez& R, const std::string& put, char separator,
                              TPapir papir);
// An output that takes the settings whole (the reports with the project's data, the sheets with
// their title block).
using TPisiSPostavkama = void (*)(const TUlaz& U, const TRez& R, const std::string& put,
                                  const TPostavkeIzlaza& postavke);

struct IzlaznaOpcija {
    std::string_view ime; // e.g. "--dxf"
    std::string_view
        prefiks; // put before the message of a failure, e.g. "Greška pri izvozu u DXF: "
    std::variant<TPisi, TPisiNaPapir, TPisiSPostavkama> pisi;
};

// In the order the usage text lists them. An output that draws with Qt is a C-linkage function of
// trabion-cli's Qt module, registered as IzModulaQt<"ItsName"> (ModulQt.h).
const std::vector<IzlaznaOpcija>& IzlazneOpcije();

// The title block of a beam's sheet with the project's data of `postavke`.
TZaglavlje ZaglavljeIzlaza(const TUlaz& U, const TPostavkeIzlaza& postavke);

// The sheet to scale as DXF (--dxf-mjerilo).
void IzvozDxfMjerila(const TUlaz& U, const TRez& R, const std::string& put,
                     const TPostavkeIzlaza& postavke);

// Writes the output of `opcija` into `put` with the settings it takes.
void PisiIzlaz(const IzlaznaOpcija& opcija, const TUlaz& U, const TRez& R, const std::string& put,
               const TPostavkeIzlaza& postavke);

} // namespace trabion
