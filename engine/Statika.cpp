// Statics of a simply supported span under downward forces and part-span uniform loads.
#include "engine/Statika.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace trabion {

namespace {

double Ukupno(const TTeretRaspona& t) {
    return t.Sila ? t.Iznos : t.Iznos * (t.x2 - t.x1);
}

// Where the load's resultant stands.
double Teziste(const TTeretRaspona& t) {
    return t.Sila ? t.x1 : (t.x1 + t.x2) / 2.0;
}

// The left support's share of the load, with poL = 1/L of the span: taken once per span, so
// that a span of many loads does not wait on a division per load.
double ReakcijaLijevo(const TTeretRaspona& t, double L, double poL) {
    return Ukupno(t) * (L - Teziste(t)) * poL;
}

// The part of the load standing before x: its total and its moment about x.
struct TDioPrije {
    double sila = 0;
    double moment = 0;
};

TDioPrije DioPrije(const TTeretRaspona& t, double x) {
    if (t.Sila)
        return t.x1 < x ? TDioPrije{t.Iznos, t.Iznos * (x - t.x1)} : TDioPrije{};
    const double duljina = std::clamp(x, t.x1, t.x2) - t.x1;
    const double sila = t.Iznos * duljina;
    return {sila, sila * (x - t.x1 - duljina / 2.0)};
}

// The moment about x of the loads standing before it.
double MomentTeretaPrije(const TRaspon& S, double x) {
    double M = 0;
    for (const TTeretRaspona& t : S.tereti)
        M += DioPrije(t, x).moment;
    return M;
}

// The changes load by load (a force one, a part load its start and its end), the k-th of them
// put at mjesta[k] when the places are given, at k otherwise.
TTokSile PromjeneTereta(const TRaspon& S, bool ovojnica, const TPoredakPromjena* mjesta) {
    TTokSile T;
    std::size_t n = 0;
    for (const TTeretRaspona& t : S.tereti)
        n += t.Sila ? 1 : 2;
    T.promjene.resize(n);
    std::size_t k = 0;
    const auto dodaj = [&](const TPromjenaSile& p) {
        T.promjene[mjesta ? (*mjesta)[k] : k] = p;
        ++k;
    };
    double V0 = 0;
    const double poL = 1.0 / S.L;
    for (const TTeretRaspona& t : S.tereti) {
        const double RA = ReakcijaLijevo(t, S.L, poL);
        V0 += RA;
        // A variable load that may be absent ends where its own share of the shear turns
        // against the support: a force once passed, a part load where its passed part
        // outweighs its reaction.
        const bool doNule = ovojnica && t.Promjenjivo;
        if (t.Sila) {
            dodaj({t.x1, doNule ? -RA : -t.Iznos, 0});
        } else {
            dodaj({t.x1, 0, -t.Iznos});
            dodaj({doNule ? t.x1 + RA / t.Iznos : t.x2, 0, t.Iznos});
        }
    }
    T.V0 = V0;
    return T;
}

TTokSile Tok(const TRaspon& S, bool ovojnica) {
    TTokSile T = PromjeneTereta(S, ovojnica, nullptr);
    std::sort(T.promjene.begin(), T.promjene.end(),
              [](const TPromjenaSile& a, const TPromjenaSile& b) { return a.x < b.x; });
    return T;
}

// Midspan deflection under a unit force at t, times EI (Maxwell: the deflection at t under a
// unit force at midspan), and its integral from 0 to t for t up to L/2.
double ProgibSile(double t, double L) {
    t = std::min(t, L - t);
    return t * (3.0 * L * L - 4.0 * t * t) / 48.0;
}
double IntegralProgiba(double t, double L) {
    auto F = [L](double u) { return (1.5 * L * L * u * u - u * u * u * u) / 48.0; };
    return t <= L / 2.0 ? F(t) : 2.0 * F(L / 2.0) - F(L - t);
}

} // namespace

TReakcije Reakcije(const TRaspon& S) {
    TReakcije R;
    const double poL = 1.0 / S.L;
    for (const TTeretRaspona& t : S.tereti) {
        const double RA = ReakcijaLijevo(t, S.L, poL);
        R.RA += RA;
        R.RB += Ukupno(t) - RA;
    }
    return R;
}

double MomentURasponu(const TRaspon& S, double x) {
    return Reakcije(S).RA * x - MomentTeretaPrije(S, x);
}

