#include "Primjeri.h"

#include "engine/Propisi.h"
#include "engine/Sazetak.h"
#include "engine/Trajnost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace trabion;
using namespace trabion::test;

namespace {

// Bars of a result for the checks alone: Ø8 stirrups, Ø16 bottom and Ø12 top bars in one row.
TRez Sipke(double fck, int fiSpone = 8, int fiDonja = 16, int nRed1 = 3, int nRed2 = 0) {
    TRez R;
    R.fck = fck;
    R.fiSpone = fiSpone;
    R.fiDonja = fiDonja;
    R.fiGornja = 12;
    R.nRed1 = nRed1;
    R.nRed2 = nRed2;
    return R;
}

TRez STrajnoscu(const std::string& razred, double fck, std::function<void(TUlaz&)> izmjena = {}) {
    TUlaz U = Zadani([&](TUlaz& u) {
        u.RazredIzlozenosti = razred;
        if (izmjena)
            izmjena(u);
    });
    TRez R = Sipke(fck);
    ProvjeraTrajnosti(U, R);
    return R;
}

} // namespace

// S4 (C20/25, 50 years): c_nom,req = c_min,dur + 10 wherever c_min,dur ≥ 10 governs; X0 from
// the 10 mm floor (the Ø16 bar less the Ø8 stirrup gives only 8).
TEST(Trajnost, PotrebniSlojZaSvakiRazredUS4) {
    const struct {
        const char* razred;
        double cMinDur, cNom;
    } slucajevi[] = {{"X0", 10, 20},  {"XC1", 15, 25}, {"XC2", 25, 35}, {"XC3", 25, 35},
                     {"XC4", 30, 40}, {"XD1", 35, 45}, {"XD2", 40, 50}, {"XD3", 45, 55},
                     {"XS1", 35, 45}, {"XS2", 40, 50}, {"XS3", 45, 55}};
    for (const auto& s : slucajevi) {
        const TRez R = STrajnoscu(s.razred, 20);
        EXPECT_EQ(R.KonstrukcijskiRazred, 4) << s.razred;
        EXPECT_EQ(R.cMinDur, s.cMinDur) << s.razred;
        EXPECT_EQ(R.cNomPotrebni, s.cNom) << s.razred;
    }
}

// Table 4.3N: one class down from each class's strength, none just below it; two up for 100
// years.
TEST(Trajnost, KonstrukcijskiRazredSmanjenjaIVijek) {
    const struct {
        const char* razred;
        double fckSmanjenja, fckIspod;
    } slucajevi[] = {{"X0", 30, 25},  {"XC1", 30, 25}, {"XC2", 35, 30}, {"XC3", 35, 30},
                     {"XC4", 40, 35}, {"XD1", 40, 35}, {"XD2", 40, 35}, {"XD3", 45, 40},
                     {"XS1", 40, 35}, {"XS2", 45, 40}, {"XS3", 45, 40}};
    for (const auto& s : slucajevi) {
        EXPECT_EQ(KonstrukcijskiRazred(s.razred, 50, s.fckSmanjenja), 3) << s.razred;
        EXPECT_EQ(KonstrukcijskiRazred(s.razred, 50, s.fckIspod), 4) << s.razred;
        EXPECT_EQ(KonstrukcijskiRazred(s.razred, 100, s.fckSmanjenja), 5) << s.razred;
        EXPECT_EQ(KonstrukcijskiRazred(s.razred, 100, s.fckIspod), 6) << s.razred;
    }
    // S3 XC3 20 + 10; S6 XS3 55 + 10; S5 XD1 40 + 5
    EXPECT_EQ(STrajnoscu("XC3", 35).cNomPotrebni, 30);
    EXPECT_EQ(STrajnoscu("XS3", 40, [](TUlaz& U) { U.VijekUporabe = 100; }).cNomPotrebni, 65);
    const TRez R = STrajnoscu("XD1", 40, [](TUlaz& U) {
        U.VijekUporabe = 100;
        U.Dcdev = 5;
    });
    EXPECT_EQ(R.KonstrukcijskiRazred, 5);
    EXPECT_EQ(R.cNomPotrebni, 45);
}

