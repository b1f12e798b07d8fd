// The durability and fire chapter, only when an exposure class or a fire rating is given.
#include "report/IzvjestajDijelovi.h"

#include "engine/Propisi.h"
#include "engine/Tablice.h"
#include "engine/Trajnost.h"

#include <algorithm>

namespace trabion {

// True when either an exposure class string or a positive fire rating is given. The chapter writer
// and the summary use the same two tests.
bool ImaTrajnostIliPozar(const TUlaz& U) {
    return !U.RazredIzlozenosti.empty() || U.Pozar > 0;
}

// Writes nothing and takes no chapter number unless ImaTrajnostIliPozar holds. Each of the two
// halves then appears only when its own input is set.
void PisiTrajnostIPozar(TSadrzaj& S) {
    const TUlaz& U = S.U;
    const TRez& R = S.R;
    if (!ImaTrajnostIliPozar(U))
        return;
    S.Naslov(S.I(S.Poglavlje++) + ". Trajnost i požarna otpornost", 1);

    if (!U.RazredIzlozenosti.empty()) {
        const TTrajnost t = Trajnost(U, R);
        // The bond cover is shown for the thicker of the bottom and top bars, alongside the
        // stirrup's own value.
        const int fi = std::max(R.fiDonja, R.fiGornja);
        S.Naslov("Zaštitni sloj (EN 1992-1-1 4.4.1)", 2);
        S.Formula("Razred izloženosti " + U.RazredIzlozenosti + ";  proračunski vijek uporabe " +
                  S.B(U.VijekUporabe, 0) + " godina");
        S.Formula("Konstrukcijski razred (tablica 4.3N):", "S" + S.I(t.KonstrukcijskiRazred));
        S.Formula("Trajnost (tablica 4.4N):", "c_min,dur = " + S.B(t.cMinDur, 0) + " mm");
        S.Formula("Prianjanje (tablica 4.2):",
                  "c_min,b = " + S.B(t.cMinBSpone, 0) + " mm (spona {fi}" + S.I(R.fiSpone) +
                      ");  " + S.B(t.cMinBSipke, 0) + " mm (šipka {fi}" + S.I(fi) + ")");
        S.Formula("c_nom,req = max(c_min,w; c_min,{fi} - {fi}_w) + {Delta}c_dev = " +
                  S.B(t.cNomPotrebni, 0) + " mm  ({Delta}c_dev = " + S.B(U.Dcdev, 0) + " mm)");
        // The verdict is the stored SlojOK. The ≥ in the text is fixed wording, not a comparison
        // made here.
        S.Provjera("c_nom = " + S.B(U.cnom, 0) + " mm {geq} c_nom,req = " + S.B(t.cNomPotrebni, 0) +
                       " mm",
                   t.SlojOK);
        S.Naslov("Širina pukotina i razred betona", 2);
        S.Provjera("w_max = " + S.B(U.wmax, 2) + " mm {leq} " + S.B(t.wMaxDop, 2) +
                       " mm (tablica 7.1N)",
                   t.PukotineOK);
        S.Provjera(std::string(RazrediBetona.at(std::size_t(U.RazredBetona))) + " {geq} " +
                       std::string(t.NajmanjiRazred) + " (tablica E.1N)",
                   t.RazredOK);
    }

    if (U.Pozar > 0) {
        const TPozar p = Pozar(U, R);
        S.Naslov("Požarna otpornost R" + S.B(U.Pozar, 0) + " (EN 1992-1-2 5.6, tablica 5.5)", 2);
        S.Formula("Širina rebra:",
                  "b = b_w = " + S.B(p.b, 0) + " mm;  b_min = " + S.B(p.bMin, 0) + " mm");
        S.Formula("Osni razmak donjeg reda:",
                  "a_1 = c_nom + {fi}_w + {fi}/2 = " + S.B(p.a1, 1) + " mm");
        if (p.DvaReda)
            S.Formula("Srednji osni razmak:",
                      "a_m = (n_1{dot}a_1 + n_2{dot}a_2)/(n_1 + n_2) = " + S.B(p.a, 1) + " mm");
        S.Formula("Potrebni osni razmak:", "a = " + S.B(p.aPotrebni, 1) + " mm" +
                                               (p.KutneSipke ? " (kutne šipke +10 mm)" : ""));
        // The width check is printed only when it fails. A sufficient width adds no line.
        if (!p.SirinaOK)
            S.Provjera("b = " + S.B(p.b, 0) + " mm {geq} b_min = " + S.B(p.bMin, 0) + " mm", false);
        // The row check a_1 ≥ a_m/2 and the a_m label apply only when the bars lie in two rows.
        // Otherwise the single axis distance a is tested.
        if (p.DvaReda)
            S.Provjera("a_1 = " + S.B(p.a1, 1) + " mm {geq} a_m/2 = " + S.B(p.a / 2, 1) + " mm",
                       p.RedoviOK);
        S.Provjera(std::string(p.DvaReda ? "a_m" : "a") + " = " + S.B(p.a, 1) + " mm {geq} " +
                       S.B(p.aPotrebni, 1) + " mm",
                   p.AOK);
    }
}

} // namespace trabion
