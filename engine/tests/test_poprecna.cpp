// Shear, stirrups and anchorage.
#include "Primjeri.h"

#include "engine/PoprecnaSila.h"
#include "engine/Sidrenje.h"

#include <gtest/gtest.h>

using namespace trabion;
using test::Proracunaj;
using test::Zadani;

TEST(Zaokruzivanje, NaKorakeOdDvaIPolIPet) {
    struct Slucaj {
        double x, dolje25, gore5;
    };
    // 29.9999999999 and 150.0000000001 lie a hair off a step and must land on it in both
    // directions; 32.4 goes down to 30 on the 2.5 grid and up to 35 on the 5 grid.
    for (const Slucaj& s :
         {Slucaj{29.9999999999, 30, 30}, Slucaj{32.4, 30, 35}, Slucaj{150.0000000001, 150, 150},
          Slucaj{151, 150, 155}, Slucaj{7.4, 5, 10}}) {
        EXPECT_EQ(ZaokruziDolje25(s.x), s.dolje25) << s.x;
        EXPECT_EQ(ZaokruziGore5(s.x), s.gore5) << s.x;
    }
}

TEST(PoprecnaSila, PravokutnaGredaSaZonamaUzLezaj) {
    const TRez R = Proracunaj(Zadani([](TUlaz& U) {
        U.Presjek = 0;
        U.Lsv = 6;
        U.g = 40;
        U.q = 25;
    }));
    EXPECT_EQ(R.nDonja, 8);
    EXPECT_EQ(R.fiDonja, 22);
    EXPECT_NEAR(R.d, 43.95, 5e-3);
    EXPECT_EQ(R.cotTheta, 2.5);
    EXPECT_NEAR(R.VEdRed, 247.25, 5e-3);
    EXPECT_NEAR(R.sReq, 17.48, 5e-3);
    EXPECT_EQ(R.fiSpone, 8);
    EXPECT_EQ(R.sLezaj, 15);
    EXPECT_EQ(R.sSredina, 30);
    EXPECT_EQ(R.LZona, 155);
    EXPECT_EQ(R.nSponaZona, 11);
    EXPECT_EQ(R.nSponaSredina, 9);
    EXPECT_EQ(R.nSpona, 31);
    ASSERT_EQ(R.xSpona.size(), 31u);
    // Positions carry an offset of 30. The zone stirrups start 5 past it and step by sLezaj = 15,
    // so 5 + 10·15 = 155 = LZona closes the 11 zone stirrups.
    EXPECT_DOUBLE_EQ(R.xSpona[0], 30 + 5);
    EXPECT_DOUBLE_EQ(R.xSpona[10], 30 + 155);
    // The middle ones step by sSredina = 30 (185 … 275), and the one at 300 sits on midspan off
    // that grid: 4 + 4 + 1 = 9 middle stirrups, and 2·11 + 9 = 31 in all.
    EXPECT_DOUBLE_EQ(R.xSpona[11], 30 + 185);
    EXPECT_DOUBLE_EQ(R.xSpona[14], 30 + 275);
    EXPECT_DOUBLE_EQ(R.xSpona[15], 30 + 300); // midspan
    // Mirrored indices sum to 660, twice the midspan position of 330.
    for (std::size_t i = 0; i < R.xSpona.size(); ++i)
        EXPECT_DOUBLE_EQ(R.xSpona[i] + R.xSpona[30 - i], 660) << i; // symmetric
}

TEST(PoprecnaSila, VrloSirokoRebroTraziNajguceSpone) {
    const TRez R = Proracunaj(Zadani([](TUlaz& U) {
        U.Presjek = 0;
        U.bw = 500;
        U.g = 5;
        U.q = 5;
    }));
    // Light loads leave sReq at 0 and form no support zone, yet the 500 wide web drives the choice
    // to Ø12 at 5, which raises both warnings in this order, joined by CR LF.
    EXPECT_TRUE(R.MinPoprecna);
    EXPECT_EQ(R.fiSpone, 12);
    EXPECT_EQ(R.sSredina, 5);
    EXPECT_EQ(R.sLezaj, 5);
    EXPECT_EQ(R.LZona, 0);
    EXPECT_EQ(R.sReq, 0);
    EXPECT_EQ(R.Upozorenja,
              "- Razmak krakova spona veći je od 0,75d – razmotrite četverorezne spone.\r\n"
              "- Potreban razmak spona manji od 7,5 cm – povećajte presjek ili koristite "
              "višerezne spone.");
}