// c_min,b governs for a large bar: Ø28 less the Ø8 stirrup; +5 mm with aggregate above 32 mm.
TEST(Trajnost, PotrebniSlojOdSipke) {
    EXPECT_EQ(CNomPotrebni(10, 8, 28, 16, 10), 30);
    EXPECT_EQ(CNomPotrebni(10, 8, 28, 32, 10), 30);
    EXPECT_EQ(CNomPotrebni(10, 8, 28, 32.5, 10), 35);
    EXPECT_EQ(CNomPotrebni(10, 12, 12, 16, 0), 12); // the stirrup's own bar size
    EXPECT_EQ(CNomPotrebni(45, 8, 28, 16, 0), 45);
}

TEST(Trajnost, SlojNaGraniciProlaziIspodNje) {
    EXPECT_TRUE(STrajnoscu("XC3", 30, [](TUlaz& U) { U.cnom = 35; }).TrajnostOK);
    const TRez R = STrajnoscu("XC3", 30, [](TUlaz& U) { U.cnom = 34; });
    EXPECT_FALSE(R.TrajnostOK);
    EXPECT_EQ(R.Upozorenja, "- Zaštitni sloj cnom = 34 mm manji je od potrebnog cnom,req = 35 mm "
                            "za XC3 (S4, cmin,dur = 25 mm, tablica 4.4N).");
}

// Table 7.1N: 0,4 mm for X0 and XC1, 0,3 mm for the others; equal passes.
TEST(Trajnost, SirinaPukotinaPremaIzlozenosti) {
    const auto sWmax = [](double w) { return [w](TUlaz& U) { U.wmax = w, U.cnom = 60; }; };
    for (const char* x : {"X0", "XC1"}) {
        EXPECT_TRUE(STrajnoscu(x, 30, sWmax(0.4)).TrajnostOK) << x;
        EXPECT_FALSE(STrajnoscu(x, 30, sWmax(0.41)).TrajnostOK) << x;
    }
    for (const char* x : {"XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"}) {
        EXPECT_TRUE(STrajnoscu(x, 50, sWmax(0.3)).TrajnostOK) << x;
        EXPECT_FALSE(STrajnoscu(x, 50, sWmax(0.31)).TrajnostOK) << x;
    }
    EXPECT_EQ(STrajnoscu("XC2", 50, sWmax(0.35)).Upozorenja,
              "- Dopuštena širina pukotina wmax = 0,35 mm veća je od 0,30 mm za XC2 (tablica "
              "7.1N).");
}

// Table E.1N: the lowest class passes, the class below it fails.
TEST(Trajnost, NajmanjiRazredBetona) {
    const struct {
        const char* razred;
        int najmanji; // index into RazrediBetona; 0 where no lower class is offered
    } slucajevi[] = {{"X0", 0},  {"XC1", 0}, {"XC2", 1}, {"XC3", 2}, {"XC4", 2}, {"XD1", 2},
                     {"XD2", 2}, {"XD3", 3}, {"XS1", 2}, {"XS2", 3}, {"XS3", 3}};
    for (const auto& s : slucajevi) {
        const auto razred = [&](int i) {
            return [=](TUlaz& U) { U.RazredBetona = i, U.cnom = 80; };
        };
        const int i = s.najmanji;
        EXPECT_TRUE(STrajnoscu(s.razred, FckRazreda[i], razred(i)).TrajnostOK) << s.razred;
        if (i > 0) {
            EXPECT_FALSE(STrajnoscu(s.razred, FckRazreda[i - 1], razred(i - 1)).TrajnostOK)
                << s.razred;
        }
    }
    EXPECT_EQ(NajmanjiRazredBetona("X0").fck, 12);
    EXPECT_EQ(STrajnoscu("XD3", 30, [](TUlaz& U) { U.RazredBetona = 2, U.cnom = 80; }).Upozorenja,
              "- Razred betona C30/37 niži je od najmanjeg C35/45 za XD3 (tablica E.1N).");
}

