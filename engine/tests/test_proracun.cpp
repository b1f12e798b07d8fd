// The whole design of worked beams.
#include "Primjeri.h"

#include "engine/Greska.h"

#include <gtest/gtest.h>

#include <string>

using namespace trabion;
using test::Proracunaj;
using test::Zadani;

TEST(ProracunGrede, ZadanaGreda) {
    const TRez R = Proracunaj(Zadani());
    EXPECT_DOUBLE_EQ(R.ai, 0.15);
    // Leff is in metres and l0 in centimetres: 5.3 m and 530 cm are the same length.
    EXPECT_DOUBLE_EQ(R.Leff, 5.3);
    EXPECT_DOUBLE_EQ(R.l0, 530);
    EXPECT_DOUBLE_EQ(R.beff1, 83);
    EXPECT_DOUBLE_EQ(R.beff2, 83);
    // beff adds both overhangs to the web: 83 + 83 + 30 = 196, the 30 being the web width that the
    // rectangular case below reports as its beff.
    EXPECT_DOUBLE_EQ(R.beff, 196);
    EXPECT_DOUBLE_EQ(R.gVl, 2.25);
    // gUk is g plus the self weight: 30 + 2.25 = 32.25, with g = 30 as BezVlastiteTezine shows.
    EXPECT_DOUBLE_EQ(R.gUk, 32.25);
    EXPECT_DOUBLE_EQ(R.pEd, 58.5375);
    EXPECT_EQ(R.fiMax, 28);
    EXPECT_NEAR(R.d, 45.6, 1e-12);
    EXPECT_NEAR(R.muEd, 0.0378, 5e-5);
    EXPECT_TRUE(R.BlokUPloci);
    EXPECT_NEAR(R.As1, 10.57, 5e-3);
    EXPECT_EQ(R.nDonja, 3);
    EXPECT_EQ(R.fiDonja, 22);
    EXPECT_EQ(R.nRed1, 3);
    EXPECT_EQ(R.nRed2, 0);
    // Three Ø22 give 3·π·2.2²/4 ≈ 11.40 cm², which covers As1 = 10.57 in a single row.
    EXPECT_NEAR(R.AsDonja, 11.40, 5e-3);
    EXPECT_NEAR(R.AsLezaj, 1.57, 5e-3);
    EXPECT_EQ(R.nGornja, 2);
    EXPECT_EQ(R.fiGornja, 12);
    EXPECT_EQ(R.fiSpone, 8);

    EXPECT_NEAR(R.VEd, 155.12, 5e-3);
    EXPECT_NEAR(R.VEdLez, 146.34, 5e-3);
    EXPECT_NEAR(R.VEdRed, 119.65, 5e-3);
    // VRdc stays below VEdRed, so stirrups are needed; sReq = 37.48 lies above 30, and both
    // spacings come out 30 with no support zone.
    EXPECT_NEAR(R.VRdc, 69.71, 5e-3);
    EXPECT_EQ(R.cotTheta, 2.5);
    EXPECT_NEAR(R.VRdMax, 312.47, 5e-3);
    EXPECT_EQ(R.sSredina, 30);
    EXPECT_EQ(R.sLezaj, 30);
    EXPECT_NEAR(R.sReq, 37.48, 5e-3);
    EXPECT_EQ(R.LZona, 0);
    // The layout is symmetric about 280, the ninth stirrup: 35 + 525 = 560 = 2·280, and the two
    // gaps beside it are 35 rather than 30, so all 17 count as middle stirrups.
    const TNizD spone = {35,  65,  95,  125, 155, 185, 215, 245, 280,
                         315, 345, 375, 405, 435, 465, 495, 525};
    ASSERT_EQ(R.xSpona.size(), spone.size());
    for (std::size_t i = 0; i < spone.size(); ++i)
        EXPECT_NEAR(R.xSpona[i], spone[i], 1e-9) << i;
    EXPECT_EQ(R.nSpona, 17);
    EXPECT_EQ(R.nSponaSredina, 17);

    EXPECT_NEAR(R.FE, 182.93, 5e-3);
    EXPECT_NEAR(R.lbRqd, 380.1, 0.05);
    EXPECT_EQ(R.lbMin, 220);
    EXPECT_NEAR(R.lbd, 247.7, 0.05);
    // lbd = 247.7 fits within the 275 available, so SidrenjeOK holds.
    EXPECT_EQ(R.lRaspolozivo, 275);

    EXPECT_NEAR(R.phi0, 2.886, 5e-4);
    EXPECT_NEAR(R.SekI.I, 718337, 1);
    EXPECT_NEAR(R.SekII.x, 5.558, 5e-4);
    EXPECT_NEAR(R.SekIIEff.I, 442250, 1);
    EXPECT_NEAR(R.Mcr, 45.43, 5e-3);
    EXPECT_NEAR(R.sigmaS, 297.5, 0.05);
    EXPECT_NEAR(R.wk, 0.249, 5e-4);
    EXPECT_NEAR(R.Progib, 1.339, 5e-4);
    // ProgibDop equals 530/250 = 2.12, above the computed 1.339.
    EXPECT_NEAR(R.ProgibDop, 2.12, 1e-12);

    EXPECT_NEAR(R.MasaArmature, 79.58, 5e-3);
    for (bool ok :
         {R.SavijanjeOK, R.PoprecnaOK, R.SidrenjeOK, R.NaprezanjaOK, R.PukotineOK, R.ProgibOK})
        EXPECT_TRUE(ok);
    // An empty string means that no check added a warning.
    EXPECT_EQ(R.Upozorenja, "");
}

