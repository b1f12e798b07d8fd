// The project the window edits: its positions, the selected one, the file it belongs to and
// whether it changed since it was last saved or opened. Qt-free; the window shows it.
#pragma once

#include "projekt/Projekt.h"

#include <cstddef>
#include <string>
#include <vector>

namespace trabion {

struct TDokument {
    TProjekt Projekt; // never without a position
    std::size_t Odabrana = 0;
    std::string Put; // empty until the project is saved or opened
    bool Izmijenjen = false;
};

// The name shown for a project never saved.
inline constexpr const char* ImeNovogProjekta = "Novi projekt";

// One position of the default input, unchanged.
TDokument NoviDokument();
// The opened project, unchanged; a file without positions gets one of the default input.
TDokument OtvoreniDokument(TProjekt projekt, std::string put);
// The file's name without its folder, or ImeNovogProjekta.
std::string ImeDokumenta(const TDokument& d);

TPozicijaProjekta& OdabranaPozicija(TDokument& d);

// The list commands act on the selected position, select the one they make or move, and mark the
// project changed.
void DodajKopiju(TDokument& d);
void Udvostruci(TDokument& d);
// Refused (false) for the only position: the window always shows one.
bool ObrisiOdabranu(TDokument& d);
void PomakniOdabranu(TDokument& d, bool gore);

// The project's data edited; the project is marked changed only when they differ. True then.
bool PromijeniPodatke(TDokument& d, const TPodaciProjekta& podaci);

// The input typed for the selected position: its last design no longer holds.
void PromijeniUlaz(TDokument& d, const TUlaz& U);

// The message when the mark is already another position's (a file must not hold it twice), or "".
std::string ProvjeriOznaku(const TDokument& d, const TUlaz& U);
// The same for the input of position i.
std::string ProvjeriOznaku(const TProjekt& projekt, const TUlaz& U, std::size_t i);

// The field to mark for an input the rules refuse: the one the rule names, else the first field
// whose default value would end this rule's complaint; "" when none does.
std::string PoljeGreske(const TUlaz& U);

// Opening a project designs every position.
void ProracunajSve(TProjekt& projekt);

// The positions and the selection: what an undo step brings back.
struct TSnimkaDokumenta {
    std::vector<TPozicijaProjekta> Pozicije;
    std::size_t Odabrana = 0;
};
TSnimkaDokumenta Snimka(const TDokument& d);
// Brings the positions and the selection back; the project counts as changed.
void Vrati(TDokument& d, const TSnimkaDokumenta& s);

} // namespace trabion