TEST(Trajnost, SvakaPogreskaSvojimRedom) {
    const TRez R = STrajnoscu("XS2", 20, [](TUlaz& U) { U.wmax = 0.4; });
    EXPECT_FALSE(R.TrajnostOK);
    EXPECT_EQ(std::count(R.Upozorenja.begin(), R.Upozorenja.end(), '\n'), 2);
}

TEST(Trajnost, BezRazredaBezProvjere) {
    const TRez R = STrajnoscu("", 20, [](TUlaz& U) { U.wmax = 1, U.cnom = 15; });
    EXPECT_TRUE(R.TrajnostOK);
    EXPECT_EQ(R.KonstrukcijskiRazred, 0);
    EXPECT_EQ(R.cNomPotrebni, 0);
    EXPECT_TRUE(R.Upozorenja.empty());
}

namespace {

// The fire check of one row of Ø20 bars, Ø8 stirrups, with the cover set so that a1 = a.
TRez SPozarom(int pozar, double b, double a, int nRed2 = 0) {
    const TUlaz U = Zadani([&](TUlaz& u) {
        u.Pozar = pozar;
        u.bw = b / 10.0;
        u.cnom = a - 8 - 10;
    });
    TRez R = Sipke(20, 8, 20, 3, nRed2);
    ProvjeraPozara(U, R);
    return R;
}

} // namespace

// Every combination of every rating: at its b_min, the required a (plus 10 mm for the corner
// bars up to the third combination's width) passes and 0,5 mm less fails; 1 mm to either side
// the requirement moves along the line to the neighbouring combination.
TEST(Pozar, SvakaKombinacijaSObjeStrane) {
    for (const int r : {30, 60, 90, 120, 180, 240}) {
        const auto& k = KombinacijePozara(r);
        for (std::size_t i = 0; i < k.size(); ++i) {
            const double b = k[i].bMin;
            const double a = k[i].a + (i <= 2 ? 10 : 0);
            const TRez R = SPozarom(r, b, a);
            EXPECT_TRUE(R.PozarOK) << "R" << r << " b " << b;
            EXPECT_EQ(R.aPozarPotrebni, a) << "R" << r << " b " << b;
            EXPECT_EQ(R.aPozar, a);
            EXPECT_FALSE(SPozarom(r, b, a - 0.5).PozarOK) << "R" << r << " b " << b;
            EXPECT_EQ(APotrebniPozara(r, b), k[i].a);
            if (i > 0) {
                const double korak = (k[i - 1].a - k[i].a) / (k[i].bMin - k[i - 1].bMin);
                EXPECT_DOUBLE_EQ(APotrebniPozara(r, b - 1), k[i].a + korak) << "R" << r;
            }
            if (i + 1 < k.size()) {
                const double korak = (k[i].a - k[i + 1].a) / (k[i + 1].bMin - k[i].bMin);
                EXPECT_DOUBLE_EQ(APotrebniPozara(r, b + 1), k[i].a - korak) << "R" << r;
            }
        }
        EXPECT_EQ(APotrebniPozara(r, k.back().bMin + 1000), k.back().a);
    }
}

TEST(Pozar, LinearnoIzmedjuKombinacija) {
    EXPECT_DOUBLE_EQ(APotrebniPozara(30, 100), 22.5);  // 80/25 – 120/20
    EXPECT_DOUBLE_EQ(APotrebniPozara(60, 250), 27.5);  // 200/30 – 300/25
    EXPECT_DOUBLE_EQ(APotrebniPozara(90, 175), 50);    // 150/55 – 200/45
    EXPECT_DOUBLE_EQ(APotrebniPozara(120, 400), 52.5); // 300/55 – 500/50
    EXPECT_DOUBLE_EQ(APotrebniPozara(180, 270), 75);   // 240/80 – 300/70
    EXPECT_DOUBLE_EQ(APotrebniPozara(240, 600), 72.5); // 500/75 – 700/70
    // one row wider than the third combination: no corner rule
    const TRez R = SPozarom(60, 250, 27.5);
    EXPECT_TRUE(R.PozarOK);
    EXPECT_DOUBLE_EQ(R.aPozarPotrebni, 27.5);
}

