#include "engine/Tablice.h"

#include "engine/PoljaUlaza.h"

#include <numbers>

namespace trabion {

void ZadaniUlaz(TUlaz& U) {
    U = TUlaz{};
    for (const TPoljeUlaza& p : PoljaUlaza())
        UpisiVrijednost(p, p.Zadano, U);
}

const char* KratkiNazivPresjeka(uint8_t presjek) {
    return KratkiNaziviPresjeka[presjek < KratkiNaziviPresjeka.size() ? presjek : 0];
}

std::string NazivPresjeka(uint8_t presjek) {
    switch (presjek) {
    case 1:
        return "T-presjek";
    case 2:
        return "poluT-presjek";
    default:
        return "pravokutni presjek";
    }
}

// Appended in place: the design's passes add their warnings anew on every pass.
void DodajUpozorenje(TRez& R, std::string_view tekst) {
    if (!R.Upozorenja.empty())
        R.Upozorenja += "\r\n";
    R.Upozorenja += "- ";
    R.Upozorenja += tekst;
}

// Extended precision then rounded: the plain double formula is one ulp off for 14, 22 and 28 mm,
// enough to flip a tie in the bar choice.
double PovrsinaSipke(int d) {
    const long double dc = static_cast<long double>(d) / 10.0L;
    return static_cast<double>(std::numbers::pi_v<long double> * (dc * dc) / 4.0L);
}

// Extended precision as well: for 22 mm the plain double product is one ulp above 2.98628.
double MasaSipke(int d) {
    return static_cast<double>(0.00617L * static_cast<long double>(d * d));
}

} // namespace trabion