namespace {

// These are the warnings as the engine writes them; a case with several joins them with CR LF,
// bending first, then anchorage, then service stresses.
const std::string SidrenjeKratko = "- Duljina sidrenja na ležaju nije dovoljna – povećajte širinu "
                                   "ležaja ili dodajte vilice za sidrenje na ležaju.";
const std::string Dvostruko =
    "- Presjek je dvostruko armiran (muEd > muLim) – razmotrite veću visinu presjeka.";
const std::string Naprezanja = "- Prekoračena granična naprezanja u GSU.";

struct Slucaj {
    const char* ime;
    // A plain function: a std::function compiled a wrapper for each lambda of the table.
    void (*izmjena)(TUlaz&);
    int nDonja, fiDonja, nRed1, nRed2, fiMax;
    std::string upozorenja;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const Slucaj& s, std::ostream* os) {
    *os << s.ime;
}

class PrimjeriPetlje : public ::testing::TestWithParam<Slucaj> {};

} // namespace

// The outer loop: stepping down while the anchorage fails, and going back when bars stop fitting.
TEST_P(PrimjeriPetlje, KonacneSipkeIUpozorenja) {
    const Slucaj& s = GetParam();
    const TRez R = Proracunaj(Zadani(s.izmjena));
    EXPECT_EQ(R.nDonja, s.nDonja);
    EXPECT_EQ(R.fiDonja, s.fiDonja);
    EXPECT_EQ(R.nRed1, s.nRed1);
    EXPECT_EQ(R.nRed2, s.nRed2);
    EXPECT_EQ(R.fiMax, s.fiMax);
    EXPECT_EQ(R.Upozorenja, s.upozorenja);
}

// The last argument names each instantiated test after its ime.
INSTANTIATE_TEST_SUITE_P(
    ProracunGrede, PrimjeriPetlje,
    ::testing::Values(Slucaj{"LezajUzi", [](TUlaz& U) { U.bsup = 20; }, 7, 14, 7, 0, 16, ""},
                      Slucaj{"KoraciDoSesnaest",
                             [](TUlaz& U) {
                                 // With a narrow support and a heavy load the loop steps down to 9
                                 // Ø16 in rows of 6 and 3, and the anchorage still falls short.
                                 U.bsup = 15;
                                 U.g = 60;
                             },
                             9, 16, 6, 3, 18, SidrenjeKratko},
                      Slucaj{"PovratakNaZadnjiKojiJeStao",
                             [](TUlaz& U) {
                                 // In a 20 wide rectangular web the smaller bars no longer fit, so
                                 // the loop goes back to 6 Ø22 in rows of 3 and 3 and reports
                                 // three warnings.
                                 U.Presjek = 0;
                                 U.bw = 20;
                                 U.bsup = 15;
                                 U.g = 60;
                             },
                             6, 22, 3, 3, 28,
                             Dvostruko + "\r\n" + SidrenjeKratko + "\r\n" + Naprezanja}),
    [](const auto& info) { return std::string(info.param.ime); });

