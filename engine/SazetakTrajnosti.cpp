/*
 * Appends the durability and fire chapter to the results summary's lines, and returns at once when
 * there is neither an exposure class nor a fire rating. The values shown are computed again by
 * Trajnost and Pozar from U and R. Each pass or fail verdict is read from R.TrajnostOK and
 * R.PozarOK, which ProvjeraTrajnosti and ProvjeraPozara set during the design.
 */
#include "engine/SazetakTrajnosti.h"

#include "engine/Tablice.h"
#include "engine/Trajnost.h"
#include "foundation/BrojTekst.h"

namespace trabion {

void DodajTrajnostIPozar(std::vector<std::string>& l, const TUlaz& U, const TRez& R,
                         char separator) {
    const bool trajnost = !U.RazredIzlozenosti.empty();
    if (!trajnost && U.Pozar <= 0)
        return;
    // F uses the caller's separator, so the chapter follows the output's decimal mark. V surrounds
    // a failure with asterisks so that it stands out among the numbers.
    auto F = [separator](double v, int n) { return FiksniBroj(v, n, separator); };
    auto V = [](bool ok) { return std::string(ok ? "ZADOVOLJAVA" : "*** NE ZADOVOLJAVA ***"); };
    auto I = [](int v) { return std::to_string(v); };

    l.push_back("");
    l.push_back("TRAJNOST I POŽARNA OTPORNOST");
    if (trajnost) {
        const TTrajnost t = Trajnost(U, R);
        l.push_back("  " + U.RazredIzlozenosti + ", vijek " + F(U.VijekUporabe, 0) +
                    " god.: razred S" + I(t.KonstrukcijskiRazred) +
                    " (tabl. 4.3N)   cmin,dur = " + F(t.cMinDur, 0) + " mm (tabl. 4.4N)");
        l.push_back("  cmin,b = " + F(t.cMinBSpone, 0) + " / " + F(t.cMinBSipke, 0) +
                    " mm   dc,dev = " + F(U.Dcdev, 0) + " mm   cnom = " + F(U.cnom, 0) +
                    " mm  (cnom,req = " + F(t.cNomPotrebni, 0) + " mm)");
        l.push_back("  wmax = " + F(U.wmax, 2) + " mm  (<= " + F(t.wMaxDop, 2) +
                    ", tabl. 7.1N)   " + RazrediBetona.at(U.RazredBetona) +
                    "  (>= " + std::string(t.NajmanjiRazred) + ", tabl. E.1N)");
        // This verdict covers all three checks at once: cover, crack width and concrete class.
        l.push_back("  " + V(R.TrajnostOK));
    }
    if (U.Pozar > 0) {
        const TPozar p = Pozar(U, R);
        // The label becomes "am" when there is a second bottom row, because a is then the mean
        // over the rows rather than the first row's axis distance.
        l.push_back("  R" + F(U.Pozar, 0) + ": b = " + F(p.b, 0) + " mm   a" +
                    (p.DvaReda ? "m" : "") + " = " + F(p.a, 1) + " mm  (potrebno " +
                    F(p.aPotrebni, 1) + " mm, EN 1992-1-2 tabl. 5.5)   " + V(R.PozarOK));
    }
}

} // namespace trabion
