// Statics of a simply supported span under downward forces and part-span uniform loads.
#include "engine/Statika.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>
#include <utility>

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
double ReakcijaLijevo(const TTeretRaspona& t, double ukupno, double L, double poL) {
    return ukupno * (L - Teziste(t)) * poL;
}
double ReakcijaLijevo(const TTeretRaspona& t, double L, double poL) {
    return ReakcijaLijevo(t, Ukupno(t), L, poL);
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
        if (t.x1 < x) // nothing of a load from x on stands before x
            M += DioPrije(t, x).moment;
    return M;
}

// The load as its span seen from the right support has it: x becomes L − x.
TTeretRaspona Zrcaljen(const TTeretRaspona& t, double L) {
    TTeretRaspona z = t;
    z.x1 = t.Sila ? L - t.x1 : L - t.x2;
    z.x2 = t.Sila ? t.x2 : L - t.x1;
    return z;
}

// The change of a load with every load present: a force's, or a part load's start or end.
TPromjenaSile Promjena(const TTeretRaspona& t, bool kraj) {
    if (t.Sila)
        return {t.x1, -t.Iznos, 0};
    return kraj ? TPromjenaSile{t.x2, 0, t.Iznos} : TPromjenaSile{t.x1, 0, -t.Iznos};
}

// A change in the order of a span's changes: 2·load for a force or a part load's start,
// 2·load + 1 for a part load's end.
std::uint32_t Kod(std::size_t teret, bool kraj) {
    return std::uint32_t(2 * teret + (kraj ? 1 : 0));
}

// The sum of the left reactions of a span's loads, each as `teret` has it.
template <class Teret> double ReakcijaRedom(const TRaspon& S, Teret teret) {
    double V0 = 0;
    const double poL = 1.0 / S.L;
    for (const TTeretRaspona& t : S.tereti)
        V0 += ReakcijaLijevo(teret.Vidi(t), S.L, poL);
    return V0;
}

// The shear from one support with its changes in the given order (codes of `redom`), each load
// as `teret` has it seen from that support (from the right support a part load's end is the
// start of the mirrored load). With `ovojnica` a variable load ends where its own share of the
// shear turns against the support: a force once passed, a part load where its passed part
// outweighs its reaction. Such an end is known at the load's start and waits, in order, at the
// back of the list until the changes reach it: the list never holds more than its changes.
template <class Redom, class Teret>
TTokSile TokRedom(const TRaspon& S, const Redom& redom, Teret teret, bool ovojnica) {
    TTokSile T;
    T.V0 = ReakcijaRedom(S, teret);
    T.promjene.resize(redom.size());
    auto uRedu = T.promjene.begin();
    const auto kraj = T.promjene.end();
    auto cekaju = kraj;
    const auto dodaj = [&](const TPromjenaSile& p) {
        // an equal x of the changes in order first
        while (cekaju != kraj && cekaju->x < p.x)
            *uRedu++ = *cekaju++;
        *uRedu++ = p;
    };
    const double poL = 1.0 / S.L;
    for (const std::uint32_t kod : redom) {
        const auto& t = teret(kod);
        const bool krajTereta = teret.Kraj(kod);
        if (!ovojnica || !t.Promjenjivo) {
            dodaj(Promjena(t, krajTereta));
        } else if (t.Sila) {
            dodaj({t.x1, -ReakcijaLijevo(t, S.L, poL), 0});
        } else if (!krajTereta) {
            dodaj(Promjena(t, false));
            const TPromjenaSile p{t.x1 + ReakcijaLijevo(t, S.L, poL) / t.Iznos, 0, t.Iznos};
            auto m = --cekaju;
            for (; m + 1 != kraj && (m + 1)->x < p.x; ++m)
                *m = *(m + 1);
            *m = p;
        }
    }
    std::copy(cekaju, kraj, uRedu);
    return T;
}

// A span's loads seen from its left support: as they are.
struct TLijevo {
    const TRaspon& S;
    const TTeretRaspona& Vidi(const TTeretRaspona& t) const { return t; }
    const TTeretRaspona& operator()(std::uint32_t kod) const { return S.tereti[kod / 2]; }
    bool Kraj(std::uint32_t kod) const { return kod % 2 != 0; }
};

// Seen from the right support: mirrored, so that a part load's end is its start.
struct TDesno {
    const TRaspon& S;
    TTeretRaspona Vidi(const TTeretRaspona& t) const { return Zrcaljen(t, S.L); }
    TTeretRaspona operator()(std::uint32_t kod) const { return Vidi(S.tereti[kod / 2]); }
    bool Kraj(std::uint32_t kod) const { return kod % 2 == 0; }
};

TTokSile TokLijevo(const TRaspon& S, const TPoredakPromjena& poredak, bool ovojnica) {
    return TokRedom(S, poredak, TLijevo{S}, ovojnica);
}

// Midspan deflection under a unit force at t, times EI (Maxwell: the deflection at t under a
// unit force at midspan), and its integral from 0 to t, with what depends on L alone taken
// once per span.
struct TJedinicniProgib {
    double L;
    double L2x3 = 3.0 * L * L;
    double L2x15 = 1.5 * L * L;
    double polaL = L / 2.0;
    double dvaPolovine = 2.0 * Do(polaL); // the integral over the whole span

