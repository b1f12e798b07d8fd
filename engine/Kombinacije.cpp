#include "engine/Kombinacije.h"

namespace trabion {

namespace {

// The full-span q raises the shear toward each support within half the span, so it always
// counts, like the permanent loads.
double Jednoliko(const TUlaz& U, const TRez& R, double gamaG, double gamaQ) {
    return gamaG * R.gUk + gamaQ * U.q;
}

double Iznos(const TTeret& t, double gamaG, double gamaQ) {
    return (t.Djelovanje == TDjelovanje::Q ? gamaQ : gamaG) * t.Iznos;
}

} // namespace

TRaspon RasponKombinacije(const TUlaz& U, const TRez& R, double gamaG, double gamaQ) {
    TRaspon S;
    S.L = R.Leff;
    // Written in place and cut to the loads carried: growing the list load by load costs more
    // than the statics of the span.
    S.tereti.resize(U.tereti.size() + 1);
    auto s = S.tereti.begin();
    const double p = Jednoliko(U, R, gamaG, gamaQ);
    if (p > 0)
        *s++ = {false, p, 0, R.Leff, false};
    for (const TTeret& t : U.tereti) {
        const double iznos = Iznos(t, gamaG, gamaQ);
        if (iznos <= 0)
            continue; // a variable load with psi2 = 0
        const double x1 = R.ai + t.a;
        const double x2 = t.Vrsta == TVrstaTereta::Sila ? x1 : R.ai + t.b.value_or(t.a);
        *s++ = {t.Vrsta == TVrstaTereta::Sila, iznos, x1, x2, t.Djelovanje == TDjelovanje::Q};
    }
    S.tereti.erase(s, S.tereti.end());
    return S;
}

TRaspon RasponKombinacije(const TUlaz& U, const TRez& R, double gamaG, double gamaQ,
                          TRaspon istiTereti) {
    if (istiTereti.tereti.size() != U.tereti.size() + 1 || gamaG <= 0 || gamaQ <= 0 ||
        Jednoliko(U, R, gamaG, gamaQ) <= 0)
        return RasponKombinacije(U, R, gamaG, gamaQ);
    istiTereti.tereti[0].Iznos = Jednoliko(U, R, gamaG, gamaQ);
    for (std::size_t i = 0; i < U.tereti.size(); ++i)
        istiTereti.tereti[i + 1].Iznos = Iznos(U.tereti[i], gamaG, gamaQ);
    return istiTereti;
}

} // namespace trabion
