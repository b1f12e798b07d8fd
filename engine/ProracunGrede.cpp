// The design driver: materials, span, effective width, actions, then the stages in two loops.
#include "engine/ProracunGrede.h"

#include "engine/Greska.h"
#include "engine/Iskaz.h"
#include "engine/Kombinacije.h"
#include "engine/PoprecnaSila.h"
#include "engine/Savijanje.h"
#include "engine/Sidrenje.h"
#include "engine/Statika.h"
#include "engine/Tablice.h"
#include "engine/Trajnost.h"
#include "engine/Uporabljivost.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trabion {

namespace {

// An arithmetic failure must stop the design instead of passing infinities or NaN on as results.
void ProvjeriAritmetiku() {
    if (!std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW))
        return;
    if (std::fetestexcept(FE_DIVBYZERO))
        throw GreskaProracuna("Dijeljenje s nulom.");
    if (std::fetestexcept(FE_INVALID))
        throw GreskaProracuna("Nedopuštena računska operacija.");
    if (std::fetestexcept(FE_OVERFLOW))
        throw GreskaProracuna("Preljev u računu s pomičnim zarezom.");
}

// EN 1992-1-1 5.3.2.1 for one side with clear distance R to the next rib.
double Prepust(double R, double l0) {
    return std::min(std::min(0.2 * (R / 2.0) + 0.1 * l0, 0.2 * l0), R / 2.0);
}

void Materijali(const TUlaz& U, TRez& R) {
    R.fck = FckRazreda[U.RazredBetona];
    R.fcm = R.fck + 8.0;
    R.fctm = 0.3 * std::pow(R.fck, 2.0 / 3.0);
    R.Ecm = 22.0 * std::pow(R.fcm / 10.0, 0.3);
    R.fcd = U.alfaCC * R.fck / U.gamaC / 10.0;
    R.fyd = U.fyk / U.gamaS / 10.0;
}

void Geometrija(const TUlaz& U, TRez& R) {
    R.ai = std::min(U.bsup / 2.0, U.h / 2.0) / 100.0;
    R.Leff = U.Lsv + 2.0 * R.ai;
    R.Lgrede = 2.0 * U.bsup + 100.0 * U.Lsv;
    R.l0 = 100.0 * R.Leff;

    switch (U.Presjek) {
    case 1:
        R.beff1 = Prepust(U.RazmakL, R.l0);
        R.beff2 = Prepust(U.RazmakD, R.l0);
        R.beff = U.bw + R.beff1 + R.beff2;
        R.hfRac = U.hf;
        break;
    case 2:
        R.beff1 = Prepust(U.RazmakL, R.l0);
        R.beff2 = 0;
        R.beff = U.bw + R.beff1;
        R.hfRac = U.hf;
        break;
    default:
        R.beff1 = 0;
        R.beff2 = 0;
        R.beff = U.bw;
        R.hfRac = 0;
        break;
    }
    if (U.Presjek != 0 && U.beffZad > 0)
        R.beff = U.beffZad;
    R.b = R.beff;

    R.Ac = U.bw * U.h + (R.b - U.bw) * R.hfRac;
    R.u = 2.0 * R.b + 2.0 * U.h;
}

void Djelovanja(const TUlaz& U, TRez& R) {
    if (!U.VlastitaTezina)
        R.gVl = 0;
    else if (U.Presjek == 0)
        R.gVl = U.bw * U.h / 10000.0 * 25.0;
    else
        R.gVl = (U.h - U.hf) * U.bw / 10000.0 * 25.0; // only the rib below the slab
    R.gUk = U.g + R.gVl;
    R.pEd = 1.35 * R.gUk + 1.5 * U.q;
    R.MEd = R.pEd * (R.Leff * R.Leff) / 8.0;
    R.VEd = R.pEd * R.Leff / 2.0;
    R.Mk = (R.gUk + U.q) * (R.Leff * R.Leff) / 8.0;
    R.Mqp = (R.gUk + U.psi2 * U.q) * (R.Leff * R.Leff) / 8.0;
    R.RA = R.VEd;
    R.RB = R.VEd;
    R.xMEd = U.Lsv / 2.0;
    R.KProgiba = 5.0 / 48.0;
}

