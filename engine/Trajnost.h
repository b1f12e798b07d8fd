// Durability (EN 1992-1-1 4.4.1, 7.3.1, Annex E), fire resistance of the beam (EN 1992-1-2 5.6)
// and the steel grade's label.
#pragma once

#include "Zapisi.h"

#include <string>
#include <string_view>

namespace trabion {

// "B" + fyk rounded half up + the ductility class, e.g. "B500B".
std::string OznakaCelika(const TUlaz& U);

// c_nom,req to the stirrups, mm: the cover the stirrup of diameter fiW needs and the cover the
// largest bar fi needs less the stirrup, whichever is larger, plus Δc_dev.
double CNomPotrebni(double cMinDur, int fiW, int fi, double dg, double dcDev);

// Required axis distance a for web width b (mm) at a rating, without the corner rule: linear
// between the combinations, the last one's beyond it, the first one's below it.
double APotrebniPozara(int pozar, double b);
// Whether b reaches the rating's first combination.
bool SirinaDostajeZaPozar(int pozar, double b);

// The durability checks of one design, each with the values it compares.
struct TTrajnost {
    int KonstrukcijskiRazred = 0;
    double cMinDur = 0;      // mm
    double cMinBSpone = 0;   // mm, c_min,b of the stirrup
    double cMinBSipke = 0;   // mm, c_min,b of the largest bar
    double cNomPotrebni = 0; // mm
    bool SlojOK = false;
    double wMaxDop = 0; // mm, Table 7.1N
    bool PukotineOK = false;
    std::string_view NajmanjiRazred; // Table E.1N
    bool RazredOK = false;
};
// Only for an input with an exposure class.
TTrajnost Trajnost(const TUlaz& U, const TRez& R);

// The fire check of one design.
struct TPozar {
    double b = 0;         // mm, web width
    double bMin = 0;      // mm, the first combination's width
    double a1 = 0;        // mm, axis distance of the lowest row
    double a = 0;         // mm, a1, or the mean of the two rows
    double aPotrebni = 0; // mm, corner bars included
    bool DvaReda = false;
    bool KutneSipke = false; // the corner rule applies
    bool SirinaOK = false;
    bool RedoviOK = false; // the lower row reaches half the mean
    bool AOK = false;      // a reaches the required
    bool OK = false;
};
// Only for an input with a fire rating.
TPozar Pozar(const TUlaz& U, const TRez& R);

// Fills the structural class, c_min,dur, c_nom,req and TrajnostOK, with a warning per failed
// check. Without an exposure class TrajnostOK is true and the values stay 0.
void ProvjeraTrajnosti(const TUlaz& U, TRez& R);
// Fills aPozar, aPozarPotrebni and PozarOK, with one warning on failure. Without a rating PozarOK
// is true and the values stay 0.
void ProvjeraPozara(const TUlaz& U, TRez& R);

} // namespace trabion
