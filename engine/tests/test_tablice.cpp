/*
 * Checks the lookup and table helpers. ZadaniUlaz resets a TUlaz to fixed defaults and overwrites
 * values that were set before the call. DodajUpozorenje joins warnings as "- " items separated by
 * CRLF. NazivPresjeka names section codes 1 and 2 and falls back to the rectangular name for any
 * other code. PovrsinaSipke gives a bar's area in cm² from its diameter in mm and must be
 * correctly rounded.
 */
#include "Primjeri.h"

#include <gtest/gtest.h>

using namespace trabion;

// The three fields set before the call hold non-default values, so each assertion on them proves
// the reset overwrites a field instead of only filling untouched ones.
TEST(Tablice, ZadaniUlazDrziSvePretpostavljeneVrijednosti) {
    TUlaz U;
    U.beffZad = 7;
    U.BrojDonjih = 5;
    U.KlasaCementa = 'R';
    ZadaniUlaz(U);
    EXPECT_EQ(U.Oznaka, "POZ 411");
    EXPECT_EQ(U.Presjek, 1);
    EXPECT_EQ(U.Lsv, 5.0);
    EXPECT_EQ(U.bsup, 30.0);
    EXPECT_EQ(U.bw, 30.0);
    EXPECT_EQ(U.h, 50.0);
    EXPECT_EQ(U.hf, 20.0);
    EXPECT_EQ(U.RazmakL, 300.0);
    EXPECT_EQ(U.RazmakD, 300.0);
    EXPECT_EQ(U.beffZad, 0.0);
    EXPECT_EQ(U.g, 30.0);
    EXPECT_EQ(U.q, 10.0);
    EXPECT_TRUE(U.VlastitaTezina);
    EXPECT_EQ(U.psi2, 0.3);
    EXPECT_EQ(U.RazredBetona, 0);
    EXPECT_EQ(U.fyk, 500.0);
    EXPECT_EQ(U.Es, 200.0);
    EXPECT_EQ(U.gamaC, 1.5);
    EXPECT_EQ(U.gamaS, 1.15);
    EXPECT_EQ(U.alfaCC, 1.0);
    EXPECT_EQ(U.cnom, 25.0);
    EXPECT_EQ(U.dg, 16.0);
    EXPECT_EQ(U.wmax, 0.3);
    EXPECT_EQ(U.ProgibL, 250.0);
    EXPECT_EQ(U.RH, 50.0);
    EXPECT_EQ(U.t0, 28.0);
    EXPECT_EQ(U.KlasaCementa, 'N');
    EXPECT_EQ(U.phiZad, 0.0);
    EXPECT_EQ(U.BrojDonjih, 0);
    EXPECT_EQ(U.BrojGornjih, 0);
}

TEST(Tablice, UpozorenjaSeSpajajuBezPrijelomaNaRubovima) {
    TRez R;
    DodajUpozorenje(R, "a");
    EXPECT_EQ(R.Upozorenja, "- a");
    DodajUpozorenje(R, "b");
    EXPECT_EQ(R.Upozorenja, "- a\r\n- b");
}

TEST(Tablice, NazivPresjeka) {
    EXPECT_EQ(NazivPresjeka(1), "T-presjek");
    EXPECT_EQ(NazivPresjeka(2), "poluT-presjek");
    // The values 0, 3 and the byte maximum 255 all take the fallback name.
    for (int t : {0, 3, 255})
        EXPECT_EQ(NazivPresjeka(uint8_t(t)), "pravokutni presjek") << t;
}

TEST(Tablice, PovrsinaIMasaSipke) {
    EXPECT_NEAR(PovrsinaSipke(12), 1.131, 5e-4);
    EXPECT_NEAR(PovrsinaSipke(28), 6.158, 5e-4);
    EXPECT_DOUBLE_EQ(MasaSipke(8), 0.39488);
    EXPECT_DOUBLE_EQ(MasaSipke(12), 0.88848);
}

// The plain double formula is one ulp off for 14, 22 and 28 mm; the area must be the double
// nearest to π·(d/10)²/4 (values from 200-bit arithmetic).
TEST(Tablice, PovrsinaSipkeJeTocnoZaokruzena) {
    struct Slucaj {
        int d;
        double A;
    };
    for (const Slucaj& s : {Slucaj{14, 1.5393804002589986}, Slucaj{22, 3.80132711084365},
                            Slucaj{28, 6.157521601035994}, Slucaj{12, 1.1309733552923256}})
        EXPECT_EQ(PovrsinaSipke(s.d), s.A) << s.d;
}