// With extra loads the actions come from the statics of the span in each combination: the
// largest moment of each, the larger ULS reaction, and the ULS shear envelopes the stirrups are
// designed for.
TOvojnicePoprecne DjelovanjaSTeretima(const TUlaz& U, TRez& R) {
    const TRaspon gsn = RasponKombinacije(U, R, 1.35, 1.5);
    const TReakcije reakcije = Reakcije(gsn);
    R.RA = reakcije.RA;
    R.RB = reakcije.RB;
    R.VEd = std::max(R.RA, R.RB);
    // The combinations keep the loads in one order and drop only those they do not carry, so
    // one with as many loads as the ULS one has the same loads where they stand.
    const TPoredakPromjena poredak = PoredakPromjena(gsn);
    const auto najveciMoment = [&](const TRaspon& S) {
        return S.tereti.size() == gsn.tereti.size() ? NajveciMoment(S, poredak) : NajveciMoment(S);
    };
    const TNajveciMoment najveci = najveciMoment(gsn);
    R.MEd = najveci.M;
    R.xMEd = najveci.x - R.ai;
    TRaspon karakteristicna = RasponKombinacije(U, R, 1.0, 1.0, gsn);
    R.Mk = najveciMoment(karakteristicna).M;
    const TRaspon nazovistalna = RasponKombinacije(U, R, 1.0, U.psi2, std::move(karakteristicna));
    R.Mqp = najveciMoment(nazovistalna).M;
    R.KProgiba = KoeficijentProgiba(nazovistalna, R.Mqp);
    return OvojnicePoprecne(gsn, poredak);
}

// Effective depths from the bars of the current pass.
void Dubine(const TUlaz& U, TRez& R) {
    const double c = U.cnom / 10.0;
    const auto [a1, a2] = OsiDonjihRedova(U, R);
    if (R.nRed2 > 0)
        R.a = (R.nRed1 * a1 + R.nRed2 * a2) / (R.nRed1 + R.nRed2);
    else
        R.a = a1;
    R.d = U.h - R.a;
    R.d2 = R.fiSpone / 10.0 + c + PolumjerSipke(R.fiGornja);
    R.dGor = U.h - R.d2;
}

// The bars one pass chose, with the warnings of the bottom and top choice.
struct Odabir {
    int nDonja, fiDonja, nRed1, nRed2;
    double AsDonja;
    bool DonjaNeStane;
    int nGornja, fiGornja;
    double AsGornja;
    bool GornjaNeStane;
    int fiSpone;
    std::string Upozorenja;

    // The values the depths and the next choice depend on: equal means settled.
    bool IsteDubine(const Odabir& o) const {
        return fiDonja == o.fiDonja && nDonja == o.nDonja && nRed2 == o.nRed2 &&
               fiSpone == o.fiSpone && fiGornja == o.fiGornja;
    }
    bool IsteSipke(const Odabir& o) const {
        return IsteDubine(o) && nRed1 == o.nRed1 && nGornja == o.nGornja;
    }
};

Odabir TrenutniOdabir(const TRez& R, std::string upozorenja) {
    return {R.nDonja,  R.fiDonja,  R.nRed1,    R.nRed2,         R.AsDonja, R.DonjaNeStane,
            R.nGornja, R.fiGornja, R.AsGornja, R.GornjaNeStane, R.fiSpone, std::move(upozorenja)};
}

void PostaviOdabir(TRez& R, const Odabir& o) {
    R.nDonja = o.nDonja;
    R.fiDonja = o.fiDonja;
    R.nRed1 = o.nRed1;
    R.nRed2 = o.nRed2;
    R.AsDonja = o.AsDonja;
    R.DonjaNeStane = o.DonjaNeStane;
    R.nGornja = o.nGornja;
    R.fiGornja = o.fiGornja;
    R.AsGornja = o.AsGornja;
    R.GornjaNeStane = o.GornjaNeStane;
    R.fiSpone = o.fiSpone;
}

// The shear depends on the bars only through the depth and the bottom area, and its figures stay
// in R until the next shear, but for the stirrup an evaluation sets: a pass that repeats the last
// pair keeps them, takes the stirrup back and adds again the warnings they gave.
struct ZadnjaPoprecna {
    bool izracunata = false;
    double d = 0;
    double AsDonja = 0;
    int fiSpone = 0;
    std::string upozorenja; // "- " lines joined by CR LF
};

void Poprecna(const TUlaz& U, TRez& R, const TOvojnicePoprecne* ovojnice, ZadnjaPoprecna& zadnja) {
    if (zadnja.izracunata && zadnja.d == R.d && zadnja.AsDonja == R.AsDonja) {
        R.fiSpone = zadnja.fiSpone;
        if (!zadnja.upozorenja.empty()) {
            if (!R.Upozorenja.empty())
                R.Upozorenja += "\r\n";
            R.Upozorenja += zadnja.upozorenja;
        }
        return;
    }
    const std::size_t prije = R.Upozorenja.size();
    PoprecnaSila(U, R, ovojnice);
    ProvjeriAritmetiku();
    // past the CR LF that joined them to the bars' warnings
    const std::size_t pocetak = prije == 0 || prije == R.Upozorenja.size() ? prije : prije + 2;
    zadnja.izracunata = true;
    zadnja.d = R.d;
    zadnja.AsDonja = R.AsDonja;
    zadnja.fiSpone = R.fiSpone;
    zadnja.upozorenja.assign(R.Upozorenja, pocetak);
}

