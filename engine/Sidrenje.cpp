// Anchorage of the bottom bars beyond the support face (EN 1992-1-1 9.2.1.4, 8.4).
#include "engine/Sidrenje.h"

#include "engine/Tablice.h"

#include <algorithm>

namespace trabion {

void Sidrenje(const TUlaz& U, TRez& R) {
    R.FE = 0.5 * R.VEdLez * R.cotTheta;            // shift rule, a_l = z·cotθ/2
    R.sigmaSd = std::min(R.FE / R.AsDonja, R.fyd); // kN/cm²
    R.fctk005 = 0.7 * R.fctm;
    R.fctd = 1.0 * R.fctk005 / U.gamaC; // α_ct = 1.0
    R.fbd = 2.25 * R.fctd;              // η1 = η2 = 1
    R.lbRqd = (R.fiDonja / 4.0) * (10.0 * R.sigmaSd) / R.fbd;
    R.lbMin = std::max(std::max(0.3 * R.lbRqd, 10.0 * R.fiDonja), 100.0);
    R.pLezaj = 10.0 * R.VEd / (U.bw * U.bsup);
    R.alfa5 = std::max(std::min(1.0 - 0.04 * R.pLezaj, 1.0), 0.7);
    R.lbdRavno = std::max(R.alfa5 * R.lbRqd, R.lbMin);  // straight end, α1 = 1
    R.lbd = std::max(0.7 * R.alfa5 * R.lbRqd, R.lbMin); // bent end, α1 = 0.7
    R.lRaspolozivo = 10.0 * (U.bsup - U.cnom / 10.0);
    R.Kuka = true;
    R.hVilice = U.h - 2.0 * U.cnom / 10.0;
    R.SidrenjeOK = R.lbd <= R.lRaspolozivo;
    if (!R.SidrenjeOK)
        DodajUpozorenje(R, "Duljina sidrenja na ležaju nije dovoljna – povećajte širinu ležaja ili "
                           "dodajte vilice za sidrenje na ležaju.");
}

} // namespace trabion
