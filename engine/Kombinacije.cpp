#include "engine/Kombinacije.h"

namespace trabion {

TRaspon RasponKombinacije(const TUlaz& U, const TRez& R, double gamaG, double gamaQ) {
    TRaspon S;
    S.L = R.Leff;
    // Written in place and cut to the loads carried: growing the list load by load costs more
    // than the statics of the span.
    S.tereti.resize(U.tereti.size() + 1);
    auto s = S.tereti.begin();
    // The full-span q raises the shear toward each support within half the span, so it always
    // counts, like the permanent loads.
    const double p = gamaG * R.gUk + gamaQ * U.q;
    if (p > 0)
        *s++ = {false, p, 0, R.Leff, false};
    for (const TTeret& t : U.tereti) {
        const bool promjenjivo = t.Djelovanje == TDjelovanje::Q;
        const double iznos = (promjenjivo ? gamaQ : gamaG) * t.Iznos;
        if (iznos <= 0)
            continue; // a variable load with psi2 = 0
        const double x1 = R.ai + t.a;
        const double x2 = t.Vrsta == TVrstaTereta::Sila ? x1 : R.ai + t.b.value_or(t.a);
        *s++ = {t.Vrsta == TVrstaTereta::Sila, iznos, x1, x2, promjenjivo};
    }
    S.tereti.erase(s, S.tereti.end());
    return S;
}

} // namespace trabion