// One pass from the bars in R. With `zadrzano` the longitudinal bars in R are kept instead of
// chosen anew (their warnings given), so every figure is that of those bars at their own depth.
Odabir Prolaz(const TUlaz& U, TRez& R, const TOvojnicePoprecne* ovojnice,
              const std::string* zadrzano, ZadnjaPoprecna& zadnja) {
    R.xSpona.clear();
    R.Upozorenja.clear();
    Dubine(U, R);
    Savijanje(U, R);
    ProvjeriAritmetiku();
    R.AsMin = std::max(0.26 * R.fctm / U.fyk * U.bw * R.d, 0.0013 * U.bw * R.d);
    R.AsMax = 0.04 * R.Ac;
    R.AsReq = std::max(R.As1, R.AsMin);
    if (!zadrzano)
        OdaberiDonju(U, R);
    LezajniMoment(U, R);
    R.As2Req = std::max(std::max(R.AsLezaj, R.As2Tlak), 2.0 * PovrsinaSipke(12));
    if (zadrzano)
        R.Upozorenja = *zadrzano;
    else
        OdaberiGornju(U, R);
    std::string upozorenjaSipki = R.Upozorenja;
    Poprecna(U, R, ovojnice, zadnja);
    return TrenutniOdabir(R, std::move(upozorenjaSipki));
}

// The bars of o evaluated at their own depth, in R. The stirrups are still chosen; they settle
// within a pass per diameter, as a larger stirrup only lessens the depth and so never asks for a
// smaller one.
void OcjenaOdabira(const TUlaz& U, TRez& R, const TOvojnicePoprecne* ovojnice, const Odabir& o,
                   ZadnjaPoprecna& zadnja) {
    PostaviOdabir(R, o);
    for (std::size_t i = 0; i <= PromjeriSpona.size(); ++i) {
        const int fiSpone = R.fiSpone;
        Prolaz(U, R, ovojnice, &o.Upozorenja, zadnja);
        if (R.fiSpone == fiSpone)
            break;
    }
}

// How many of the bottom and the top bars fail to be placed or to carry what their own depth
// requires.
int NepokrivenihZahtjeva(const TRez& R) {
    return int(R.AsReq - 1e-6 > R.AsDonja || R.DonjaNeStane) +
           int(R.As2Req - 1e-6 > R.AsGornja || R.GornjaNeStane);
}

// Ordering of the arrangements an unsettled loop alternates between: one that covers its own
// requirements first, then the lighter by the weighting of the bar choice.
bool Bolji(const TRez& a, const TRez& b) {
    if (NepokrivenihZahtjeva(a) != NepokrivenihZahtjeva(b))
        return NepokrivenihZahtjeva(a) < NepokrivenihZahtjeva(b);
    const double ta = TezinaDonje(a.nDonja, a.nRed2 > 0 ? 2 : 1, a.AsDonja);
    const double tb = TezinaDonje(b.nDonja, b.nRed2 > 0 ? 2 : 1, b.AsDonja);
    if (ta != tb)
        return ta < tb;
    return a.AsGornja < b.AsGornja;
}

// Inner fixed point: depths depend on the bars, the bars on the depths. At most six passes.
// When the bars still change after the sixth, the arrangements of the last passes are each
// evaluated at their own depth and the best of them is kept, so that no figure belongs to bars
// other than those shown.
void UnutarnjaPetlja(const TUlaz& U, TRez& R, const TOvojnicePoprecne* ovojnice) {
    constexpr int prolaza = 6;
    constexpr int zadnjih = 4;
    std::vector<Odabir> odabiri;
    ZadnjaPoprecna zadnja;
    for (int prolaz = 1; prolaz <= prolaza; ++prolaz) {
        const Odabir prije = TrenutniOdabir(R, {});
        Odabir odabir = Prolaz(U, R, ovojnice, nullptr, zadnja);
        if (prolaz >= 2 && odabir.IsteDubine(prije))
            return;
        if (prolaz > prolaza - zadnjih)
            odabiri.push_back(std::move(odabir));
    }

    // An evaluation rewrites every figure of a pass, so the first is made in R and the others in
    // one more record; the two change roles when the other is better, each with its last shear.
    struct Ocjena {
        TRez* R;
        ZadnjaPoprecna* zadnja;
    };
    std::optional<TRez> drugi;
    ZadnjaPoprecna zadnjaDrugog;
    Ocjena najbolja{&R, &zadnja};
    Ocjena druga{nullptr, &zadnjaDrugog};
    for (std::size_t i = 0; i < odabiri.size(); ++i) {
        const auto isti = [&](const Odabir& o) { return o.IsteSipke(odabiri[i]); };
        if (std::any_of(odabiri.begin(), odabiri.begin() + i, isti))
            continue;
        if (i == 0) {
            OcjenaOdabira(U, R, ovojnice, odabiri[i], zadnja);
            continue;
        }
        if (!drugi) {
            drugi = R;
            zadnjaDrugog = zadnja;
            druga.R = &*drugi;
        }
        OcjenaOdabira(U, *druga.R, ovojnice, odabiri[i], *druga.zadnja);
        if (Bolji(*druga.R, *najbolja.R))
            std::swap(najbolja, druga);
    }
    if (najbolja.R != &R)
        R = std::move(*najbolja.R);
}

} // namespace

