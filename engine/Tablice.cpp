#include "engine/Tablice.h"

#include <numbers>

namespace trabion {

void ZadaniUlaz(TUlaz& U) {
    U = TUlaz{};
    U.Oznaka = "POZ 411";
    U.Presjek = 1;
    U.Lsv = 5.0;
    U.bsup = 30.0;
    U.bw = 30.0;
    U.h = 50.0;
    U.hf = 20.0;
    U.RazmakL = 300.0;
    U.RazmakD = 300.0;
    U.beffZad = 0;
    U.g = 30.0;
    U.q = 10.0;
    U.VlastitaTezina = true;
    U.psi2 = 0.3;
    U.RazredBetona = 0;
    U.fyk = 500.0;
    U.Es = 200.0;
    U.gamaC = 1.5;
    U.gamaS = 1.15;
    U.alfaCC = 1.0;
    U.cnom = 25.0;
    U.dg = 16.0;
    U.wmax = 0.3;
    U.ProgibL = 250.0;
    U.RH = 50.0;
    U.t0 = 28.0;
    U.KlasaCementa = 'N';
    U.phiZad = 0;
    U.BrojDonjih = 0;
    U.BrojGornjih = 0;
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

void DodajUpozorenje(TRez& R, const std::string& tekst) {
    if (!R.Upozorenja.empty())
        R.Upozorenja += "\r\n";
    R.Upozorenja += "- " + tekst;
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
