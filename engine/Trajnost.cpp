/*
 * Checks durability (required cover, crack width and the least concrete class for the exposure
 * class) and fire resistance (beam width and the axis distance of the bottom bars). Trajnost and
 * Pozar only compute their values and leave R untouched, so the summary can call them again.
 * ProvjeraTrajnosti and ProvjeraPozara write those values and the OK flags into R and append
 * Croatian warnings. All of them expect R to hold fck and the bar diameters and rows already.
 */
#include "engine/Trajnost.h"

#include "engine/Propisi.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "foundation/BrojTekst.h"

#include <algorithm>
#include <cmath>

namespace trabion {

namespace {

// Equal passes: a value typed as the limit must not fail on the last bit of its arithmetic.
constexpr double Tolerancija = 1e-6;

// Numbers inside warnings, which read as Croatian text whatever the output.
std::string Broj(double v) {
    return FormatBroja(1, v, ',');
}

} // namespace

std::string OznakaCelika(const TUlaz& U) {
    // fyk is rounded half up to whole MPa before the steel class is appended, so fyk = 499.6 reads
    // as B500 followed by the class.
    return "B" + std::to_string(static_cast<long long>(std::floor(U.fyk + 0.5))) + U.RazredCelika;
}

// The main bar lies inside the stirrup, so its requirement is reduced by the stirrup diameter. For
// example, with 8 mm stirrups and cmin,dur = 25 governing both, the stirrup needs 25 and the bar
// 25 − 8 = 17, giving 25 + Δc_dev.
double CNomPotrebni(double cMinDur, int fiW, int fi, double dg, double dcDev) {
    // EN 1992-1-1 4.4.1.2(2) eq. (4.2) for the stirrup and for the main bar, 4.4.1.3 Δc_dev
    const double zaSponu = std::max({CMinB(fiW, dg), cMinDur, CMinApsolutni});
    const double zaSipku = std::max({CMinB(fi, dg), cMinDur, CMinApsolutni}) - fiW;
    return std::max(zaSponu, zaSipku) + dcDev;
}

// Interpolates a linearly in b between neighbouring combinations, and clamps outside the table.
// With rows (80 mm, 25 mm) and (120 mm, 20 mm), b = 100 gives 25 + (20 − 25)·20/40 = 22.5 mm. The
// bMin values must rise strictly.
double APotrebniPozara(int pozar, double b) {
    const auto& k = KombinacijePozara(pozar);
    if (b <= k.front().bMin)
        return k.front().a;
    for (std::size_t i = 1; i < k.size(); ++i)
        if (b <= k[i].bMin)
            return k[i - 1].a +
                   (k[i].a - k[i - 1].a) * (b - k[i - 1].bMin) / (k[i].bMin - k[i - 1].bMin);
    return k.back().a;
}

bool SirinaDostajeZaPozar(int pozar, double b) {
    return b >= KombinacijePozara(pozar).front().bMin;
}

TTrajnost Trajnost(const TUlaz& U, const TRez& R) {
    const std::string& x = U.RazredIzlozenosti;
    TTrajnost t;
    t.KonstrukcijskiRazred = KonstrukcijskiRazred(x, U.VijekUporabe, R.fck);
    t.cMinDur = CMinDur(t.KonstrukcijskiRazred, x);
    const int fi = std::max(R.fiDonja, R.fiGornja);
    t.cMinBSpone = CMinB(R.fiSpone, U.dg);
    t.cMinBSipke = CMinB(fi, U.dg);
    t.cNomPotrebni = CNomPotrebni(t.cMinDur, R.fiSpone, fi, U.dg, U.Dcdev);
    // The tolerance always leans toward the entered value, so an input exactly at the limit
    // passes.
    t.SlojOK = U.cnom + Tolerancija >= t.cNomPotrebni;
    t.wMaxDop = WMaxIzlozenosti(x);
    t.PukotineOK = U.wmax <= t.wMaxDop + Tolerancija;
    const TNajmanjiRazred najmanji = NajmanjiRazredBetona(x);
    t.NajmanjiRazred = najmanji.Naziv;
    t.RazredOK = R.fck >= najmanji.fck;
    return t;
}

TPozar Pozar(const TUlaz& U, const TRez& R) {
    const int pozar = static_cast<int>(U.Pozar);
    const auto& kombinacije = KombinacijePozara(pozar);
    TPozar p;
    // bw and the axis distances are in cm and are shown in mm, hence the factor of 10.
    p.b = 10.0 * U.bw;
    p.bMin = kombinacije.front().bMin;
    const auto [a1, a2] = OsiDonjihRedova(U, R);
    p.a1 = 10.0 * a1;
    p.DvaReda = R.nRed2 > 0;
    p.SirinaOK = SirinaDostajeZaPozar(pozar, p.b);
    p.aPotrebni = APotrebniPozara(pozar, p.b);
    p.RedoviOK = true;
    if (p.DvaReda) {
        // EN 1992-1-2 5.2(15) eq. (5.5): the mean over the rows, no row below half of it (the
        // second row lies above the mean)
        p.a = (R.nRed1 * p.a1 + R.nRed2 * 10.0 * a2) / (R.nRed1 + R.nRed2);
        p.RedoviOK = p.a1 + Tolerancija >= p.a / 2.0;
    } else {
        p.a = p.a1;
        // the corner bars' side distance equals a1, the cover being the same on all sides
        p.KutneSipke = p.b <= kombinacije[KombinacijaKutnihSipki].bMin;
        if (p.KutneSipke)
            p.aPotrebni += DodatakKutnihSipki;
    }
    p.AOK = p.a + Tolerancija >= p.aPotrebni;
    p.OK = p.SirinaOK && p.RedoviOK && p.AOK;
    return p;
}

void ProvjeraTrajnosti(const TUlaz& U, TRez& R) {
    // This is set true first, so that a missing exposure class counts as passing and no earlier
    // failure carries over.
    R.TrajnostOK = true;
    const std::string& x = U.RazredIzlozenosti;
    if (x.empty())
        return;
    const TTrajnost t = Trajnost(U, R);
    R.KonstrukcijskiRazred = t.KonstrukcijskiRazred;
    R.cMinDur = t.cMinDur;
    R.cNomPotrebni = t.cNomPotrebni;
    R.TrajnostOK = t.SlojOK && t.PukotineOK && t.RazredOK;
    if (!t.SlojOK)
        DodajUpozorenje(R, "Zaštitni sloj cnom = " + Broj(U.cnom) +
                               " mm manji je od potrebnog cnom,req = " + Broj(t.cNomPotrebni) +
                               " mm za " + x + " (S" + std::to_string(t.KonstrukcijskiRazred) +
                               ", cmin,dur = " + Broj(t.cMinDur) + " mm, tablica 4.4N).");
    if (!t.PukotineOK)
        DodajUpozorenje(R, "Dopuštena širina pukotina wmax = " + FiksniBroj(U.wmax, 2, ',') +
                               " mm veća je od " + FiksniBroj(t.wMaxDop, 2, ',') + " mm za " + x +
                               " (tablica 7.1N).");
    if (!t.RazredOK)
        DodajUpozorenje(R, "Razred betona " + std::string(RazrediBetona.at(U.RazredBetona)) +
                               " niži je od najmanjeg " + std::string(t.NajmanjiRazred) + " za " +
                               x + " (tablica E.1N).");
}

void ProvjeraPozara(const TUlaz& U, TRez& R) {
    R.PozarOK = true;
    if (U.Pozar <= 0)
        return;
    const TPozar p = Pozar(U, R);
    R.aPozar = p.a;
    R.aPozarPotrebni = p.aPotrebni;
    R.PozarOK = p.OK;
    if (p.OK)
        return;
    // The message names only what failed: the width limit only when the width is short, and the
    // row rule only when it is broken.
    std::string t =
        "Požarna otpornost R" + Broj(U.Pozar) + " nije zadovoljena: b = " + Broj(p.b) + " mm";
    if (!p.SirinaOK)
        t += " (najmanje " + Broj(p.bMin) + " mm)";
    t += ", potrebno a = " + Broj(p.aPotrebni) + " mm, postojeće a" + (p.DvaReda ? "m" : "") +
         " = " + Broj(p.a) + " mm";
    if (!p.RedoviOK)
        t += ", a1 = " + Broj(p.a1) + " mm manje od am/2";
    DodajUpozorenje(R, t + " (EN 1992-1-2, tablica 5.5).");
}

} // namespace trabion