TEST(Pozar, UzeOdPrveKombinacije) {
    EXPECT_FALSE(SirinaDostajeZaPozar(120, 199));
    EXPECT_TRUE(SirinaDostajeZaPozar(120, 200));
    const TRez R = SPozarom(120, 150, 100);
    EXPECT_FALSE(R.PozarOK);
    EXPECT_EQ(R.aPozarPotrebni, 75); // the first combination's 65 + 10 for the corner bars
    EXPECT_EQ(R.Upozorenja, "- Požarna otpornost R120 nije zadovoljena: b = 150 mm (najmanje 200 "
                            "mm), potrebno a = 75 mm, postojeće a = 100 mm (EN 1992-1-2, "
                            "tablica 5.5).");
}

// Two rows: the mean axis distance, no corner rule; the lower row at least half the mean.
TEST(Pozar, DvaReda) {
    // a1 = 25 + 8 + 10 = 43, a2 = 43 + 20 + max(20; 16 + 5) = 84, am = (3·43 + 2·84)/5 = 59,4
    const auto dvaReda = [](int r, double b, double cnom, int fi, int n1, int n2) {
        const TUlaz U = Zadani([&](TUlaz& u) {
            u.Pozar = r;
            u.bw = b / 10;
            u.cnom = cnom;
        });
        TRez R = Sipke(20, 8, fi, n1, n2);
        ProvjeraPozara(U, R);
        return R;
    };
    TRez R = dvaReda(120, 300, 25, 20, 3, 2);
    EXPECT_DOUBLE_EQ(R.aPozar, 59.4);
    EXPECT_EQ(R.aPozarPotrebni, 55);
    EXPECT_TRUE(R.PozarOK);
    R = dvaReda(180, 300, 25, 20, 3, 2);
    EXPECT_FALSE(R.PozarOK);
    EXPECT_EQ(R.Upozorenja, "- Požarna otpornost R180 nije zadovoljena: b = 300 mm, potrebno a = "
                            "70 mm, postojeće am = 59,4 mm (EN 1992-1-2, tablica 5.5).");
    // a1 = 2 + 8 + 14 = 24, a2 = 24 + 28 + 28 = 80, am = 52: the lower row is below am/2 = 26
    R = dvaReda(30, 200, 2, 28, 2, 2);
    EXPECT_FALSE(R.PozarOK);
    EXPECT_EQ(R.aPozarPotrebni, 15);
    EXPECT_NE(R.Upozorenja.find("a1 = 24 mm manje od am/2"), std::string::npos);
    // a1 = 28, a2 = 84, am = 56: the lower row exactly at am/2
    EXPECT_TRUE(dvaReda(30, 200, 6, 28, 2, 2).PozarOK);
}

TEST(Pozar, BezOcjeneBezProvjere) {
    TRez R = SPozarom(0, 100, 20);
    EXPECT_TRUE(R.PozarOK);
    EXPECT_EQ(R.aPozar, 0);
    EXPECT_EQ(R.aPozarPotrebni, 0);
}