TOsiRedova OsiDonjihRedova(const TUlaz& U, const TRez& R) {
    const double a1 = R.fiSpone / 10.0 + U.cnom / 10.0 + PolumjerSipke(R.fiDonja);
    const double sv = std::max(std::max(double(R.fiDonja), 20.0), U.dg + 5.0) / 10.0;
    return {a1, a1 + R.fiDonja / 10.0 + sv};
}

void ProracunGrede(const TUlaz& U, TRez& R) {
    R = TRez{};
    std::feclearexcept(FE_ALL_EXCEPT);
    R.OznakaCelika = OznakaCelika(U);

    Materijali(U, R);
    Geometrija(U, R);
    Djelovanja(U, R);
    std::optional<TOvojnicePoprecne> ovojnice;
    if (!U.tereti.empty())
        ovojnice = DjelovanjaSTeretima(U, R);
    ProvjeriAritmetiku();

    // A turn depends on nothing but its largest diameter and the figures fixed above: it rewrites
    // every other figure it reads. So the arrangement stepped back to is the one that turn already
    // found; the turns alternate between R and one more record to keep it at hand.
    int fiMax = Promjeri.back();
    std::optional<TRez> drugi;
    TRez* tekuci = &R;
    TRez* prethodni = nullptr;
    for (;;) {
        TRez& T = *tekuci;
        T.fiMax = fiMax;
        T.fiSpone = 8;
        T.fiDonja = std::min(16, fiMax);
        T.nRed1 = 2;
        T.nRed2 = 0;
        T.nDonja = 2;
        T.fiGornja = 12;
        UnutarnjaPetlja(U, T, ovojnice ? &*ovojnice : nullptr);

        if (T.Dvostruko)
            DodajUpozorenje(T, "Presjek je dvostruko armiran (muEd > muLim) – razmotrite veću "
                               "visinu presjeka.");
        if (T.AsDonja > T.AsMax)
            DodajUpozorenje(T, "Donja armatura premašuje As,max = 0,04·Ac!");
        // Bars that could not be placed carry nothing, whatever their area.
        T.SavijanjeOK = !(T.AsReq - 1e-6 > T.AsDonja || T.AsDonja > T.AsMax ||
                          T.As2Req - 1e-6 > T.AsGornja || T.DonjaNeStane || T.GornjaNeStane);
        T.PoprecnaOK = DijagonaleNose(T) && RazmakUzLezajNosi(T);
        Sidrenje(U, T);
        ProvjeriAritmetiku();

        if (T.DonjaNeStane && prethodni) {
            tekuci = prethodni;
            break;
        }
        if (T.SidrenjeOK || T.DonjaNeStane || T.fiDonja <= 16)
            break;
        if (!drugi)
            drugi = R;
        prethodni = tekuci;
        tekuci = tekuci == &R ? &*drugi : &R;
        int manji = 0;
        for (auto it = Promjeri.rbegin(); it != Promjeri.rend(); ++it) {
            if (*it < T.fiDonja) {
                manji = *it;
                break;
            }
        }
        fiMax = manji;
    }
    if (tekuci != &R)
        R = std::move(*tekuci);
    // The stirrups are placed once, for the arrangement kept.
    RasporedSpona(U, R);

    PuzanjeSkupljanje(U, R);
    ProvjereGSU(U, R);
    IskazArmature(U, R);
    ProvjeriAritmetiku();

    if (!R.PukotineOK)
        DodajUpozorenje(R, "Širina pukotina premašuje dopuštenu – povećajte armaturu ili koristite "
                           "manje promjere.");
    if (!R.ProgibOK)
        DodajUpozorenje(R, "Progib premašuje dopušteni – povećajte visinu presjeka.");
    if (!R.NaprezanjaOK)
        DodajUpozorenje(R, "Prekoračena granična naprezanja u GSU.");
    ProvjeraTrajnosti(U, R);
    ProvjeraPozara(U, R);
}

} // namespace trabion
