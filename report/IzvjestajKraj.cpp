// Chapters 8 and 9: the summary, the reinforcement drawing and the bill of materials.
#include "report/IzvjestajDijelovi.h"

#include "engine/Tablice.h"
#include "engine/Trajnost.h"

#include <algorithm>
#include <vector>

namespace trabion {

// The chapter number is taken with a post-increment, so it follows whatever earlier optional
// chapters consumed.
void PisiSazetak(TSadrzaj& S) {
    const TRez& R = S.R;
    S.Naslov(S.I(S.Poglavlje++) + ". Sažetak", 1);
    const std::string armatura = "Poz 1: " + S.I(R.nDonja) + "{fi}" + S.I(R.fiDonja) +
                                 ";  Poz 2: " + S.I(R.nGornja) + "{fi}" + S.I(R.fiGornja) +
                                 ";  Poz 3: {fi}" + S.I(R.fiSpone) + "/" + S.B(R.sLezaj, 1) + "–" +
                                 S.B(R.sSredina, 1);
    // DvaStupca yields a flat cell list read as two columns; the size is halved below to get rows.
    // The header row is the first pair.
    std::vector<std::string> sazetak = DvaStupca({
        {"Kontrola", "Rezultat"},
        {"Savijanje (GSN)", OcjenaTekst(R.SavijanjeOK)},
        {"Poprečna sila (GSN)", OcjenaTekst(R.PoprecnaOK)},
        {"Sidrenje na ležaju", OcjenaTekst(R.SidrenjeOK)},
        {"Naprezanja (GSU)", OcjenaTekst(R.NaprezanjaOK)},
        {"Širina pukotina (GSU)", "w_k = " + S.B(R.wk, 3) + " mm – " + OcjenaTekst(R.PukotineOK)},
        {"Progib (GSU)", "v = " + S.B(R.Progib, 2) + " cm – " + OcjenaTekst(R.ProgibOK)},
        {"Armatura", armatura},
    });
    // the verdicts asked for go with the others, before the bars
    std::vector<std::string> dodatne;
    // Durability and fire rows appear only when their inputs are set, under the same tests used to
    // write the durability chapter.
    if (!S.U.RazredIzlozenosti.empty())
        dodatne.insert(dodatne.end(),
                       {"Trajnost (" + S.U.RazredIzlozenosti + ")", OcjenaTekst(R.TrajnostOK)});
    if (S.U.Pozar > 0)
        dodatne.insert(dodatne.end(),
                       {"Požarna otpornost R" + S.B(S.U.Pozar, 0), OcjenaTekst(R.PozarOK)});
    // Inserting two cells before the end puts the optional verdicts just above the Armatura row,
    // which is the final pair.
    sazetak.insert(sazetak.end() - 2, dodatne.begin(), dodatne.end());
    // With prviDesno 99 no column reaches the right-align index, so both columns stay
    // left-aligned.
    PisiTablicu(S.W, sazetak, int(sazetak.size() / 2), 2, 99);
    if (!R.Upozorenja.empty()) {
        S.Odlomak("Upozorenja:", true);
        S.Odlomak(R.Upozorenja);
    }
}

// Writes the reinforcement drawing and the bill of steel, concrete and formwork on a new page. It
// takes the next chapter number.
void PisiNacrtIIskaz(TSadrzaj& S, const TSlikaDokumenta* slikaNacrta) {
    const TUlaz& U = S.U;
    const TRez& R = S.R;
    S.W.WordSel.InsertBreak(wd::PageBreak);
    S.Naslov(S.I(S.Poglavlje++) + ". Nacrt armature i iskaz materijala", 1);
    UmetniSliku(S.W, slikaNacrta, 453);

    S.Naslov("Iskaz armature " + OznakaCelika(U), 2);
    // A count outside the schedule's six entries would read past them.
    const int pozicija = std::clamp(R.BrojPozicija, 0, int(R.Pozicije.size()));
    std::vector<std::string> iskaz = {"Poz", "{fi} [mm]",  "Oblik",    "L [m]",
                                      "kom", "Ukupno [m]", "Masa [kg]"};
    double M = 0;
    // Each listed position adds one row of seven cells and its mass to the total M.
    for (int i = 0; i < pozicija; ++i) {
        const TPozicija& p = R.Pozicije[size_t(i)];
        // Oblik 0 is a straight bar, 1 a U-bar written B/A/B, and any other value a stirrup A·B.
        const std::string oblik =
            p.Oblik == 0   ? "ravna " + S.B(p.A, 0)
            : p.Oblik == 1 ? "U-šipka " + S.B(p.B, 0) + "/" + S.B(p.A, 0) + "/" + S.B(p.B, 0)
                           : "spona " + S.B(p.A, 0) + "{dot}" + S.B(p.B, 0);
        // Duljina / 100 is the length in metres shown in the L column. For example, 4 pieces at
        // 520 give 4·520/100 = 20,8 m, which is multiplied by the mass per metre from MasaSipke.
        const double ukupno = p.Komada * p.Duljina / 100;
        const double masa = MasaSipke(p.Promjer) * ukupno;
        M += masa;
        iskaz.insert(iskaz.end(), {S.I(p.Broj), S.I(p.Promjer), oblik, S.B(p.Duljina / 100, 2),
                                   S.I(p.Komada), S.B(ukupno, 2), S.B(masa, 1)});
    }
    iskaz.insert(iskaz.end(), {"Ukupno", "", "", "", "", "", S.B(M, 1)});
    // The row count is the header, each position and the total row. Right alignment starts at the
    // L column.
    PisiTablicu(S.W, iskaz, pozicija + 2, 7, 4);

    S.Naslov("Iskaz betona i oplate", 2);
    S.Formula("Beton " + std::string(RazrediBetona.at(size_t(U.RazredBetona))) +
              (U.Presjek == 0 ? "" : " (rebro ispod ploče)") + ":  V = " + S.B(R.Vbeton, 3) +
              " m^3");
    S.Formula("Oplata (dno i bokovi rebra):  A = " + S.B(R.Oplata, 2) + " m^2");
    // The floor of 0.000001 on the volume keeps a zero volume from dividing by zero in the kg/m³
    // figure.
    S.Formula("Armatura " + OznakaCelika(U) + ":  " + S.B(M, 1) + " kg  (" +
              S.B(M / std::max(R.Vbeton, 0.000001), 0) + " kg/m^3)");
}

} // namespace trabion
