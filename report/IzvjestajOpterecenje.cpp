// Chapter 3: the loads and the actions of the three combinations.
#include "report/IzvjestajDijelovi.h"

#include <vector>

namespace trabion {

namespace {

// The extra loads as read, one row each; positions from the left support face.
void PisiTablicuTereta(TSadrzaj& S) {
    // The six headers fix the column count that each row below must match.
    std::vector<std::string> celije = {"Br.", "Djelovanje", "Vrsta", "Iznos", "a [m]", "b [m]"};
    for (std::size_t i = 0; i < S.U.tereti.size(); ++i) {
        const TTeret& t = S.U.tereti[i];
        const bool sila = t.Vrsta == TVrstaTereta::Sila;
        // A point force shows a dash for b. A distributed load without b uses a for both ends, so
        // a missing end is shown equal to the start.
        celije.insert(celije.end(),
                      {S.I(int(i) + 1), t.Djelovanje == TDjelovanje::G ? "G" : "Q",
                       sila ? "sila" : "na dijelu", S.B(t.Iznos, 2) + (sila ? " kN" : " kN/m"),
                       S.B(t.a, 3), sila ? "–" : S.B(t.b.value_or(t.a), 3)});
    }
    // Rows are the header plus one per load. Cells from the Iznos column on are right-aligned.
    PisiTablicu(S.W, celije, int(S.U.tereti.size()) + 1, 6, 4);
}

// The actions of a span with extra loads: each combination's largest moment from the statics of
// the span, the reactions and the shear envelope.
void PisiDjelovanjaSTeretima(TSadrzaj& S, const TSlikaDokumenta* slika) {
    // Every moment and reaction here is read from S.R. Only the labels explain which combination
    // each comes from.
    const TRez& R = S.R;
    S.Formula("Reakcije (GSN):", "R_A = " + S.B(R.RA, 2) + " kN;   R_B = " + S.B(R.RB, 2) +
                                     " kN;   V_Ed = max(R_A; R_B) = " + S.B(R.VEd, 2) + " kN");
    S.Formula("Najveći moment (GSN):", "M_Ed = " + S.B(R.MEd, 2) + " kNm na x = " + S.B(R.xMEd, 3) +
                                           " m od lijevog lica ležaja");
    S.Formula("Karakteristična kombinacija:",
              "M_k = max M(x) za 1,0{dot}(g + G) + 1,0{dot}(q + Q) = " + S.B(R.Mk, 2) + " kNm");
    S.Formula("Nazovistalna kombinacija:",
              "M_qp = max M(x) za 1,0{dot}(g + G) + {psi}_2{dot}(q + Q) = " + S.B(R.Mqp, 2) +
                  " kNm");
    S.Odlomak("Ovojnica poprečne sile (GSN) čita se od svakog ležaja prema sredini raspona: "
              "promjenjivo dodatno opterećenje uzima se u presjeku samo ondje gdje povećava "
              "poprečnu silu prema tom ležaju, stalna opterećenja i q uvijek; kod sile se uzima "
              "vrijednost na strani ležaja.");
    S.Odlomak("Sile unutar udaljenosti d od lica ležaja ne umanjuju se: redukcija {beta} prema "
              "HRN EN 1992-1-1, 6.2.2(6) i 6.2.3(8), nije uzeta (na strani sigurnosti).");
    // The load figure goes last and is skipped when no picture is given.
    UmetniSliku(S.W, slika, 453);
}

} // namespace

// Writes chapter 3. The uniform-load formulas are used only when no extra loads are listed;
// otherwise the span statics section replaces them.
void PisiOpterecenje(TSadrzaj& S, const TSlikaDokumenta* slikaOpterecenja) {
    const TUlaz& U = S.U;
    const TRez& R = S.R;
    S.Naslov("3. Analiza opterećenja", 1);
    // The self-weight line is printed only when self weight is included in the input. The total g
    // is always shown.
    if (U.VlastitaTezina)
        S.Formula("Vlastita težina rebra:", "g_vl = " + S.B(R.gVl, 2) + " kN/m");
    S.Formula("Ukupno stalno:",
              "g = " + S.B(R.gUk, 2) + " kN/m;   uporabno: q = " + S.B(U.q, 2) + " kN/m");
    if (!U.tereti.empty()) {
        S.Odlomak("Dodatna opterećenja (G stalno, Q uporabno; a i b od lijevog lica ležaja):");
        PisiTablicuTereta(S);
    }
    S.Formula("Računsko opterećenje (GSN):",
              "p_Ed = 1,35{dot}g + 1,5{dot}q = " + S.B(R.pEd, 2) + " kN/m");
    // The return skips the closed-form pL²/8 lines, because with point or partial loads those
    // formulas do not give the stored moments.
    if (!U.tereti.empty()) {
        S.Formula("Dodatna opterećenja (GSN):", "1,35{dot}G + 1,5{dot}Q");
        PisiDjelovanjaSTeretima(S, slikaOpterecenja);
        return;
    }
    S.Formula("M_Ed = p_Ed{dot}L_eff^2/8 = " + S.B(R.MEd, 2) +
              " kNm;   V_Ed = p_Ed{dot}L_eff/2 = " + S.B(R.VEd, 2) + " kN");
    S.Formula("Karakteristična kombinacija:",
              "M_k = (g + q){dot}L_eff^2/8 = " + S.B(R.Mk, 2) + " kNm");
    S.Formula("Nazovistalna kombinacija:",
              "M_qp = (g + {psi}_2{dot}q){dot}L_eff^2/8 = " + S.B(R.Mqp, 2) + " kNm");
}

} // namespace trabion