    double Sile(double t) const {
        t = std::min(t, L - t);
        return t * (L2x3 - 4.0 * t * t) / 48.0;
    }
    // the integral for t up to L/2
    double Do(double u) const { return (L2x15 * u * u - u * u * u * u) / 48.0; }
    double Integral(double t) const { return t <= polaL ? Do(t) : dvaPolovine - Do(L - t); }
};

} // namespace

TReakcije Reakcije(const TRaspon& S) {
    TReakcije R;
    const double poL = 1.0 / S.L;
    for (const TTeretRaspona& t : S.tereti) {
        const double u = Ukupno(t);
        const double RA = ReakcijaLijevo(t, u, S.L, poL);
        R.RA += RA;
        R.RB += u - RA;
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

// KrajPrekoracenja of the shear V0 at the support with the changes `promjene` in their order.
template <class Promjene>
double KrajPrekoracenjaRedom(double V0, const Promjene& promjene, double Vlim, double xOd,
                             double xDo) {
    if (xDo <= xOd)
        return xOd;
    double V = V0;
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
    for (const TPromjenaSile p : promjene) {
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

} // namespace

TNajveciMoment NajveciMoment(const TRaspon& S) {
    return NajveciMoment(S, PoredakPromjena(S));
}

namespace {

// Where a change stands, for ordering: its code breaks ties, so that the order does not
// depend on the sort.
struct TMjestoPromjene {
    double x;
    std::uint32_t kod;
};
bool Prije(const TMjestoPromjene& a, const TMjestoPromjene& b) {
    return a.x < b.x || (a.x == b.x && a.kod < b.kod);
}

} // namespace

TPoredakPromjena PoredakPromjena(const TRaspon& S) {
    // Loads are mostly given from left to right, so their starts and their ends each come
    // mostly in order: each list is sorted only when it is not, then the two are merged.
    const std::size_t pocetaka = S.tereti.size();
    std::vector<TMjestoPromjene> mjesta(2 * pocetaka);
    auto krajevi = mjesta.begin() + std::ptrdiff_t(pocetaka);
    for (std::size_t i = 0; i < pocetaka; ++i) {
        const TTeretRaspona& t = S.tereti[i];
        mjesta[i] = {t.x1, Kod(i, false)};
        if (!t.Sila)
            *krajevi++ = {t.x2, Kod(i, true)};
    }
    mjesta.erase(krajevi, mjesta.end());
    const auto sredina = mjesta.begin() + std::ptrdiff_t(pocetaka);
    for (const auto& [od, doKraja] : {std::pair{mjesta.begin(), sredina}, {sredina, mjesta.end()}})
        if (!std::is_sorted(od, doKraja, Prije))
            std::sort(od, doKraja, Prije);
    TPoredakPromjena poredak(mjesta.size());
    std::size_t i = 0;
    std::size_t j = pocetaka;
    for (std::uint32_t& kod : poredak)
        kod = j == mjesta.size() || (i < pocetaka && Prije(mjesta[i], mjesta[j])) ? mjesta[i++].kod
                                                                                  : mjesta[j++].kod;
    return poredak;
}

TNajveciMoment NajveciMoment(const TRaspon& S, const TPoredakPromjena& poredak) {
    // The shear's value at the support is the left reaction, so neither the reactions nor the
    // moment need the loads' shares again.
    double V0 = 0;
    double ukupno = 0;
    const double poL = 1.0 / S.L;
    for (const TTeretRaspona& t : S.tereti) {
        const double u = Ukupno(t);
        ukupno += u;
        V0 += ReakcijaLijevo(t, u, S.L, poL);
    }
    // A shear that rounding leaves a hair above zero between two forces is zero: the moment
    // there is the same, and the leftmost place is taken.
    const double nula = 1e-12 * ukupno;
    // The changes are read in their order straight from the loads, without a list.
    const auto promjene = std::views::transform(
        poredak, [&](std::uint32_t kod) { return Promjena(S.tereti[kod / 2], kod % 2 != 0); });
    const double x = KrajPrekoracenjaRedom(V0, promjene, nula, 0, S.L);
    return {V0 * x - MomentTeretaPrije(S, x), x};
}

TRaspon Zrcaljeni(const TRaspon& S) {
    TRaspon Z{S.L, S.tereti};
    for (TTeretRaspona& t : Z.tereti)
        t = Zrcaljen(t, S.L);
    return Z;
}

TTokSile TokSile(const TRaspon& S) {
    return TokLijevo(S, PoredakPromjena(S), false);
}

TTokSile OvojnicaSile(const TRaspon& S) {
    return OvojnicaSile(S, PoredakPromjena(S));
}

TTokSile OvojnicaSile(const TRaspon& S, const TPoredakPromjena& poredak) {
    return TokLijevo(S, poredak, true);
}

TTokSile OvojnicaSileDesno(const TRaspon& S, const TPoredakPromjena& poredak) {
    return TokRedom(S, std::views::reverse(poredak), TDesno{S}, true);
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
    return KrajPrekoracenjaRedom(T.V0, T.promjene, Vlim, xOd, xDo);
}

double KoeficijentProgiba(const TRaspon& S, double M) {
    if (M <= 0)
        return 5.0 / 48.0;
    const TJedinicniProgib jedinicni{S.L};
    double progib = 0;
    for (const TTeretRaspona& t : S.tereti)
        progib += t.Sila ? t.Iznos * jedinicni.Sile(t.x1)
                         : t.Iznos * (jedinicni.Integral(t.x2) - jedinicni.Integral(t.x1));
    return progib / (M * S.L * S.L);
}

} // namespace trabion
