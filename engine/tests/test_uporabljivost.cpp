// Creep, shrinkage, transformed sections and the serviceability checks.
#include "Primjeri.h"

#include "engine/Uporabljivost.h"

#include <gtest/gtest.h>

using namespace trabion;
using test::Proracunaj;
using test::Zadani;

TEST(PuzanjeSkupljanje, ZadanaGreda) {
    const TRez R = Proracunaj(Zadani());
    // Each tolerance is half a unit in the last digit shown, so the expected values are rounded
    // figures for the default beam.
    EXPECT_NEAR(R.h0, 195.93, 5e-3);
    EXPECT_NEAR(R.phiRH, 1.8609, 5e-5);
    EXPECT_NEAR(R.betaFcm, 3.1749, 5e-5);
    EXPECT_NEAR(R.betaT0, 0.4884, 5e-5);
    EXPECT_NEAR(R.kh, 0.8561, 5e-5);
    EXPECT_DOUBLE_EQ(R.betaRH, 1.35625);
    EXPECT_NEAR(R.epsCs, 4.905e-4, 5e-8);
    EXPECT_NEAR(R.EcEff, 7.711, 5e-4);
    EXPECT_NEAR(R.alfaE, 6.675, 5e-4);
    EXPECT_NEAR(R.alfaEEff, 25.94, 5e-3);
    EXPECT_EQ(R.t0Kor, 28); // cement 'N': α = 0
}

TEST(PuzanjeSkupljanje, ZadaniKoeficijentPuzanja) {
    // A given creep coefficient replaces phi, but phi0 is still computed from the section and
    // concrete.
    const TRez R = Proracunaj(Zadani([](TUlaz& U) { U.phiZad = 2.0; }));
    EXPECT_EQ(R.phi, 2.0);
    EXPECT_NEAR(R.phi0, 2.886, 5e-4);
}

TEST(PuzanjeSkupljanje, KlasaCementaBezObziraNaVelicinuSlova) {
    auto t0Kor = [](char klasa) {
        TUlaz U = Zadani();
        U.KlasaCementa = klasa;
        // With t0 = 7, the letter R must raise the corrected age, S lower it, and N or an unknown
        // letter leave it at 7.
        U.t0 = 7;
        TRez R = Proracunaj(U);
        return R.t0Kor;
    };
    EXPECT_EQ(t0Kor('r'), t0Kor('R'));
    EXPECT_GT(t0Kor('R'), 7);
    EXPECT_LT(t0Kor('S'), 7);
    EXPECT_EQ(t0Kor('x'), 7);
    EXPECT_EQ(t0Kor('N'), 7);
}

TEST(PuzanjeSkupljanje, KhPoPojasevima) {
    struct Slucaj {
        double h0, kh;
    };
    // h0 = 2·Ac/u·10 with Ac = bw·h, u = 2(bw + h) for a rectangle
    for (const Slucaj& s : {Slucaj{200, 0.85}, Slucaj{100, 1.0}, Slucaj{300, 0.75},
                            Slucaj{500, 0.70}, Slucaj{150, 0.925}, Slucaj{400, 0.725}}) {
        TUlaz U = Zadani();
        TRez R;
        // With u = 100, Ac = h0/20·100 makes 2·Ac/u·10 equal h0. For example, h0 = 200 gives Ac =
        // 1000 and 2·1000/100·10 = 200.
        R.Ac = s.h0 / 20.0 * 100.0;
        R.u = 100;
        R.fcm = 28;
        R.fck = 20;
        // The bare TRez carries only Ac, u, fcm and fck. The 150 and 400 cases check that kh is
        // linear between the band ends, e.g. 0.925 halfway between 1.0 and 0.85.
        PuzanjeSkupljanje(U, R);
        EXPECT_DOUBLE_EQ(R.h0, s.h0);
        EXPECT_NEAR(R.kh, s.kh, 1e-12) << s.h0;
    }
}

TEST(Presjeci, ZadanaGreda) {
    const TRez R = Proracunaj(Zadani());
    EXPECT_NEAR(R.SekI.A, 4897.6, 0.05);
    EXPECT_NEAR(R.SekI.yc, 15.05, 5e-3);
    EXPECT_NEAR(R.SekI.I, 718337, 1);
    EXPECT_NEAR(R.SekII.x, 5.558, 5e-4);
    EXPECT_NEAR(R.SekII.I, 133305, 1);
    EXPECT_NEAR(R.SekIIEff.x, 10.166, 5e-4);
    EXPECT_NEAR(R.SekIIEff.I, 442250, 1);
}