TEST(ProracunGrede, PravokutniPresjekNemaPlocu) {
    const TRez R = Proracunaj(Zadani([](TUlaz& U) {
        U.Presjek = 0;
        U.beffZad = 100; // ignored without a flange
    }));
    // Without a flange beff falls back to the web width and hfRac to 0; the self weight uses
    // metres: 0.3·0.5·25.
    EXPECT_EQ(R.beff, 30);
    EXPECT_EQ(R.hfRac, 0);
    EXPECT_EQ(R.Ac, 30 * 50);
    EXPECT_DOUBLE_EQ(R.gVl, 0.3 * 0.5 * 25);
}

TEST(ProracunGrede, PoluTImaSamoLijeviPrepust) {
    // Presjek = 2 keeps only the left overhang: 83 + 30 = 113.
    const TRez R = Proracunaj(Zadani([](TUlaz& U) { U.Presjek = 2; }));
    EXPECT_DOUBLE_EQ(R.beff1, 83);
    EXPECT_EQ(R.beff2, 0);
    EXPECT_DOUBLE_EQ(R.beff, 113);
}

TEST(ProracunGrede, ZadanaBeffZamjenjujeSirinuAliNePrepuste) {
    // beffZad replaces the total width and b, while the overhang widths are still computed.
    const TRez R = Proracunaj(Zadani([](TUlaz& U) { U.beffZad = 120; }));
    EXPECT_EQ(R.beff, 120);
    EXPECT_EQ(R.b, 120);
    EXPECT_DOUBLE_EQ(R.beff1, 83);
    EXPECT_DOUBLE_EQ(R.beff2, 83);
}

TEST(ProracunGrede, BezVlastiteTezine) {
    const TRez R = Proracunaj(Zadani([](TUlaz& U) { U.VlastitaTezina = false; }));
    EXPECT_EQ(R.gVl, 0);
    EXPECT_EQ(R.gUk, 30);
}

TEST(ProracunGrede, PoslijeSvakogProracunaTriPozicijeIPrazanOstatak) {
    const TRez R = Proracunaj(Zadani());
    // Only three positions are filled; slots 3 to 5 stay zero and empty.
    EXPECT_EQ(R.BrojPozicija, 3);
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(R.Pozicije[i].Broj, 0);
        EXPECT_EQ(R.Pozicije[i].Komada, 0);
        EXPECT_EQ(R.Pozicije[i].Naziv, "");
    }
}

TEST(ProracunGrede, RezultatNeNosiNistaIzPrethodnogProracuna) {
    TRez R = Proracunaj(Zadani([](TUlaz& U) {
        U.bsup = 15;
        U.g = 60;
    }));
    ASSERT_FALSE(R.Upozorenja.empty());
    // R is reused, so the second run must replace the warnings and the stirrup list, giving the
    // default beam's 17 stirrups rather than an appended list.
    ProracunGrede(Zadani(), R);
    EXPECT_EQ(R.Upozorenja, "");
    EXPECT_EQ(R.nSpona, 17);
    EXPECT_EQ(R.xSpona.size(), 17u);
}

// A zero partial factor divides by zero: an error, never infinities handed out as a design.
TEST(ProracunGrede, AritmetickaGreskaPrekidaProracun) {
    // Unary + turns each captureless lambda into a plain function pointer, so both share one type
    // in the initializer list.
    for (auto izmjena : {+[](TUlaz& U) { U.gamaC = 0; }, +[](TUlaz& U) { U.gamaS = 0; }}) {
        TRez R;
        try {
            ProracunGrede(Zadani(izmjena), R);
            // Reaching this line means that no GreskaProracuna was thrown.
            FAIL() << "no error";
        } catch (const GreskaProracuna& e) {
            EXPECT_STREQ(e.what(), "Dijeljenje s nulom.");
        }
    }
}

