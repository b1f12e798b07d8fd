// What the chapters of the report share: the records, the session and short number writers.
#pragma once

#include "engine/Zapisi.h"
#include "report/Pisaci.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trabion {

struct TSadrzaj {
    TWordVeza& W;
    const TUlaz& U;
    const TRez& R;
    int Poglavlje = 8; // number of the next chapter after serviceability

    std::string B(double v, int decimala) const { return BrojTekst(v, decimala, W.Separator); }
    std::string E(double v) const { return BrojEksp(v, W.Separator); }
    static std::string I(int v) { return std::to_string(v); }

    void Naslov(std::string_view t, int razina) { PisiNaslov(W, t, razina); }
    void Odlomak(std::string_view t, bool bold = false) { PisiOdlomak(W, t, bold); }
    void Formula(std::string_view oznaka, std::string_view t) { PisiRedFormule(W, oznaka, t); }
    void Formula(std::string_view t) { PisiRedFormule(W, "", t); }
    void Provjera(std::string_view t, bool ok) { PisiProvjeru(W, t, ok); }
};

// The relation sign of one comparison of a check row, so that a failed check states a true
// inequality: "≤" where it holds, ">" where it does not.
inline std::string Odnos(bool drzi) {
    return drzi ? " {leq} " : " > ";
}

// A two-column table's rows, flattened row by row as PisiTablicu takes them.
std::vector<std::string>
DvaStupca(std::initializer_list<std::pair<std::string, std::string>> redovi);

// title, the project's data given, chapters 1 and 2
void PisiUvod(TSadrzaj& S, const TSlikaDokumenta* slikaPresjeka, const TPodaciProjekta& podaci);
// chapter 3; the picture of the load scheme only with extra loads
void PisiOpterecenje(TSadrzaj& S, const TSlikaDokumenta* slikaOpterecenja);
void PisiSavijanje(TSadrzaj& S);                                       // chapter 4
void PisiPoprecnuSilu(TSadrzaj& S);                                    // chapter 5
void PisiSidrenje(TSadrzaj& S);                                        // chapter 6
void PisiUporabljivost(TSadrzaj& S);                                   // chapter 7
void PisiSazetak(TSadrzaj& S);                                         // chapter 8
void PisiNacrtIIskaz(TSadrzaj& S, const TSlikaDokumenta* slikaNacrta); // chapter 9

// Whether the report has the durability and fire chapter: chapter 8, the next two move down.
bool ImaTrajnostIliPozar(const TUlaz& U);
void PisiTrajnostIPozar(TSadrzaj& S);

} // namespace trabion
