// Chapters 4 to 6: bending, shear and anchorage in the ultimate limit state.
#include "report/IzvjestajDijelovi.h"

#include "engine/PoprecnaSila.h"

namespace trabion {

namespace {

// Areas are compared as printed, with a margin of 0.000001 cm².
constexpr double TolerancijaPovrsine = 0.000001;

} // namespace

// Writes chapter 4 from the results already held in S.R. It only formats and checks values;
// nothing is recomputed. The bending part comes first, then the top bars under their own
// subheading.
void PisiSavijanje(TSadrzaj& S) {
    const TUlaz& U = S.U;
    const TRez& R = S.R;
    S.Naslov("4. GSN – savijanje u polju", 1);
    // The stored strengths are multiplied by 10 to give the MPa the line prints.
    S.Formula("Materijal:", "f_cd = {alfa}_cc{dot}f_ck/{gama}_c = " + S.B(R.fcd * 10, 2) +
                                " MPa;   f_yd = f_yk/{gama}_s = " + S.B(R.fyd * 10, 2) + " MPa");
    S.Formula("Statička visina:",
              "d = h - d_1 = " + S.B(U.h, 1) + " - " + S.B(R.a, 2) + " = " + S.B(R.d, 2) + " cm");
    S.Formula("{mu}_Ed = M_Ed/(b{dot}d^2{dot}f_cd) = " + S.B(R.muEd, 4) + "   (b = " + S.B(R.b, 1) +
              " cm)");
    // Only a nonzero Presjek gets the flange discussion, which is the same test chapter 9 uses to
    // add "rebro ispod ploče". For the other section no line is printed between μ_Ed and the ω or
    // compression-steel formulas.
    if (U.Presjek != 0) {
        // BlokUPloci picks one of two texts. Either the block 0,8x fits in the slab and the flange
        // width is used, or the F_f/M_f split of the T-section is printed with μ for the web.
        if (R.BlokUPloci) {
            S.Odlomak("Tlačni blok (0,8x = " + S.B(0.8 * R.x, 2) +
                      " cm) je u ploči {str} proračun kao pravokutni presjek širine b_eff");
        } else {
            S.Odlomak("Tlačni blok prelazi u rebro {str} proračun T-presjeka:");
            S.Formula("F_f = (b_eff - b_w){dot}h_f{dot}f_cd = " + S.B(R.Ff, 2) +
                      " kN;   M_f = F_f{dot}(d - h_f/2) = " + S.B(R.Mf / 100, 2) + " kNm");
            S.Formula("{mu}_Ed,w = (M_Ed - M_f)/(b_w{dot}d^2{dot}f_cd) = " + S.B(R.muEdW, 4));
        }
    }
    // Exactly one of the two derivations appears. Above μ_lim it is compression steel at x =
    // 0,45d; otherwise it is the ω formula with x and ξ.
    if (R.Dvostruko) {
        S.Odlomak("{mu}_Ed > {mu}_lim = 0,295 {str} dvostruko armirani presjek (x = 0,45d):", true);
        S.Formula("M_lim = " + S.B(R.Mlim / 100, 2) +
                  " kNm;   {eps}_s2 = " + S.B(R.epsS2 * 1000, 3) +
                  " {prom};   {sigma}_s2 = " + S.B(R.sigmaS2 * 10, 0) + " MPa");
        S.Formula("A_s2,req = (M_Ed - M_lim)/((d - d_2){dot}{sigma}_s2) = " + S.B(R.As2Tlak, 2) +
                  " cm^2");
    } else {
        S.Formula("{omega} = 1 - {kor}(1 - 2{mu}) = " + S.B(R.omega, 4) +
                  ";   x = {omega}{dot}d/0,8 = " + S.B(R.x, 2) +
                  " cm;   {xi} = x/d = " + S.B(R.xi, 3) + " {leq} 0,45");
    }
    S.Formula("Potrebna armatura:", "A_s1,req = " + S.B(R.As1, 2) + " cm^2");
    S.Formula("Minimalna armatura:", "A_s,min = max(0,26{dot}f_ctm/f_yk; 0,0013){dot}b_w{dot}d = " +
                                         S.B(R.AsMin, 2) + " cm^2");
    S.Formula("Maksimalna armatura:", "A_s,max = 0,04{dot}A_c = " + S.B(R.AsMax, 2) + " cm^2");

    // The suffix marks a count set in the input (BrojDonjih > 0) rather than one chosen by the
    // engine. The row split appears only when a second row holds bars.
    const std::string zadan = ", broj šipki zadan";
    const std::string redovi =
        R.nRed2 > 0 ? " (dva reda: " + S.I(R.nRed1) + " + " + S.I(R.nRed2) + ")" : "";
    S.Odlomak("Odabrano – Poz 1: " + S.I(R.nDonja) + "{fi}" + S.I(R.fiDonja) + redovi +
                  (U.BrojDonjih > 0 ? zadan : "") + ",  A_s1 = " + S.B(R.AsDonja, 2) + " cm^2",
              true);
    // The margin stops a required area that equals the provided one up to rounding from failing.
    // For example, AsReq 6,0300005 minus 0,000001 is 6,0299995, which is ≤ 6,03.
    const bool pokriva = R.AsReq - TolerancijaPovrsine <= R.AsDonja;
    const bool doMax = R.AsDonja <= R.AsMax;
    // The printed relations come from the two comparisons alone. The verdict also fails when
    // DonjaNeStane is set, so a line can show both relations holding and still read NE
    // ZADOVOLJAVA.
    S.Provjera("A_s1,req = " + S.B(R.AsReq, 2) + Odnos(pokriva) + "A_s1 = " + S.B(R.AsDonja, 2) +
                   Odnos(doMax) + "A_s,max = " + S.B(R.AsMax, 2) + " cm^2",
               pokriva && doMax && !R.DonjaNeStane);

    S.Naslov("Gornja armatura", 2);
    S.Formula("Djelomična upetost na ležaju (9.2.1.2):",
              "M_Ed,s = 0,15{dot}M_Ed = " + S.B(R.MEdS, 2) + " kNm;   {mu} = " + S.B(R.muS, 4) +
                  ";   A_s,req = " + S.B(R.AsLezaj, 2) + " cm^2");
    // Only the governing value As2Req is checked below. The three candidates are shown as one
    // already-taken maximum.
    S.Formula("Mjerodavno:",
              "A_s2,req = max(A_s2,tlak; A_s,ležaj; 2{fi}12) = " + S.B(R.As2Req, 2) + " cm^2");
    S.Odlomak("Odabrano – Poz 2: " + S.I(R.nGornja) + "{fi}" + S.I(R.fiGornja) +
                  (U.BrojGornjih > 0 ? zadan : "") + ",  A_s2 = " + S.B(R.AsGornja, 2) + " cm^2",
              true);
    // The same tolerance is applied to the top bars. Their verdict drops when GornjaNeStane is
    // set, and no upper limit is checked here.
    const bool pokrivaGornja = R.As2Req - TolerancijaPovrsine <= R.AsGornja;
    S.Provjera("A_s2,req = " + S.B(R.As2Req, 2) + Odnos(pokrivaGornja) +
                   "A_s2 = " + S.B(R.AsGornja, 2) + " cm^2",
               pokrivaGornja && !R.GornjaNeStane);
}

// Writes chapter 5 from S.R. The face shear feeds the strut check, and the shear reduced to
// distance d decides between minimum and design stirrups.
void PisiPoprecnuSilu(TSadrzaj& S) {
    const TRez& R = S.R;
    S.Naslov("5. GSN – poprečna sila", 1);
    S.Formula("Na licu ležaja:",
              "V_Ed = " + S.B(R.VEdLez, 2) +
                  " kN;   na udaljenosti d od lica: V_Ed,red = " + S.B(R.VEdRed, 2) + " kN");
    S.Formula("Nosivost bez poprečne armature:", "k = " + S.B(R.k, 3) +
                                                     ";   {rho}_l = " + S.B(R.rhoL, 4) +
                                                     ";   v_min = " + S.B(R.vMin, 3) + " MPa");
    S.Formula("V_Rd,c = max[C_Rd,c{dot}k{dot}(100{rho}_l{dot}f_ck)^(1/3); v_min]{dot}b_w{dot}d = "
              "max(" +
              S.B(R.VRdc1, 2) + "; " + S.B(R.VRdcMin, 2) + ") = " + S.B(R.VRdc, 2) + " kN");
    // MinPoprecna chooses the sentence here and also hides the required-spacing line further down.
    if (R.MinPoprecna)
        S.Odlomak("V_Ed,red {leq} V_Rd,c {str} dovoljna je minimalna poprečna armatura.");
    else
        S.Odlomak("V_Ed,red > V_Rd,c {str} potrebna je proračunska poprečna armatura.");
    S.Formula("Nagib tlačnih dijagonala:",
              "{theta} = " + S.B(R.theta, 1) + "°  (cot{theta} = " + S.B(R.cotTheta, 2) +
                  ");   z = 0,9d = " + S.B(R.zV, 2) + " cm;   {ni}_1 = " + S.B(R.nu1, 3));
    S.Formula("V_Rd,max = b_w{dot}z{dot}{ni}_1{dot}f_cd/(cot{theta} + tan{theta}) = " +
              S.B(R.VRdMax, 2) + " kN");
    // DijagonaleNose is called twice, once for the printed relation and once for the verdict. It
    // compares the unreduced face shear with V_Rd,max.
    S.Provjera("V_Ed = " + S.B(R.VEdLez, 2) + Odnos(DijagonaleNose(R)) +
                   "V_Rd,max = " + S.B(R.VRdMax, 2) + " kN",
               DijagonaleNose(R));
    S.Formula("Spone:", "m = " + S.I(R.nKrakova) + " reza, {fi}" + S.I(R.fiSpone) +
                            ";   A_sw = " + S.B(R.Asw, 3) + " cm^2");
    S.Formula("Minimalna armatura:",
              "{rho}_w,min = 0,08{dot}{kor}f_ck/f_yk = " + S.B(R.rhoWMin, 5) +
                  " {str} s {leq} A_sw/({rho}_w,min{dot}b_w) = " + S.B(R.sRhoMin, 1) + " cm");
    S.Formula("Najveći razmak:", "s_l,max = min(0,75d; 30 cm) = " + S.B(R.slMax, 1) + " cm");
    if (!R.MinPoprecna)
        S.Formula("Potreban razmak uz ležaj:",
                  "s = A_sw{dot}z{dot}f_ywd{dot}cot{theta}/V_Ed,red = " + S.B(R.sReq, 1) + " cm");
    // The spacing check appears only when it fails. A passing near-support spacing adds no line.
    if (!RazmakUzLezajNosi(R))
        S.Provjera("s_ležaj = " + S.B(R.sLezaj, 1) + " cm" + Odnos(false) +
                       "s = " + S.B(R.sReq, 1) + " cm",
                   false);
    // A positive LZona means two zones: denser stirrups near each support and the middle spacing
    // elsewhere. Only then is the middle zone's capacity shown. With zero or less, one spacing
    // runs along the whole beam.
    if (R.LZona > 0) {
        S.Odlomak("Odabrano – Poz 3: uz ležajeve {fi}" + S.I(R.fiSpone) + "/" + S.B(R.sLezaj, 1) +
                      " cm na duljini " + S.B(R.LZona, 0) + " cm od lica ležaja, u sredini {fi}" +
                      S.I(R.fiSpone) + "/" + S.B(R.sSredina, 1) + " cm",
                  true);
        S.Formula("Nosivost srednje zone: V_Rd,s = A_sw/s{dot}z{dot}f_ywd{dot}cot{theta} = " +
                  S.B(R.VRdsSredina, 2) + " kN");
    } else {
        S.Odlomak("Odabrano – Poz 3: {fi}" + S.I(R.fiSpone) + "/" + S.B(R.sSredina, 1) +
                      " cm po cijeloj duljini",
                  true);
    }
    S.Formula("Ukupno " + S.I(R.nSpona) + " spona.");
}

// Writes chapter 6, the anchorage of the bottom bars at the support, from values in S.R.
void PisiSidrenje(TSadrzaj& S) {
    const TRez& R = S.R;
    S.Naslov("6. Sidrenje donje armature na ležaju", 1);
    S.Odlomak("Šipke Poz 1 i Poz 2 su U-oblika – na krajevima su savijene vertikalno (Poz 1 "
              "prema gore, Poz 2 prema dolje).");
    S.Formula("Sila za sidrenje (9.2.1.4):",
              "F_E = V_Ed{dot}cot{theta}/2 = " + S.B(R.FE, 2) +
                  " kN;   {sigma}_sd = F_E/A_s1 = " + S.B(R.sigmaSd * 10, 1) + " MPa");
    S.Formula("Čvrstoća prianjanja:", "f_bd = 2,25{dot}f_ctd = 2,25{dot}" + S.B(R.fctd, 3) + " = " +
                                          S.B(R.fbd, 2) + " MPa");
    S.Formula("l_b,rqd = {fi}/4{dot}{sigma}_sd/f_bd = " + S.B(R.lbRqd, 0) +
              " mm;   l_b,min = " + S.B(R.lbMin, 0) + " mm;   {alfa}_5 = " + S.B(R.alfa5, 2));
    // The 0,7 for α_1 is fixed text here. The product shown is the stored lbd, not a value
    // recomputed in this line.
    S.Formula("l_bd = {alfa}_1{dot}{alfa}_5{dot}l_b,rqd = 0,7{dot}" + S.B(R.alfa5, 2) + "{dot}" +
              S.B(R.lbRqd, 0) + " {str} l_bd = " + S.B(R.lbd, 0) + " mm");
    // The relation is drawn from lbd ≤ lRaspolozivo, while the verdict is the stored SidrenjeOK.
    // The two are taken separately.
    S.Provjera("l_bd = " + S.B(R.lbd, 0) + Odnos(R.lbd <= R.lRaspolozivo) +
                   "b_sup - c_nom = " + S.B(R.lRaspolozivo, 0) + " mm",
               R.SidrenjeOK);
}

} // namespace trabion
