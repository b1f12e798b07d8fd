/*
 * Builds the plain-text summary of a finished design as one string per line, section by section:
 * header, actions, bending, shear, anchorage, serviceability, durability and fire, quantities,
 * then warnings. Every number goes through FiksniBroj with its own count of decimals and the
 * caller's separator, so one separator setting covers the whole text. DodajTerete adds lines only
 * when the input has extra loads, and DodajTrajnostIPozar adds the durability and fire lines.
 * Nothing is computed here: every figure is read from R as ProracunGrede left it.
 */
#include "engine/Sazetak.h"

#include "engine/PoprecnaSila.h"
#include "engine/Propisi.h"
#include "engine/SazetakTrajnosti.h"
#include "engine/Tablice.h"
#include "foundation/BrojTekst.h"

#include <string>

namespace trabion {

namespace {

// The extra loads as read, one line each, and where the largest moment acts.
void DodajTerete(std::vector<std::string>& l, const TUlaz& U, const TRez& R, char separator) {
    auto F = [separator](double v, int n) { return FiksniBroj(v, n, separator); };
    for (std::size_t i = 0; i < U.tereti.size(); ++i) {
        const TTeret& t = U.tereti[i];
        // Loads are numbered from 1 in input order; any action other than G is labelled Q.
        std::string red = "Opterećenje " + std::to_string(i + 1) + ": " +
                          (t.Djelovanje == TDjelovanje::G ? "G " : "Q ");
        // Any kind other than Sila is printed as a load over a stretch; a missing b prints as a,
        // so the stretch shows zero length.
        if (t.Vrsta == TVrstaTereta::Sila)
            red += "sila " + F(t.Iznos, 2) + " kN, a = " + F(t.a, 3) + " m";
        else
            red += "na dijelu " + F(t.Iznos, 2) + " kN/m, a = " + F(t.a, 3) +
                   " m, b = " + F(t.b.value_or(t.a), 3) + " m";
        l.push_back(red);
    }
    // xMEd is Lsv/2 without extra loads, otherwise the ULS maximum's position less ai, in metres
    // either way.
    l.push_back("MEd = " + F(R.MEd, 2) + " kNm na x = " + F(R.xMEd, 3) + " m");
}

} // namespace

std::vector<std::string> SazetakRezultata(const TUlaz& U, const TRez& R, char separator) {
    auto F = [separator](double v, int n) { return FiksniBroj(v, n, separator); };
    auto V = [](bool ok) { return std::string(ok ? "ZADOVOLJAVA" : "*** NE ZADOVOLJAVA ***"); };
    auto I = [](int v) { return std::to_string(v); };

    std::vector<std::string> l;
    // at() throws std::out_of_range for a class index outside the name table, whereas the
    // materials step indexes FckRazreda without a check.
    l.push_back("TRABION " + U.Oznaka + " – " + NazivPresjeka(U.Presjek) + ", " +
                RazrediBetona.at(U.RazredBetona) + ", " + R.OznakaCelika);
    l.push_back(std::string(78, '='));
    l.push_back("Leff = " + F(R.Leff, 3) + " m   beff = " + F(R.beff, 1) +
                " cm   d = " + F(R.d, 2) + " cm");
    l.push_back("g = " + F(R.gUk, 2) + " kN/m (vl. " + F(R.gVl, 2) + ")   q = " + F(U.q, 2) +
                " kN/m   pEd = " + F(R.pEd, 2) + " kN/m");
    l.push_back("MEd = " + F(R.MEd, 2) + " kNm   VEd = " + F(R.VEd, 2) +
                " kN   Mk = " + F(R.Mk, 2) + "   Mqp = " + F(R.Mqp, 2) + " kNm");
    if (!U.tereti.empty())
        DodajTerete(l, U, R, separator);
    l.push_back("");
    l.push_back("SAVIJANJE (GSN)");
    l.push_back("  mu = " + F(R.muEd, 4) + "   x = " + F(R.x, 2) + " cm   x/d = " + F(R.xi, 3));
    if (R.Dvostruko)
        l.push_back("  dvostruko armiran presjek: As2,req = " + F(R.As2Tlak, 2) + " cm2");
    l.push_back("  As1,req = " + F(R.As1, 2) + "   As,min = " + F(R.AsMin, 2) +
                "   As,max = " + F(R.AsMax, 2) + " cm2");
    // The "broj zadan" mark follows the same test (BrojDonjih > 0) that makes OdaberiDonju use the
    // given count.
    l.push_back("  POZ 1:  " + I(R.nDonja) + " fi " + I(R.fiDonja) + " U-šipka  (As = " +
                F(R.AsDonja, 2) + " cm2)" + (U.BrojDonjih > 0 ? "  - broj zadan" : ""));
    if (R.nRed2 > 0)
        l.push_back("          u dva reda: " + I(R.nRed1) + " + " + I(R.nRed2));
    l.push_back("  POZ 2:  " + I(R.nGornja) + " fi " + I(R.fiGornja) +
                " U-šipka  (As = " + F(R.AsGornja, 2) + " cm2, potrebno " + F(R.As2Req, 2) + ")" +
                (U.BrojGornjih > 0 ? "  - broj zadan" : ""));
    l.push_back("  " + V(R.SavijanjeOK));
    l.push_back("");
    l.push_back("POPREČNA SILA (GSN)");
    l.push_back("  VEd,lice = " + F(R.VEdLez, 2) + "   VEd,red = " + F(R.VEdRed, 2) +
                "   VRd,c = " + F(R.VRdc, 2) + " kN");
    l.push_back("  theta = " + F(R.theta, 1) + " st.   VRd,max = " + F(R.VRdMax, 2) + " kN   " +
                V(DijagonaleNose(R)));
    // LZona > 0 gives the two-zone line with support and midspan spacings; otherwise one spacing
    // is reported for the whole length.
    std::string spone =
        R.LZona > 0
            ? "  POZ 3:  fi " + I(R.fiSpone) + "/" + F(R.sLezaj, 1) + " cm na " + F(R.LZona, 0) +
                  " cm uz ležaj, u sredini fi " + I(R.fiSpone) + "/" + F(R.sSredina, 1) + " cm"
            : "  POZ 3:  fi " + I(R.fiSpone) + "/" + F(R.sSredina, 1) + " cm po cijeloj duljini";
    // each line judges its own part of the shear: the struts above, the stirrups here
    if (!RazmakUzLezajNosi(R))
        spone += "   " + V(false);
    l.push_back(spone);
    l.push_back("  ukupno spona: " + I(R.nSpona));
    l.push_back("");
    l.push_back("SIDRENJE");
    l.push_back("  FE = " + F(R.FE, 2) + " kN   lbd (U-šipka) = " + F(R.lbd, 0) +
                " mm   raspoloživo " + F(R.lRaspolozivo, 0) + " mm");
    l.push_back("  " + V(R.SidrenjeOK));
    l.push_back("");
    l.push_back("UPORABLJIVOST (GSU)");
    l.push_back("  phi = " + F(R.phi, 2) + "   eps_cs = " + F(1000.0 * R.epsCs, 3) +
                " promila   Ec,eff = " + F(R.EcEff, 2) + " GPa");
    l.push_back("  Mcr = " + F(R.Mcr, 2) + " kNm   " +
                (R.Raspucan ? "presjek raspucan" : "presjek neraspucan"));
    // without a verdict where the exposure does not limit it
    const std::string granicaC = TlacnoNaprezanjeOgraniceno(U.RazredIzlozenosti)
                                     ? "<= " + F(0.6 * R.fck, 1)
                                     : "informativno " + F(0.6 * R.fck, 1);
    l.push_back("  sigma_c = " + F(R.sigmaC, 1) + " (" + granicaC +
                ")   sigma_c,qp = " + F(R.sigmaCqp, 1) + " (<= " + F(0.45 * R.fck, 1) +
                ")   sigma_s = " + F(R.sigmaS, 0) + " (<= " + F(0.8 * U.fyk, 0) + ") MPa   " +
                V(R.NaprezanjaOK));
    // The crack limit printed is the input's wmax, not the value WMaxIzlozenosti gives for the
    // exposure.
    l.push_back("  wk = " + F(R.wk, 3) + " mm  (wmax = " + F(U.wmax, 2) + ")   " + V(R.PukotineOK));
    l.push_back("  progib v = " + F(R.Progib, 2) + " cm  (vlim = L/" + F(U.ProgibL, 0) + " = " +
                F(R.ProgibDop, 2) + " cm)   " + V(R.ProgibOK));
    DodajTrajnostIPozar(l, U, R, separator);
    l.push_back("");
    l.push_back("ISKAZ");
    l.push_back("  beton " + F(R.Vbeton, 3) + " m3   oplata " + F(R.Oplata, 2) + " m2   armatura " +
                F(R.MasaArmature, 1) + " kg");
    // No warnings section at all when the design left no warnings.
    if (!R.Upozorenja.empty()) {
        l.push_back("");
        l.push_back("UPOZORENJA");
        // one memo line per warning
        std::size_t od = 0;
        // Splits on CR LF: "a\r\nb" gives "a" then "b". On the last piece find returns npos, kraj
        // - od wraps to a huge count and substr clamps it to the end of the string.
        for (;;) {
            const std::size_t kraj = R.Upozorenja.find("\r\n", od);
            l.push_back(R.Upozorenja.substr(od, kraj - od));
            if (kraj == std::string::npos)
                break;
            od = kraj + 2;
        }
    }
    return l;
}

} // namespace trabion