// With hf = 0 the T formulas are those of a rectangle of width bw.
TEST(Presjeci, PravokutnikKaoTSNultomPlocom) {
    // The first argument is the flange width. With hf = 0 its value of 80 must not matter. In the
    // second call it equals bw = 30, so the 12 for hf cannot matter either.
    const TNeraspucan t = NeraspucaniPresjek(80, 30, 50, 0, 10, 45, 2, 4, 7);
    const TNeraspucan p = NeraspucaniPresjek(30, 30, 50, 12, 10, 45, 2, 4, 7);
    EXPECT_DOUBLE_EQ(t.A, p.A);
    EXPECT_DOUBLE_EQ(t.yc, p.yc);
    EXPECT_DOUBLE_EQ(t.I, p.I);
    const TRaspucan rt = RaspucaniPresjek(80, 30, 0, 10, 45, 2, 4, 7);
    const TRaspucan rp = RaspucaniPresjek(30, 30, 12, 10, 45, 2, 4, 7);
    EXPECT_NEAR(rt.x, rp.x, 1e-12);
    EXPECT_NEAR(rt.I, rp.I, 1e-6);
    // equilibrium of the cracked section: Sc = αe·As1·(d − x) − α'·As2·(x − d2)
    const double x = rp.x;
    // The compression bars are counted with 6, one less than αe = 7. The concrete's moment about
    // the neutral axis must balance both steel terms.
    EXPECT_NEAR(30 * x * x / 2, 7 * 10 * (45 - x) - 6 * 2 * (x - 4), 1e-9);
}

TEST(ProvjereGSU, ZadanaGreda) {
    const TRez R = Proracunaj(Zadani());
    EXPECT_TRUE(R.Raspucan);
    EXPECT_NEAR(R.sigmaC, 6.18, 5e-3);
    EXPECT_NEAR(R.sigmaCqp, 2.85, 5e-3);
    EXPECT_NEAR(R.sigmaSqp, 257.2, 0.05);
    EXPECT_DOUBLE_EQ(R.hcef, 2.5 * 4.4);
    EXPECT_NEAR(R.rhoPEff, 0.03456, 5e-6);
    EXPECT_EQ(R.c, 33);
    EXPECT_NEAR(R.sSipki, 106, 1e-9);
    EXPECT_NEAR(R.srMax, 220.4, 0.05);
    EXPECT_NEAR(R.epsSmCm, 0.001129, 5e-7);
    EXPECT_NEAR(R.zeta, 0.9326, 5e-5);
    EXPECT_NEAR(R.rTot, 4.577e-5, 5e-9);
}

// An uncracked beam: no crack width, uncracked curvatures, yet cracked-section stresses.
TEST(ProvjereGSU, NeraspucanaGreda) {
    const TRez R = Proracunaj(Zadani([](TUlaz& U) {
        U.g = 2;
        U.q = 1;
        U.VlastitaTezina = false;
    }));
    ASSERT_FALSE(R.Raspucan);
    EXPECT_EQ(R.wk, 0);
    EXPECT_EQ(R.srMax, 0);
    EXPECT_EQ(R.zeta, 0);
    EXPECT_DOUBLE_EQ(R.rTot, R.rI + R.rCsI);
    // Even uncracked, sigmaC comes from the cracked section SekII as Mk·x/I. The factors 100 and
    // 10 are unit conversions.
    EXPECT_DOUBLE_EQ(R.sigmaC, 100 * R.Mk * R.SekII.x / R.SekII.I * 10);
    EXPECT_TRUE(R.PukotineOK);
}

// A single bar in the lowest row has no spacing and always the 3.4c formula; a wide spacing
// switches to 1.3(h − x).
TEST(ProvjereGSU, RazmakSipkiOdabireFormuluZaRazmakPukotina) {
    TUlaz U = Zadani();
    U.Presjek = 0;
    TRez R = Proracunaj(U);
    // Only ProvjereGSU is rerun on the finished result, so every other field of R stays from the
    // full calculation.
    R.nRed1 = 1;
    ProvjereGSU(U, R);
    EXPECT_EQ(R.sSipki, 0);
    EXPECT_DOUBLE_EQ(R.srMax, 3.4 * R.c + 0.17 * R.fiDonja / R.rhoPEff);

    // Widening to bw = 40 with two bars pushes the spacing above 5(c + φ/2). srMax then switches
    // to 1.3(h − x), converted to mm by the factor 10.
    U.bw = 40;
    R.nRed1 = 2;
    ProvjereGSU(U, R);
    ASSERT_TRUE(R.Raspucan);
    ASSERT_GT(R.sSipki, 5 * (R.c + R.fiDonja / 2.0));
    EXPECT_DOUBLE_EQ(R.srMax, 1.3 * (U.h - R.SekIIEff.x) * 10);
}

TEST(ProvjereGSU, JednakostGranicaProlazi) {
    TUlaz U = Zadani();
    TRez R = Proracunaj(U);
    // Both limits are set to exactly the computed values, which checks that equality passes.
    // ProgibL = 100·Leff/Progib makes the allowed deflection equal Progib.
    U.wmax = R.wk;
    U.ProgibL = 100 * R.Leff / R.Progib;
    ProvjereGSU(U, R);
    EXPECT_TRUE(R.PukotineOK);
    EXPECT_EQ(R.ProgibDop, R.Progib);
    EXPECT_TRUE(R.ProgibOK);
}
