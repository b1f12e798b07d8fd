#include "engine/Kombinacije.h"

namespace trabion {

TRaspon RasponKombinacije(const TUlaz& U, const TRez& R, double gamaG, double gamaQ) {
    TRaspon S;
    S.L = R.Leff;
    S.tereti.reserve(U.tereti.size() + 1);
    // The full-span q raises the shear toward each support within half the span, so it always
    // counts, like the permanent loads.
    const double p = gamaG * R.gUk + gamaQ * U.q;
    if (p > 0)
        S.tereti.push_back({false, p, 0, R.Leff, false});
    for (const TTeret& t : U.tereti) {
        const bool promjenjivo = t.Djelovanje == TDjelovanje::Q;
        const double iznos = (promjenjivo ? gamaQ : gamaG) * t.Iznos;
        if (iznos <= 0)
            continue; // a variable load with psi2 = 0
        if (t.Vrsta == TVrstaTereta::Sila)
            S.tereti.push_back({true, iznos, R.ai + t.a, R.ai + t.a, promjenjivo});
        else
            S.tereti.push_back({false, iznos, R.ai + t.a, R.ai + t.b.value_or(t.a), promjenjivo});
    }
    return S;
}

} // namespace trabion
