// Whole reports, paragraph by paragraph and cell by cell. Every field has a value of its own, so
// a field printed in the place of another, a lost blank or a wrong count of decimals shows.
#include "Pomoc.h"

#include "engine/Tablice.h"
#include "report/Docx.h"
#include "report/Izvjestaj.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace trabion {
namespace {

using Linije = std::vector<std::string>;

// A rectangular, doubly reinforced, cracked beam with support zones, a given creep coefficient,
// bottom bars in two rows given by the user, wide bar spacing and warnings.
TUlaz UlazPravokutni() {
    // ZadaniUlaz fills every field with its default first, so only the fields set below differ
    // from a default input.
    TUlaz U;
    ZadaniUlaz(U);
    U.Oznaka = "POS A";
    // 0 is the rectangular section, printed as "pravokutni presjek"; the T-section test sets 1.
    U.Presjek = 0;
    U.Lsv = 5.25;
    // bsup prints as "25,0 cm" in the input table, and 250 − 30 mm of cover gives the 220 mm that
    // lRaspolozivo holds in chapter 6.
    U.bsup = 25;
    U.bw = 22;
    U.h = 55;
    U.g = 31.5;
    U.q = 12.25;
    // With own weight on, chapter 3 opens with the line for the rib's own weight. The T-section
    // test turns it off, and that line goes.
    U.VlastitaTezina = true;
    U.psi2 = 0.6;
    U.RazredBetona = 2;
    U.fyk = 550;
    U.gamaC = 1.45;
    U.gamaS = 1.2;
    U.alfaCC = 0.85;
    U.cnom = 30;
    U.dg = 22;
    U.wmax = 0.2;
    U.ProgibL = 300;
    U.RH = 70;
    U.t0 = 14;
    U.KlasaCementa = 'R';
    // A given creep coefficient adds the line "Korišten zadani koeficijent puzanja φ = 2,20" after
    // the computed 2,17.
    U.phiZad = 2.2;
    // A given count of six bottom bars adds "broj šipki zadan" to the chosen reinforcement line.
    U.BrojDonjih = 6;
    U.BrojGornjih = 0;
    return U;
}

TRez RezultatPravokutni() {
    TRez R;
    // The report prints these stored numbers and recomputes none of them. Leff 5.4721 prints as
    // 5,472 m, although the formula with Lsv = 5,25 m, bsup = 25 cm and h = 55 cm would give 5,50
    // m.
    R.Leff = 5.4721;
    R.Ac = 1210.4;
    R.gVl = 3.0254;
    R.gUk = 34.5254;
    R.pEd = 64.987;
    R.MEd = 241.123;
    R.VEd = 178.456;
    R.Mk = 172.347;
    R.Mqp = 150.111;
    // chapter 4
    R.fcd = 1.7586;
    R.fyd = 45.833;
    R.a = 6.15;
    R.d = 48.85;
    // μ_Ed stays 0.41234 in the T-section test too, where the T-section branch is printed instead,
    // so the flags, not this value, pick the branch.
    R.muEd = 0.41234;
    R.b = 22;
    R.x = 21.98;
    // Double reinforcement adds the M_lim, ε_s2, σ_s2 and A_s2,req lines. Mlim 18234.7 prints as
    // 182,35 kNm, epsS2 0.0027123 as 2,712 ‰, and sigmaS2 43.4783 as 435 MPa.
    R.Dvostruko = true;
    R.Mlim = 18234.7;
    R.epsS2 = 0.0027123;
    R.sigmaS2 = 43.4783;
    R.As2Tlak = 3.456;
    R.As1 = 13.571;
    R.AsMin = 1.6234;
    R.AsMax = 48.416;
    R.nDonja = 6;
    R.fiDonja = 20;
    // Two rows of bars print as "dva reda: 4 + 2". The T-section test sets nRed2 = 0 and expects
    // the line without it.
    R.nRed1 = 4;
    R.nRed2 = 2;
    R.AsDonja = 18.85;
    R.AsReq = 13.702;
    R.MEdS = 36.168;
    R.muS = 0.0618;
    R.AsLezaj = 1.789;
    R.As2Req = 3.912;
    R.nGornja = 2;
    R.fiGornja = 16;
    R.AsGornja = 4.02;
    // chapter 5
    R.VEdLez = 170.234;
    R.VEdRed = 141.567;
    R.k = 1.6399;
    R.rhoL = 0.01754;
    R.vMin = 0.4281;
    R.VRdc1 = 61.238;
    R.VRdcMin = 46.011;
    R.VRdc = 61.238;
    // False chooses the line "V_{Ed,red} > V_{Rd,c} → potrebna je proračunska poprečna armatura";
    // the T-section test sets true and expects the minimum-reinforcement line.
    R.MinPoprecna = false;
    R.theta = 26.565;
    R.cotTheta = 2.0;
    R.zV = 43.966;
    R.nu1 = 0.528;
    R.VRdMax = 245.789;
    R.PoprecnaOK = false; // the summary's verdict; the V_Rd,max line judges its own comparison
    R.nKrakova = 2;
    R.fiSpone = 10;
    R.Asw = 1.5708;
    R.rhoWMin = 0.000876;
    // sRhoMin 81.52 prints with one decimal, as 81,5 cm.
    R.sRhoMin = 81.52;
    R.slMax = 30;
    R.sReq = 17.34;
    // A nonzero zone length gives one spacing at the supports and another in the middle. LZona = 0
    // in the T-section test gives one spacing over the whole length.
    R.LZona = 135;
    R.sLezaj = 15;
    R.sSredina = 27.5;
    R.VRdsSredina = 112.456;
    R.nSpona = 29;
    // chapter 6
    R.FE = 148.321;
    // sigmaSd 7.8684 prints as 78,7 MPa. fbd is shown as 2,25·1,333 = 3,00 MPa.
    R.sigmaSd = 7.8684;
    R.fctd = 1.3333;
    R.fbd = 3.0;
    R.lbRqd = 131.2;
    R.lbMin = 200;
    R.alfa5 = 0.7;
    R.lbd = 212.6;
    R.lRaspolozivo = 220;
    R.SidrenjeOK = false; // the check line prints the flag, not a comparison of its own
    // chapter 7
    R.fck = 30;
    R.fcm = 38;
    R.fctm = 2.8965;
    // Ecm 32.837 prints as 32,84 GPa.
    R.Ecm = 32.837;
    R.alfaE = 6.0907;
    R.h0 = 137.2;
    R.phiRH = 1.4567;
    R.betaFcm = 2.7253;
    R.betaT0 = 0.5476;
    R.phi0 = 2.1737;
    R.phi = 2.2;
    R.kh = 0.7812;
    R.epsCd0 = 0.0004321;
    R.epsCa = 0.0000512;
    R.epsCs = 0.000388;
    R.EcEff = 10.262;
    R.alfaEEff = 19.489;
    R.SekI.yc = 28.123;
    // Section moments print rounded to whole units: 198765.6 gives 198766 cm⁴ and 1234.6 gives
    // 1235 cm³.
    R.SekI.I = 345678.4;
    R.SekII.x = 16.789;
    R.SekII.I = 198765.6;
    R.SekIEff.yc = 29.456;
    R.SekIEff.I = 401234.2;
    R.SekIEff.S = 1234.6;
    R.SekIIEff.x = 21.234;
    R.SekIIEff.I = 301234.7;
    R.SekIIEff.S = 2345.4;
    R.Mcr = 32.987;
    // A cracked section prints "presjek je raspucan" and the full crack-width section. The
    // uncracked T-section case expects "nije raspucan" and a single w_k = 0 line.
    R.Raspucan = true;
    // The stresses sit just either side of their limits with fck 30 and fyk 550: 12,3 ≤ 0,6·30 =
    // 18,0, then 13,6 > 0,45·30 = 13,5, and 441 > 0,8·550 = 440.
    R.sigmaC = 12.34;
    R.sigmaCqp = 13.61;
    R.sigmaS = 441.2;
    R.sigmaSqp = 281.23;
    R.hcef = 12.126;
    R.rhoPEff = 0.06123;
    R.epsSmCm = 0.0011234;
    R.c = 35;
    R.sSipki = 230; // wider than 5·(35 + 20/2) = 225 mm
    R.srMax = 185.4;
    // 0.2085 prints as 0,209, above wmax 0,20, so the crack check fails.
    R.wk = 0.2085;
    R.PukotineOK = false;
    R.rI = 3.4567e-5;
    R.rII = 5.6789e-5;
    R.zeta = 0.9517;
    R.rM = 5.5716e-5;
    R.rCsI = 2.1e-6;
    R.rCsII = 4.25e-6;
    R.rCs = 4.1e-6;
    R.rTot = 5.9816e-5;
    // The allowed deflection is L/300 of Leff in cm: 547,21 / 300 = 1,824, above 1,7834, so the
    // check passes.
    R.Progib = 1.7834;
    R.ProgibDop = 1.824;
    R.ProgibOK = true;
    // chapters 8 and 9
    R.SavijanjeOK = true;
    R.NaprezanjaOK = true; // the summary prints the flag, not the three lines above
    // The warnings text splits at "\r\n" into the paragraphs "- prva" and "- druga" under
    // "*Upozorenja:*".
    R.Upozorenja = "- prva\r\n- druga";
    R.BrojPozicija = 3;
    // Each position becomes a row of the bar schedule with its number, diameter, shape, length and
    // count; 602 prints as 6,02 m. Positions 1 and 2 are U-bars 45/512/45 and 43/508/43, and
    // position 3 is a stirrup 14·47.
    R.Pozicije[0] = {1, 20, 6, 1, 512, 45, 0, 602, "donja armatura"};
    R.Pozicije[1] = {2, 16, 2, 1, 508, 43, 0, 594, "gornja armatura"};
    R.Pozicije[2] = {3, 10, 29, 2, 14, 47, 10, 142, "spone"};
    // Vbeton 0.6656 prints as 0,666 m³, and 133,3 kg over it gives about 200 kg/m³.
    R.Vbeton = 0.6656;
    R.Oplata = 6.7891;
    return R;
}

// Two generated PNGs for the report's two pictures, each shown in the body as "N|[slika]", in
// chapters 2 and 9.
struct TSlike {
    TSlikaDatoteke presjek{test::Png(400, 300)};
    TSlikaDatoteke nacrt{test::Png(350, 400)};
};

// Writes the whole report for U and R into a fresh document with ',' as the separator that the
// printed decimals show, then returns the document model.
TDocxDokument Dokument(const TUlaz& U, const TRez& R) {
    const TSlike slike;
    TDocxWord w;
    IzvjestajUWord(w, U, R, {&slike.presjek, &slike.nacrt}, ',');
    return w.Dokument();
}

TEST(IzvjestajCijeli, RectangularDoublyReinforcedBody) {
    // Each line is a paragraph's style marker (T, N, H1 or H2) and its text, with the marks
    // test::Tijelo writes when its second argument is true. "TABLICA 15x2" stands for a table of
    // 15 rows and 2 columns.
    const Linije ocekivano = {
        "T|Proračun Trabion POS A",
        "N|Prosta greda, pravokutni presjek, jednoliko opterećenje. Proračun prema HRN EN "
        "1992-1-1.",
        "H1|1. Ulazni podaci",
        "TABLICA 15x2",
        "N|",
        "H1|2. Poprečni presjek",
        "N|[slika]",
        "N|/Računski raspon: /L_{eff} = L_{sv} + 2·min(b_{sup}/2; h/2) = 5,472 m",
        "N|/Ploština presjeka: /A_{c} = 1210 cm^{2}",
        "H1|3. Analiza opterećenja",
        "N|/Vlastita težina rebra: /g_{vl} = 3,03 kN/m",
        "N|/Ukupno stalno: /g = 34,53 kN/m;   uporabno: q = 12,25 kN/m",
        "N|/Računsko opterećenje (GSN): /p_{Ed} = 1,35·g + 1,5·q = 64,99 kN/m",
        "N|M_{Ed} = p_{Ed}·L_{eff}^{2}/8 = 241,12 kNm;   V_{Ed} = p_{Ed}·L_{eff}/2 = 178,46 kN",
        "N|/Karakteristična kombinacija: /M_{k} = (g + q)·L_{eff}^{2}/8 = 172,35 kNm",
        "N|/Nazovistalna kombinacija: /M_{qp} = (g + ψ_{2}·q)·L_{eff}^{2}/8 = 150,11 kNm",
        "H1|4. GSN – savijanje u polju",
        "N|/Materijal: /f_{cd} = α_{cc}·f_{ck}/γ_{c} = 17,59 MPa;   f_{yd} = f_{yk}/γ_{s} = "
        "458,33 MPa",
        "N|/Statička visina: /d = h - d_{1} = 55,0 - 6,15 = 48,85 cm",
        "N|μ_{Ed} = M_{Ed}/(b·d^{2}·f_{cd}) = 0,4123   (b = 22,0 cm)",
        "N|*μ**_{Ed}** > μ**_{lim}** = 0,295 → dvostruko armirani presjek (x = 0,45d):*",
        "N|M_{lim} = 182,35 kNm;   ε_{s2} = 2,712 ‰;   σ_{s2} = 435 MPa",
        "N|A_{s2,req} = (M_{Ed} - M_{lim})/((d - d_{2})·σ_{s2}) = 3,46 cm^{2}",
        "N|/Potrebna armatura: /A_{s1,req} = 13,57 cm^{2}",
        "N|/Minimalna armatura: /A_{s,min} = max(0,26·f_{ctm}/f_{yk}; 0,0013)·b_{w}·d = 1,62 "
        "cm^{2}",
        "N|/Maksimalna armatura: /A_{s,max} = 0,04·A_{c} = 48,42 cm^{2}",
        "N|*Odabrano – Poz 1: 6Ø20 (dva reda: 4 + 2), broj šipki zadan,  A**_{s1}** = 18,85 "
        "cm**^{2}*",
        "N|A_{s1,req} = 13,70 ≤ A_{s1} = 18,85 ≤ A_{s,max} = 48,42 cm^{2}  →  [G]*ZADOVOLJAVA*",
        "H2|Gornja armatura",
        "N|/Djelomična upetost na ležaju (9.2.1.2): /M_{Ed,s} = 0,15·M_{Ed} = 36,17 kNm;   μ = "
        "0,0618;   A_{s,req} = 1,79 cm^{2}",
        "N|/Mjerodavno: /A_{s2,req} = max(A_{s2,tlak}; A_{s,ležaj}; 2Ø12) = 3,91 cm^{2}",
        "N|*Odabrano – Poz 2: 2Ø16,  A**_{s2}** = 4,02 cm**^{2}*",
        "N|A_{s2,req} = 3,91 ≤ A_{s2} = 4,02 cm^{2}  →  [G]*ZADOVOLJAVA*",
        "H1|5. GSN – poprečna sila",
        "N|/Na licu ležaja: /V_{Ed} = 170,23 kN;   na udaljenosti d od lica: V_{Ed,red} = 141,57 "
        "kN",
        "N|/Nosivost bez poprečne armature: /k = 1,640;   ρ_{l} = 0,0175;   v_{min} = 0,428 MPa",
        // ']' does not end a subscript
        "N|V_{Rd,c} = max[C_{Rd,c}·k·(100ρ_{l}·f_{ck})^{(1/3)}; v_{min}]·b_{w}·d = max(61,24; "
        "46,01) = 61,24 kN",
        "N|V_{Ed,red} > V_{Rd,c} → potrebna je proračunska poprečna armatura.",
        "N|/Nagib tlačnih dijagonala: /θ = 26,6°  (cotθ = 2,00);   z = 0,9d = 43,97 cm;   ν_{1} = "
        "0,528",
        "N|V_{Rd,max} = b_{w}·z·ν_{1}·f_{cd}/(cotθ + tanθ) = 245,79 kN",
        "N|V_{Ed} = 170,23 ≤ V_{Rd,max} = 245,79 kN  →  [G]*ZADOVOLJAVA*",
        "N|/Spone: /m = 2 reza, Ø10;   A_{sw} = 1,571 cm^{2}",
        "N|/Minimalna armatura: /ρ_{w,min} = 0,08·√f_{ck}/f_{yk} = 0,00088 → s ≤ "
        "A_{sw}/(ρ_{w,min}·b_{w}) = 81,5 cm",
        "N|/Najveći razmak: /s_{l,max} = min(0,75d; 30 cm) = 30,0 cm",
        "N|/Potreban razmak uz ležaj: /s = A_{sw}·z·f_{ywd}·cotθ/V_{Ed,red} = 17,3 cm",
        "N|*Odabrano – Poz 3: uz ležajeve Ø10/15,0 cm na duljini 135 cm od lica ležaja, u "
        "sredini Ø10/27,5 cm*",
        "N|Nosivost srednje zone: V_{Rd,s} = A_{sw}/s·z·f_{ywd}·cotθ = 112,46 kN",
        "N|Ukupno 29 spona.",
        "H1|6. Sidrenje donje armature na ležaju",
        "N|Šipke Poz 1 i Poz 2 su U-oblika – na krajevima su savijene vertikalno (Poz 1 prema "
        "gore, Poz 2 prema dolje).",
        "N|/Sila za sidrenje (9.2.1.4): /F_{E} = V_{Ed}·cotθ/2 = 148,32 kN;   σ_{sd} = "
        "F_{E}/A_{s1} = 78,7 MPa",
        "N|/Čvrstoća prianjanja: /f_{bd} = 2,25·f_{ctd} = 2,25·1,333 = 3,00 MPa",
        "N|l_{b,rqd} = Ø/4·σ_{sd}/f_{bd} = 131 mm;   l_{b,min} = 200 mm;   α_{5} = 0,70",
        "N|l_{bd} = α_{1}·α_{5}·l_{b,rqd} = 0,7·0,70·131 → l_{bd} = 213 mm",
        "N|l_{bd} = 213 ≤ b_{sup} - c_{nom} = 220 mm  →  [R]*NE ZADOVOLJAVA*",
        "H1|7. Granično stanje uporabljivosti",
        "H2|Materijal, puzanje i skupljanje",
        "N|f_{cm} = 38 MPa;   f_{ctm} = 2,90 MPa;   E_{cm} = 32,84 GPa;   α_{e} = 6,09",
        "N|/Srednji polumjer: /h_{0} = 2A_{c}/u = 137 mm",
        "N|/Koeficijent puzanja: /φ(∞,t_{0}) = φ_{RH}·β(f_{cm})·β(t_{0}) = 1,457·2,725·0,548 = "
        "2,17",
        "N|Korišten zadani koeficijent puzanja φ = 2,20.",
        "N|/Skupljanje: /ε_{cs} = k_{h}·ε_{cd,0} + ε_{ca} = 0,781·4,321·10^{-4} + 5,120·10^{-5} "
        "= 3,880·10^{-4}",
        "N|/Efektivni modul: /E_{c,eff} = E_{cm}/(1 + φ) = 10,26 GPa;   α_{e,eff} = 19,49",
        "H2|Karakteristike presjeka",
        "N|/Neraspucani presjek (α//_{e}//): /y_{c} = 28,12 cm;   I_{I} = 345678 cm^{4}",
        "N|/Raspucani presjek (α//_{e}//): /x = 16,79 cm;   I_{II} = 198766 cm^{4}",
        "N|/Neraspucani presjek (α//_{e,eff}//): /y_{c} = 29,46 cm;   I_{I} = 401234 cm^{4};   "
        "S_{I} = 1235 cm^{3}",
        "N|/Raspucani presjek (α//_{e,eff}//): /x = 21,23 cm;   I_{II} = 301235 cm^{4};   "
        "S_{II} = 2345 cm^{3}",
        "N|/Moment raspucavanja: /M_{cr} = f_{ctm}·I_{I}/(h - y_{c}) = 32,99 kNm",
        "N|M_{qp} = 150,11 kNm > M_{cr} → presjek je raspucan.",
        "H2|Ograničenje naprezanja (7.2)",
        "N|σ_{c} = M_{k}·x/I_{II} = 12,3 ≤ 0,6·f_{ck} = 18,0 MPa  →  [G]*ZADOVOLJAVA*",
        "N|σ_{c,qp} = 13,6 > 0,45·f_{ck} = 13,5 MPa  →  [R]*NE ZADOVOLJAVA*",
        "N|σ_{s} = α_{e}·M_{k}·(d - x)/I_{II} = 441 > 0,8·f_{yk} = 440 MPa  →  [R]*NE "
        "ZADOVOLJAVA*",
        "H2|Širina pukotina (7.3.4)",
        "N|σ_{s,qp} = 281,2 MPa;   h_{c,ef} = 12,13 cm;   ρ_{p,eff} = A_{s1}/(b_{w}·h_{c,ef}) = "
        "0,0612",
        "N|ε_{sm} - ε_{cm} = max[(σ_{s} - k_{t}·f_{ctm}/ρ_{p,eff}·(1 + "
        "α_{e}·ρ_{p,eff}))/E_{s}; 0,6·σ_{s}/E_{s}] = 1,123·10^{-3}",
        "N|s_{r,max} = 1,3·(h - x) = 185 mm",
        "N|w_{k} = s_{r,max}·(ε_{sm} - ε_{cm}) = 0,209 > w_{max} = 0,20 mm  →  [R]*NE "
        "ZADOVOLJAVA*",
        "H2|Progib (7.4.3)",
        "N|/Zakrivljenosti od opterećenja: /r_{I} = M_{qp}/(E_{c,eff}·I_{I}) = 3,457·10^{-5} "
        "cm^{-1};   r_{II} = 5,679·10^{-5} cm^{-1}",
        "N|/Koeficijent raspodjele: /ζ = 1 - 0,5·(M_{cr}/M_{qp})^{2} = 0,952",
        "N|r_{m} = ζ·r_{II} + (1 - ζ)·r_{I} = 5,572·10^{-5} cm^{-1}",
        "N|/Zakrivljenost od skupljanja: /r_{cs} = ε_{cs}·α_{e,eff}·S/I:   r_{cs,I} = "
        "2,100·10^{-6};   r_{cs,II} = 4,250·10^{-6};   r_{cs,m} = 4,100·10^{-6} cm^{-1}",
        "N|/Ukupna zakrivljenost: /r_{tot} = 5,982·10^{-5} cm^{-1}",
        "N|v = 5/48·L_{eff}^{2}·r_{tot} = 1,78 cm ≤ L/300 = 1,82 cm  →  [G]*ZADOVOLJAVA*",
        "H1|8. Sažetak",
        "TABLICA 8x2",
        "N|",
        "N|*Upozorenja:*",
        "N|- prva",
        "N|- druga",
        "N|[prijelom]",
        "H1|9. Nacrt armature i iskaz materijala",
        "N|[slika]",
        "H2|Iskaz armature B550B",
        "TABLICA 5x7",
        "N|",
        "H2|Iskaz betona i oplate",
        "N|Beton C30/37:  V = 0,666 m^{3}",
        "N|Oplata (dno i bokovi rebra):  A = 6,79 m^{2}",
        // 89.14416 + 18.76469 + 25.40806 kg, over 0.6656 m³
        "N|Armatura B550B:  133,3 kg  (200 kg/m^{3})",
        "N|",
    };
    const TDocxDokument d = Dokument(UlazPravokutni(), RezultatPravokutni());
    const Linije tijelo = test::Tijelo(d, true);
    // The counts are compared apart from the lines, so a lost paragraph shows as a count mismatch
    // as well as the first shifted line. The loop stops at the shorter list to stay in range.
    EXPECT_EQ(tijelo.size(), ocekivano.size());
    for (size_t i = 0; i < std::min(tijelo.size(), ocekivano.size()); ++i)
        EXPECT_EQ(tijelo[i], ocekivano[i]) << "paragraph " << i;
}

TEST(IzvjestajCijeli, RectangularDoublyReinforcedTables) {
    const TDocxDokument d = Dokument(UlazPravokutni(), RezultatPravokutni());
    // Input, summary and bar schedule, in the order the body lists "TABLICA 15x2", "TABLICA 8x2"
    // and "TABLICA 5x7".
    ASSERT_EQ(d.Tablice.size(), 3u);
    EXPECT_EQ(test::Celije(d.Tablice[0]),
              (std::vector<Linije>{
                  {"*Veličina*", "*Vrijednost*"},
                  {"Svijetli raspon", "L_{sv} = 5,25 m"},
                  {"Širina ležaja", "b_{sup} = 25,0 cm"},
                  {"Presjek", "pravokutni presjek"},
                  {"Rebro", "b_{w}/h = 22,0/55,0 cm"},
                  {"Ploča", "–"},
                  {"Dodatno stalno opterećenje", "g = 31,50 kN/m"},
                  {"Uporabno opterećenje", "q = 12,25 kN/m;  ψ_{2} = 0,60"},
                  {"Beton", "C30/37;  γ_{c} = 1,45;  α_{cc} = 0,85"},
                  {"Armatura", "B550B;  f_{yk} = 550 MPa;  γ_{s} = 1,20"},
                  {"Zaštitni sloj", "c_{nom} = 30 mm"},
                  {"Najveće zrno agregata", "d_{g} = 22 mm"},
                  {"Dopuštena širina pukotina", "w_{max} = 0,20 mm"},
                  {"Dopušteni progib", "L/300"},
                  {"Puzanje i skupljanje", "RH = 70 %;  t_{0} = 14 dana;  cement R"},
              }));
    // The summary prints the flags. Shear fails through PoprecnaOK, although chapter 5's V_Rd,max
    // line passes, and anchorage fails through SidrenjeOK.
    EXPECT_EQ(test::Celije(d.Tablice[1]),
              (std::vector<Linije>{
                  {"*Kontrola*", "*Rezultat*"},
                  {"Savijanje (GSN)", "zadovoljava"},
                  {"Poprečna sila (GSN)", "NE ZADOVOLJAVA"},
                  {"Sidrenje na ležaju", "NE ZADOVOLJAVA"},
                  {"Naprezanja (GSU)", "zadovoljava"},
                  {"Širina pukotina (GSU)", "w_{k} = 0,209 mm – NE ZADOVOLJAVA"},
                  {"Progib (GSU)", "v = 1,78 cm – zadovoljava"},
                  {"Armatura", "Poz 1: 6Ø20;  Poz 2: 2Ø16;  Poz 3: Ø10/15,0–27,5"},
              }));
    // The total row sums the masses: 89,1 + 18,8 + 25,4 = 133,3 kg.
    EXPECT_EQ(
        test::Celije(d.Tablice[2]),
        (std::vector<Linije>{
            {"*Poz*", "*Ø [mm]*", "*Oblik*", "*L [m]*", "*kom*", "*Ukupno [m]*", "*Masa [kg]*"},
            {"1", "20", "U-šipka 45/512/45", "6,02", "6", "36,12", "89,1"},
            {"2", "16", "U-šipka 43/508/43", "5,94", "2", "11,88", "18,8"},
            {"3", "10", "spona 14·47", "1,42", "29", "41,18", "25,4"},
            {"Ukupno", "", "", "", "", "", "133,3"},
        }));
}

// A T-section whose compression block enters the web, with minimum shear reinforcement over
// the whole length and an uncracked section: the rows these choose, in their places.
TEST(IzvjestajCijeli, TSectionBlockInTheWebUncracked) {
    // Starts from the rectangular case and changes only what a T-section with its compression
    // block in the web needs.
    TUlaz U = UlazPravokutni();
    U.Presjek = 1;
    U.hf = 12;
    U.beffZad = 0;
    // Own weight off and no given bar count; these remove the own-weight line and the "broj šipki
    // zadan" note.
    U.VlastitaTezina = false;
    U.phiZad = 0;
    U.BrojDonjih = 0;
    TRez R = RezultatPravokutni();
    R.l0 = 547.2;
    R.beff1 = 54.7;
    R.beff2 = 61.3;
    // b_eff = b_w + b_eff,1 + b_eff,2 = 22 + 54,7 + 61,3 = 138 cm. b takes the same value, so μ_Ed
    // prints "(b = 138,0 cm)".
    R.beff = 138;
    R.b = 138;
    R.Dvostruko = false;
    R.BlokUPloci = false;
    // Ff prints as 1234,57 kN, and Mf 45678.9 prints as 456,79 kNm, divided by 100 like Mlim.
    R.Ff = 1234.567;
    R.Mf = 45678.9;
    R.muEdW = 0.12345;
    R.omega = 0.1357;
    // x 8.2864 prints as 8,29 cm and ξ 0.1696 as 0,170.
    R.x = 8.2864;
    R.xi = 0.1696;
    R.nRed2 = 0;
    R.MinPoprecna = true;
    R.LZona = 0;
    R.Raspucan = false;
    // Without warnings, the summary's empty paragraph is followed directly by the page break.
    R.Upozorenja.clear();
    const TDocxDokument d = Dokument(U, R);
    const Linije l = test::Tijelo(d, true);
    // Returns up to n paragraphs starting at the first one equal to prvi, cut at the end of the
    // body. It returns an empty list when prvi is absent, so a missing line fails the comparison.
    const auto od = [&](const std::string& prvi, size_t n) {
        const auto i = std::find(l.begin(), l.end(), prvi);
        return i == l.end() ? Linije{} : Linije(i, i + std::min<ptrdiff_t>(n, l.end() - i));
    };
    EXPECT_EQ(od("H1|2. Poprečni presjek", 6),
              (Linije{"H1|2. Poprečni presjek", "N|[slika]",
                      "N|/Računski raspon: /L_{eff} = L_{sv} + 2·min(b_{sup}/2; h/2) = 5,472 m",
                      "N|/Sudjelujuća širina (5.3.2.1): /l_{0} = 547,2 cm;   b_{eff,i} = "
                      "min(0,2·b_{i} + 0,1·l_{0}; 0,2·l_{0}; b_{i})",
                      "N|b_{eff,1} = 54,7 cm;   b_{eff,2} = 61,3 cm;   b_{eff} = b_{w} + "
                      "b_{eff,1} + b_{eff,2} = 138,0 cm",
                      "N|/Ploština presjeka: /A_{c} = 1210 cm^{2}"}));
    EXPECT_EQ(od("H1|3. Analiza opterećenja", 2),
              (Linije{"H1|3. Analiza opterećenja",
                      "N|/Ukupno stalno: /g = 34,53 kN/m;   uporabno: q = 12,25 kN/m"}));
    EXPECT_EQ(od("N|μ_{Ed} = M_{Ed}/(b·d^{2}·f_{cd}) = 0,4123   (b = 138,0 cm)", 6),
              (Linije{"N|μ_{Ed} = M_{Ed}/(b·d^{2}·f_{cd}) = 0,4123   (b = 138,0 cm)",
                      "N|Tlačni blok prelazi u rebro → proračun T-presjeka:",
                      "N|F_{f} = (b_{eff} - b_{w})·h_{f}·f_{cd} = 1234,57 kN;   M_{f} = "
                      "F_{f}·(d - h_{f}/2) = 456,79 kNm",
                      "N|μ_{Ed,w} = (M_{Ed} - M_{f})/(b_{w}·d^{2}·f_{cd}) = 0,1235",
                      "N|ω = 1 - √(1 - 2μ) = 0,1357;   x = ω·d/0,8 = 8,29 cm;   ξ = x/d = "
                      "0,170 ≤ 0,45",
                      "N|/Potrebna armatura: /A_{s1,req} = 13,57 cm^{2}"}));
    // A one-line slice only checks that this exact paragraph exists. Without a given count or a
    // second row, the "dva reda" and "broj šipki zadan" parts drop out.
    EXPECT_EQ(od("N|*Odabrano – Poz 1: 6Ø20,  A**_{s1}** = 18,85 cm**^{2}*", 1).size(), 1u);
    EXPECT_EQ(od("N|V_{Ed,red} ≤ V_{Rd,c} → dovoljna je minimalna poprečna armatura.", 1).size(),
              1u);
    EXPECT_EQ(
        od("N|/Najveći razmak: /s_{l,max} = min(0,75d; 30 cm) = 30,0 cm", 3),
        (Linije{"N|/Najveći razmak: /s_{l,max} = min(0,75d; 30 cm) = 30,0 cm",
                "N|*Odabrano – Poz 3: Ø10/27,5 cm po cijeloj duljini*", "N|Ukupno 29 spona."}));
    EXPECT_EQ(
        od("N|/Moment raspucavanja: /M_{cr} = f_{ctm}·I_{I}/(h - y_{c}) = 32,99 kNm", 2).back(),
        "N|M_{qp} = 150,11 kNm ≤ M_{cr} → presjek nije raspucan.");
    // When uncracked, the crack-width section is a single passing line, and the deflection heading
    // follows at once.
    EXPECT_EQ(od("H2|Širina pukotina (7.3.4)", 3),
              (Linije{"H2|Širina pukotina (7.3.4)",
                      "N|Presjek nije raspucan pod nazovistalnim opterećenjem, w_{k} = 0  →  "
                      "[G]*ZADOVOLJAVA*",
                      "H2|Progib (7.4.3)"}));
    EXPECT_EQ(od("H1|8. Sažetak", 4),
              (Linije{"H1|8. Sažetak", "TABLICA 8x2", "N|", "N|[prijelom]"}));
    EXPECT_EQ(od("H2|Iskaz betona i oplate", 2).back(),
              "N|Beton C30/37 (rebro ispod ploče):  V = 0,666 m^{3}");
    // In the input table, the section row names the T-section, and the slab row shows h_f and
    // b_eff instead of "–".
    const auto ulaz = test::Celije(d.Tablice.at(0));
    EXPECT_EQ(ulaz.at(3), (Linije{"Presjek", "T-presjek"}));
    EXPECT_EQ(ulaz.at(5), (Linije{"Ploča", "h_{f} = 12,0 cm;  b_{eff} = 138,0 cm"}));
}

} // namespace
} // namespace trabion
