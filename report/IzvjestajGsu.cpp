// Chapter 7: the serviceability limit states.
#include "report/IzvjestajDijelovi.h"

#include "engine/Propisi.h"

namespace trabion {

// Writes chapter 7 from S.U and S.R. It covers material and creep, the section properties for both
// modular ratios, stress limits, crack width and deflection, in that order.
void PisiUporabljivost(TSadrzaj& S) {
    const TUlaz& U = S.U;
    const TRez& R = S.R;
    S.Naslov("7. Granično stanje uporabljivosti", 1);
    S.Naslov("Materijal, puzanje i skupljanje", 2);
    S.Formula("f_cm = " + S.B(R.fcm, 0) + " MPa;   f_ctm = " + S.B(R.fctm, 2) +
              " MPa;   E_cm = " + S.B(R.Ecm, 2) + " GPa;   {alfa}_e = " + S.B(R.alfaE, 2));
    S.Formula("Srednji polumjer:", "h_0 = 2A_c/u = " + S.B(R.h0, 0) + " mm");
    S.Formula("Koeficijent puzanja:",
              "{phi}({inf},t_0) = {phi}_RH{dot}{beta}(f_cm){dot}{beta}(t_0) = " + S.B(R.phiRH, 3) +
                  "{dot}" + S.B(R.betaFcm, 3) + "{dot}" + S.B(R.betaT0, 3) + " = " +
                  S.B(R.phi0, 2));
    // Only a positive phiZad prints this note. In that case the φ used afterwards (R.phi) can
    // differ from the computed φ0 above.
    if (U.phiZad > 0)
        S.Odlomak("Korišten zadani koeficijent puzanja {phi} = " + S.B(R.phi, 2) + ".");
    S.Formula("Skupljanje:", "{eps}_cs = k_h{dot}{eps}_cd,0 + {eps}_ca = " + S.B(R.kh, 3) +
                                 "{dot}" + S.E(R.epsCd0) + " + " + S.E(R.epsCa) + " = " +
                                 S.E(R.epsCs));
    S.Formula("Efektivni modul:", "E_c,eff = E_cm/(1 + {phi}) = " + S.B(R.EcEff, 2) +
                                      " GPa;   {alfa}_e,eff = " + S.B(R.alfaEEff, 2));

    S.Naslov("Karakteristike presjeka", 2);
    // Each state is printed twice, once with α_e for stresses and once with α_e,eff for the
    // long-term curvatures. Only the effective pair shows the first moment S, which the shrinkage
    // curvature needs.
    S.Formula("Neraspucani presjek ({alfa}_e):",
              "y_c = " + S.B(R.SekI.yc, 2) + " cm;   I_I = " + S.B(R.SekI.I, 0) + " cm^4");
    S.Formula("Raspucani presjek ({alfa}_e):",
              "x = " + S.B(R.SekII.x, 2) + " cm;   I_II = " + S.B(R.SekII.I, 0) + " cm^4");
    S.Formula("Neraspucani presjek ({alfa}_e,eff):",
              "y_c = " + S.B(R.SekIEff.yc, 2) + " cm;   I_I = " + S.B(R.SekIEff.I, 0) +
                  " cm^4;   S_I = " + S.B(R.SekIEff.S, 0) + " cm^3");
    S.Formula("Raspucani presjek ({alfa}_e,eff):",
              "x = " + S.B(R.SekIIEff.x, 2) + " cm;   I_II = " + S.B(R.SekIIEff.I, 0) +
                  " cm^4;   S_II = " + S.B(R.SekIIEff.S, 0) + " cm^3");
    S.Formula("Moment raspucavanja:", "M_cr = f_ctm{dot}I_I/(h - y_c) = " + S.B(R.Mcr, 2) + " kNm");
    if (R.Raspucan)
        S.Odlomak("M_qp = " + S.B(R.Mqp, 2) + " kNm > M_cr {str} presjek je raspucan.");
    else
        S.Odlomak("M_qp = " + S.B(R.Mqp, 2) + " kNm {leq} M_cr {str} presjek nije raspucan.");

    S.Naslov("Ograničenje naprezanja (7.2)", 2);
    // The limits are formed here rather than read from S.R. With f_ck = 30 they are 18 and 13,5
    // MPa, and with f_yk = 500 the steel limit is 400 MPa. A stress equal to its limit passes
    // because of the ≥.
    const double sigmaCDop = 0.6 * R.fck;
    const double sigmaCqpDop = 0.45 * R.fck;
    const double sigmaSDop = 0.8 * U.fyk;
    const bool sigmaCOk = sigmaCDop >= R.sigmaC;
    const bool sigmaCqpOk = sigmaCqpDop >= R.sigmaCqp;
    const bool sigmaSOk = sigmaSDop >= R.sigmaS;
    // The exposure class decides whether the 0,6·f_ck test is a verdict or an informative formula
    // line. The quasi-permanent and steel checks are always verdicts.
    if (TlacnoNaprezanjeOgraniceno(U.RazredIzlozenosti))
        S.Provjera("{sigma}_c = M_k{dot}x/I_II = " + S.B(R.sigmaC, 1) + Odnos(sigmaCOk) +
                       "0,6{dot}f_ck = " + S.B(sigmaCDop, 1) + " MPa",
                   sigmaCOk);
    else // 7.2(2) asks for it only where longitudinal cracks harm durability
        S.Formula("{sigma}_c = M_k{dot}x/I_II = " + S.B(R.sigmaC, 1) +
                  " MPa;  0,6{dot}f_ck = " + S.B(sigmaCDop, 1) +
                  " MPa (informativno, razred izloženosti " + U.RazredIzlozenosti + ")");
    S.Provjera("{sigma}_c,qp = " + S.B(R.sigmaCqp, 1) + Odnos(sigmaCqpOk) +
                   "0,45{dot}f_ck = " + S.B(sigmaCqpDop, 1) + " MPa",
               sigmaCqpOk);
    S.Provjera("{sigma}_s = {alfa}_e{dot}M_k{dot}(d - x)/I_II = " + S.B(R.sigmaS, 0) +
                   Odnos(sigmaSOk) + "0,8{dot}f_yk = " + S.B(sigmaSDop, 0) + " MPa",
               sigmaSOk);

    S.Naslov("Širina pukotina (7.3.4)", 2);
    // The crack-width derivation is written only for a cracked section. An uncracked one gets a
    // passing line with w_k = 0.
    if (R.Raspucan) {
        S.Formula("{sigma}_s,qp = " + S.B(R.sigmaSqp, 1) + " MPa;   h_c,ef = " + S.B(R.hcef, 2) +
                  " cm;   {rho}_p,eff = A_s1/(b_w{dot}h_c,ef) = " + S.B(R.rhoPEff, 4));
        S.Formula("{eps}_sm - {eps}_cm = max[({sigma}_s - k_t{dot}f_ctm/{rho}_p,eff{dot}(1 + "
                  "{alfa}_e{dot}{rho}_p,eff))/E_s; 0,6{dot}{sigma}_s/E_s] = " +
                  S.E(R.epsSmCm));
        // The bar spacing picks the s_r,max formula. With c = 30 and fiDonja = 16 the bound is
        // 5·(30 + 8) = 190, so a spacing of 150 takes the 3,4c formula and 200 takes 1,3(h − x).
        // The printed 0,17 is 0,425·k_1·k_2 already multiplied out.
        if (R.sSipki <= 5 * (R.c + R.fiDonja / 2.0))
            S.Formula("s_r,max = 3,4{dot}c + 0,425{dot}k_1{dot}k_2{dot}{fi}/{rho}_p,eff = "
                      "3,4{dot}" +
                      S.B(R.c, 0) + " + 0,17{dot}" + S.I(R.fiDonja) + "/" + S.B(R.rhoPEff, 4) +
                      " = " + S.B(R.srMax, 0) + " mm");
        else
            S.Formula("s_r,max = 1,3{dot}(h - x) = " + S.B(R.srMax, 0) + " mm");
        // The relation uses wk ≤ wmax, but the verdict is the stored PukotineOK.
        S.Provjera("w_k = s_r,max{dot}({eps}_sm - {eps}_cm) = " + S.B(R.wk, 3) +
                       Odnos(R.wk <= U.wmax) + "w_max = " + S.B(U.wmax, 2) + " mm",
                   R.PukotineOK);
    } else {
        S.Provjera("Presjek nije raspucan pod nazovistalnim opterećenjem, w_k = 0", true);
    }

    S.Naslov("Progib (7.4.3)", 2);
    S.Formula("Zakrivljenosti od opterećenja:", "r_I = M_qp/(E_c,eff{dot}I_I) = " + S.E(R.rI) +
                                                    " cm^-1;   r_II = " + S.E(R.rII) + " cm^-1");
    S.Formula("Koeficijent raspodjele:", "{zeta} = 1 - 0,5{dot}(M_cr/M_qp)^2 = " + S.B(R.zeta, 3));
    S.Formula("r_m = {zeta}{dot}r_II + (1 - {zeta}){dot}r_I = " + S.E(R.rM) + " cm^-1");
    S.Formula("Zakrivljenost od skupljanja:",
              "r_cs = {eps}_cs{dot}{alfa}_e,eff{dot}S/I:   r_cs,I = " + S.E(R.rCsI) +
                  ";   r_cs,II = " + S.E(R.rCsII) + ";   r_cs,m = " + S.E(R.rCs) + " cm^-1");
    S.Formula("Ukupna zakrivljenost:", "r_tot = " + S.E(R.rTot) + " cm^-1");
    // With extra loads the load's curvature takes the coefficient of the quasi-permanent moment
    // diagram; the shrinkage curvature keeps the uniform one.
    std::string progib = "v = 5/48{dot}L_eff^2{dot}r_tot = ";
    if (!U.tereti.empty()) {
        // K is printed beside the uniform-load 5/48 so the two coefficients can be compared.
        S.Formula("Koeficijent progiba od opterećenja:",
                  "K = " + S.B(R.KProgiba, 4) +
                      "   (za jednoliko opterećenje 5/48 = " + S.B(5.0 / 48.0, 4) + ")");
        progib = "v = K{dot}L_eff^2{dot}r_m + 5/48{dot}L_eff^2{dot}r_cs,m = ";
    }
    // The text switches to the split formula with loads, while the value and verdict are still the
    // stored Progib and ProgibOK.
    S.Provjera(progib + S.B(R.Progib, 2) + " cm" + Odnos(R.Progib <= R.ProgibDop) + "L/" +
                   S.B(U.ProgibL, 0) + " = " + S.B(R.ProgibDop, 2) + " cm",
               R.ProgibOK);
}

} // namespace trabion