double SilaLijevoOd(const TRaspon& S, double x) {
    double V = 0;
    const double poL = 1.0 / S.L;
    for (const TTeretRaspona& t : S.tereti)
        V += ReakcijaLijevo(t, S.L, poL) - DioPrije(t, x).sila;
    return V;
}

namespace {

// The shear's value at the support is the left reaction, so neither the reactions nor the
// moment need the loads' shares again.
TNajveciMoment NajveciMomentToka(const TRaspon& S, const TTokSile& T) {
    double ukupno = 0;
    for (const TTeretRaspona& t : S.tereti)
        ukupno += Ukupno(t);
    // A shear that rounding leaves a hair above zero between two forces is zero: the moment
    // there is the same, and the leftmost place is taken.
    const double nula = 1e-12 * ukupno;
    const double x = KrajPrekoracenja(T, nula, 0, S.L);
    return {T.V0 * x - MomentTeretaPrije(S, x), x};
}

} // namespace

TNajveciMoment NajveciMoment(const TRaspon& S) {
    return NajveciMomentToka(S, TokSile(S));
}

TPoredakPromjena PoredakPromjena(const TRaspon& S) {
    const TTokSile T = PromjeneTereta(S, false, nullptr);
    TPoredakPromjena redom(T.promjene.size());
    std::iota(redom.begin(), redom.end(), std::size_t{0});
    std::sort(redom.begin(), redom.end(),
              [&](std::size_t a, std::size_t b) { return T.promjene[a].x < T.promjene[b].x; });
    TPoredakPromjena mjesta(redom.size());
    for (std::size_t i = 0; i < redom.size(); ++i)
        mjesta[redom[i]] = i;
    return mjesta;
}

TNajveciMoment NajveciMoment(const TRaspon& S, const TPoredakPromjena& poredak) {
    return NajveciMomentToka(S, PromjeneTereta(S, false, &poredak));
}

TRaspon Zrcaljeni(const TRaspon& S) {
    TRaspon Z{S.L, S.tereti};
    for (TTeretRaspona& t : Z.tereti) {
        const double x1 = t.x1;
        t.x1 = t.Sila ? S.L - x1 : S.L - t.x2;
        t.x2 = t.Sila ? t.x2 : S.L - x1;
    }
    return Z;
}

TTokSile TokSile(const TRaspon& S) {
    return Tok(S, false);
}

TTokSile OvojnicaSile(const TRaspon& S) {
    return Tok(S, true);
}

double SilaU(const TTokSile& T, double x, double silePune) {
    double V = T.V0;
    double nagib = 0;
    double xp = 0;
    for (const TPromjenaSile& p : T.promjene) {
        if (p.x >= x)
            break;
        V += nagib * (p.x - xp);
        xp = p.x;
        if (p.x >= silePune)
            V += p.skok;
        nagib += p.nagib;
    }
    return V + nagib * (x - xp);
}

double KrajPrekoracenja(const TTokSile& T, double Vlim, double xOd, double xDo) {
    if (xDo <= xOd)
        return xOd;
    double V = T.V0;
    double nagib = 0;
    double xp = 0;
    // The stretch from xp (forces there passed) to `kraj`: where in it the shear falls to Vlim.
    auto presjek = [&](double kraj) -> std::optional<double> {
        const double pocetak = std::max(xp, xOd);
        const double VPocetak = V + nagib * (pocetak - xp);
        if (VPocetak <= Vlim)
            return pocetak;
        if (V + nagib * (kraj - xp) <= Vlim)
            return pocetak + (VPocetak - Vlim) / -nagib;
        return std::nullopt;
    };
    for (const TPromjenaSile& p : T.promjene) {
        if (p.x > xOd) {
            const double kraj = std::min(p.x, xDo);
            if (const auto x = presjek(kraj))
                return *x;
            if (p.x >= xDo)
                return xDo;
        }
        V += nagib * (p.x - xp) + p.skok;
        xp = p.x;
        nagib += p.nagib;
    }
    return presjek(xDo).value_or(xDo);
}

double KoeficijentProgiba(const TRaspon& S, double M) {
    if (M <= 0)
        return 5.0 / 48.0;
    double progib = 0;
    for (const TTeretRaspona& t : S.tereti)
        progib += t.Sila ? t.Iznos * ProgibSile(t.x1, S.L)
                         : t.Iznos * (IntegralProgiba(t.x2, S.L) - IntegralProgiba(t.x1, S.L));
    return progib / (M * S.L * S.L);
}

} // namespace trabion