// Beams whose bars cannot be placed: bounded fallback counts and bending not satisfied.
TEST(ProracunGrede, NeizvedivaGredaImaOgranicenBrojSipkiINeZadovoljava) {
    // A 15 × 20 web with 30 cover fits neither layer: the bottom bars are held to 4, the top bars
    // to 2 Ø28, and bending is marked as not satisfied.
    const TRez plitka = Proracunaj(Zadani([](TUlaz& U) {
        U.Presjek = 0;
        U.bw = 15;
        U.h = 20;
        U.Lsv = 11.94;
        U.g = 41.6;
        U.q = 12.3;
        U.cnom = 30;
    }));
    EXPECT_TRUE(plitka.DonjaNeStane);
    EXPECT_TRUE(plitka.GornjaNeStane);
    EXPECT_EQ(plitka.nDonja, 4);
    EXPECT_EQ(plitka.nRed1 + plitka.nRed2, 4);
    EXPECT_EQ(plitka.nGornja, 2);
    EXPECT_EQ(plitka.fiGornja, 28);
    EXPECT_FALSE(plitka.SavijanjeOK);
    // rfind from position 0 is a starts-with test: the two placement warnings must open the list,
    // in this order.
    EXPECT_EQ(plitka.Upozorenja.rfind("- Donja armatura ne stane u širinu rebra – povećajte "
                                      "presjek!\r\n- Gornja armatura ne stane u jedan red – "
                                      "povećajte presjek!",
                                      0),
              0u);

    // The 175 wide web takes the bottom bars, but the top layer overflows even as one full row of
    // 28 Ø28.
    const TRez siroka = Proracunaj(Zadani([](TUlaz& U) {
        U.Lsv = 10.5;
        U.bw = 175;
        U.h = 29;
        U.hf = 18;
        U.g = 40;
        U.q = 5;
        U.cnom = 72;
    }));
    EXPECT_FALSE(siroka.DonjaNeStane);
    EXPECT_TRUE(siroka.GornjaNeStane);
    EXPECT_EQ(siroka.fiGornja, 28);
    EXPECT_EQ(siroka.nGornja, 28); // one full row of 28 mm bars
    EXPECT_FALSE(siroka.SavijanjeOK);
}

// Beams whose bars alternate between two arrangements until the pass limit: the result shows one
// of them with the figures of its own depth, the one that covers its own requirement.
TEST(ProracunGrede, NeslegnutaPetljaPokazujeSipkeNaVlastitojDubini) {
    // Each example fixes the bars the loop ends on and the depth d at which they sit.
    struct Primjer {
        const char* naziv;
        TUlaz U;
        int nDonja, fiDonja;
        double d;
    };
    const Primjer primjeri[] = {
        {"plitka ploča", Zadani([](TUlaz& U) {
             U.Presjek = 0;
             U.bw = 100;
             U.h = 20.6;
             U.Lsv = 4.8;
             U.bsup = 20;
             U.VlastitaTezina = false;
             U.g = 14.882;
             U.q = 0;
             U.RazredBetona = 0;
             U.cnom = 20;
             U.alfaCC = 1.0;
         }),
         5, 16, 17.0}, // 3 Ø20 at 16.8 cm fall short of their own requirement
        {"poluT", Zadani([](TUlaz& U) {
             U.Presjek = 2;
             U.Lsv = 1.54;
             U.bsup = 35;
             U.bw = 66;
             U.h = 49;
             U.hf = 19;
             U.RazmakL = 488;
             U.RazmakD = 247;
             U.beffZad = 335;
             U.g = 2.5;
             U.q = 68.8;
             U.VlastitaTezina = true;
             U.psi2 = 0.8;
             U.RazredBetona = 6;
             U.cnom = 32;
             U.dg = 8;
             U.gamaC = 1.31;
             U.gamaS = 1.13;
             U.alfaCC = 0.95;
             U.wmax = 0.46;
             U.ProgibL = 304;
             U.RH = 34;
             U.t0 = 30;
             U.KlasaCementa = 'S';
         }),
         2, 20, 44.0}, // 4 Ø14 at 44.3 cm need 6.190 cm² and give 6.158
    };
    for (const Primjer& p : primjeri) {
        SCOPED_TRACE(p.naziv);
        const TRez R = Proracunaj(p.U);
        EXPECT_EQ(R.nDonja, p.nDonja);
        EXPECT_EQ(R.fiDonja, p.fiDonja);
        // DubineSipki recomputes d and d2 from the input and the shown bars. A match shows the
        // figures belong to those bars, and AsReq ≤ AsDonja shows they cover their own
        // requirement.
        const auto [d, d2] = test::DubineSipki(p.U, R);
        EXPECT_NEAR(R.d, p.d, 1e-9);
        EXPECT_DOUBLE_EQ(R.d, d);
        EXPECT_DOUBLE_EQ(R.d2, d2);
        EXPECT_LE(R.AsReq, R.AsDonja);
        EXPECT_TRUE(R.SavijanjeOK);
    }
}