TEST(OznakaCelika, GranicaIRazred) {
    const struct {
        double fyk;
        const char* razred;
        const char* oznaka;
    } slucajevi[] = {{500, "B", "B500B"},   {550, "C", "B550C"},    {400, "A", "B400A"},
                     {499.5, "B", "B500B"}, {499.49, "A", "B499A"}, {600, "C", "B600C"}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(OznakaCelika(Zadani([&](TUlaz& U) {
                      U.fyk = s.fyk;
                      U.RazredCelika = s.razred;
                  })),
                  s.oznaka);
}

// A beam whose only failed stress is σc ≤ 0,6·fck under the characteristic combination.
TEST(Trajnost, TlacnoNaprezanjeSamoZaXDiXS) {
    const auto greda = [](const char* razred) {
        return Proracunaj(Zadani([&](TUlaz& U) {
            U.Presjek = 0, U.bw = 25, U.h = 40, U.g = 20, U.q = 40, U.psi2 = 0;
            U.RazredIzlozenosti = razred;
        }));
    };
    const TRez bez = greda("");
    ASSERT_GT(bez.sigmaC, 0.6 * bez.fck);
    ASSERT_LE(bez.sigmaCqp, 0.45 * bez.fck);
    ASSERT_LE(bez.sigmaS, 0.8 * 500);
    EXPECT_FALSE(bez.NaprezanjaOK);
    for (const char* x : {"X0", "XC1", "XC4"})
        EXPECT_TRUE(greda(x).NaprezanjaOK) << x;
    for (const char* x : {"XD1", "XD3", "XS1", "XS3"})
        EXPECT_FALSE(greda(x).NaprezanjaOK) << x;
}

// The whole design with both checks asked: the new result fields and the summary's chapter.
TEST(Trajnost, ProracunISazetak) {
    const TUlaz U = Zadani([](TUlaz& u) {
        u.RazredIzlozenosti = "XC3";
        u.RazredBetona = 2;
        u.cnom = 35;
        u.Pozar = 60;
        u.fyk = 550;
        u.RazredCelika = "C";
    });
    const TRez R = Proracunaj(U);
    ASSERT_EQ(R.fiDonja, 25);
    ASSERT_EQ(R.nRed2, 0);
    EXPECT_EQ(R.OznakaCelika, "B550C");
    EXPECT_EQ(R.KonstrukcijskiRazred, 4);
    EXPECT_EQ(R.cMinDur, 25);
    EXPECT_EQ(R.cNomPotrebni, 35); // max(25; 25 − 8) + 10
    EXPECT_TRUE(R.TrajnostOK);
    EXPECT_DOUBLE_EQ(R.aPozar, 55.5); // 35 + 8 + 12,5
    EXPECT_EQ(R.aPozarPotrebni, 25);  // b = 300 mm: the fourth combination, no corner rule
    EXPECT_TRUE(R.PozarOK);
    const auto l = SazetakRezultata(U, R, '.');
    EXPECT_EQ(l[0], "TRABION POZ 411 – T-presjek, C30/37, B550C");
    const auto naprezanja = std::find_if(
        l.begin(), l.end(), [](const std::string& s) { return s.starts_with("  sigma_c = "); });
    ASSERT_NE(naprezanja, l.end());
    EXPECT_TRUE(naprezanja->starts_with("  sigma_c = 7.2 (informativno 18.0)   sigma_c,qp = "));
    const auto i = std::find(l.begin(), l.end(), "TRAJNOST I POŽARNA OTPORNOST") - l.begin();
    ASSERT_LT(std::size_t(i), l.size());
    EXPECT_EQ(l[i - 1], "");
    EXPECT_EQ(l[i + 1], "  XC3, vijek 50 god.: razred S4 (tabl. 4.3N)   cmin,dur = 25 mm (tabl. "
                        "4.4N)");
    EXPECT_EQ(l[i + 2], "  cmin,b = 8 / 25 mm   dc,dev = 10 mm   cnom = 35 mm  (cnom,req = 35 mm)");
    EXPECT_EQ(l[i + 3],
              "  wmax = 0.30 mm  (<= 0.30, tabl. 7.1N)   C30/37  (>= C30/37, tabl. E.1N)");
    EXPECT_EQ(l[i + 4], "  ZADOVOLJAVA");
    EXPECT_EQ(l[i + 5], "  R60: b = 300 mm   a = 55.5 mm  (potrebno 25.0 mm, EN 1992-1-2 tabl. "
                        "5.5)   ZADOVOLJAVA");
    EXPECT_EQ(l[i + 6], "");
    EXPECT_EQ(l[i + 7], "ISKAZ");
}

TEST(Trajnost, SazetakBezPoglavljaKadNijeZadano) {
    const TUlaz U = Zadani([](TUlaz& u) { u.Dcdev = 5, u.VijekUporabe = 100; });
    const auto l = SazetakRezultata(U, Proracunaj(U), '.');
    EXPECT_EQ(l.size(), 32u);
    EXPECT_EQ(std::find(l.begin(), l.end(), "TRAJNOST I POŽARNA OTPORNOST"), l.end());
}