// Between 20/29 and 1 the strut is chosen to just resist VEd at the face.
TEST(PoprecnaSila, NagibTlacneDijagonaleIzmeduGranica) {
    const TRez R = Proracunaj(Zadani([](TUlaz& U) {
        U.Presjek = 0;
        U.bw = 15;
        U.h = 60;
        U.g = 50;
    }));
    ASSERT_GT(R.cotTheta, 1.0);
    ASSERT_LT(R.cotTheta, 2.5);
    // Equality within a relative 1e-9 shows that VRd,max at the face is made to meet VEdLez
    // exactly.
    EXPECT_NEAR(R.VRdMax, R.VEdLez, 1e-9 * R.VEdLez);
    EXPECT_TRUE(R.PoprecnaOK);
}

TEST(PoprecnaSila, PremalPresjekZaTlacnuDijagonalu) {
    const TRez R = Proracunaj(Zadani([](TUlaz& U) {
        U.Presjek = 0;
        U.bw = 15;
        U.h = 30;
        U.g = 150;
    }));
    // Even at the bound cotTheta = 1 (theta 45°) the strut fails, so the shear check fails with
    // its own warning.
    EXPECT_EQ(R.cotTheta, 1.0);
    EXPECT_NEAR(R.theta, 45, 1e-12);
    EXPECT_FALSE(R.PoprecnaOK);
    EXPECT_NE(R.Upozorenja.find("VEd > VRd,max i za theta = 45°"), std::string::npos);
}

TEST(RasporedSpona, ZonaNikadPrekoSredineRaspona) {
    TUlaz U = Zadani();
    U.Lsv = 2;
    TRez R;
    R.LZona = 100;
    R.sLezaj = 10;
    R.sSredina = 20;
    // Only the layout step runs, on preset spacings and zone length; the 2 m span lets a 100 long
    // zone reach midspan.
    RasporedSpona(U, R);
    EXPECT_EQ(R.nSponaZona, 10); // 5, 15, ..., 95: the stirrup at 100 would be at midspan
    for (double x : R.xSpona)
        EXPECT_GT(x, U.bsup);
}

namespace {

TRez ZaSidrenje() {
    TRez R;
    R.VEd = 155;
    R.VEdLez = 146;
    R.cotTheta = 2.5;
    R.AsDonja = 11.4;
    // fyd in kN/cm²: 500 MPa / 1.15 / 10 ≈ 43.48.
    R.fyd = 500 / 1.15 / 10;
    R.fctm = 2.21;
    R.fiDonja = 22;
    return R;
}

} // namespace

TEST(Sidrenje, SilaIznadNosivostiSipkiSeOgranicava) {
    const TUlaz U = Zadani();
    TRez R = ZaSidrenje();
    // One cm² of bar would be stressed above fyd, so sigmaSd is capped at fyd.
    R.AsDonja = 1;
    Sidrenje(U, R);
    EXPECT_EQ(R.sigmaSd, R.fyd);
}

TEST(Sidrenje, Alfa5IzmeduSedamDesetinaIJedan) {
    TUlaz U = Zadani();
    TRez R = ZaSidrenje();
    R.VEd = 0;
    Sidrenje(U, R);
    // alfa5 is bounded to 0.7 … 1: no shear gives the upper bound, a very high one the lower.
    EXPECT_EQ(R.alfa5, 1.0);
    R = ZaSidrenje();
    R.VEd = 1000; // 11.1 MPa on 30 × 30 cm
    Sidrenje(U, R);
    EXPECT_EQ(R.alfa5, 0.7);
}

TEST(Sidrenje, NajmanjaDuljinaIJednakostProlazi) {
    TUlaz U = Zadani();
    TRez R = ZaSidrenje();
    R.VEdLez = 1;
    Sidrenje(U, R);
    // VEdLez = 1 shrinks the required length, so lbMin = 10·22 mm governs and lbd equals it.
    EXPECT_EQ(R.lbMin, 220);
    EXPECT_EQ(R.lbd, 220);
    U.bsup = 24.5; // 245 − 25 = 220 mm available, exactly lbd
    Sidrenje(U, R);
    EXPECT_EQ(R.lRaspolozivo, 220);
    EXPECT_TRUE(R.SidrenjeOK);
    U.bsup = 24.4;
    R.Upozorenja.clear();
    Sidrenje(U, R);
    // At 24.4 only 219 mm remain, so the check fails; Upozorenja was cleared so that only this
    // call's warning is compared.
    EXPECT_FALSE(R.SidrenjeOK);
    EXPECT_EQ(R.Upozorenja, "- Duljina sidrenja na ležaju nije dovoljna – povećajte širinu ležaja "
                            "ili dodajte vilice za sidrenje na ležaju.");
    EXPECT_TRUE(R.Kuka);
    EXPECT_DOUBLE_EQ(R.hVilice, 45);
}
