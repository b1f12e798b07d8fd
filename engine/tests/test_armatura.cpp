// Bending, bars per row and the choice of the longitudinal bars, on hand-filled records.
#include "Primjeri.h"

#include "engine/Savijanje.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace trabion;
using test::Zadani;

namespace {

// A result record as the driver hands it to the bar choice.
TRez ZaOdabir(double AsReq, int fiMax = 28) {
    TRez R;
    R.fiSpone = 8;
    R.fiMax = fiMax;
    R.AsReq = AsReq;
    return R;
}

} // namespace

TEST(SipkiURedu, RazmakIzPromjeraZrnaIliDvadesetMilimetara) {
    struct Slucaj {
        double bw, cnom, dg;
        int fi, ocekivano;
    };
    // w = bw − 2·cnom/10 − 1.6; s = max(φ, dg + 5, 20)/10
    for (const Slucaj& s : {
             Slucaj{30, 25, 16, 22, 5}, // s = 2.2 (φ): (23.4 + 2.2)/4.4 = 5.8
             Slucaj{30, 25, 16, 12, 7}, // s = 2.1 (dg + 5): (23.4 + 2.1)/3.3 = 7.7
             Slucaj{30, 25, 10, 12, 7}, // s = 2.0 (the 20 mm floor; 1.5 would give 9)
             Slucaj{15, 25, 16, 28, 2}, // (8.4 + 2.8)/5.6 = 2 up to rounding: the 1e-9 keeps it 2
             Slucaj{15, 30, 16, 28, 1},
             Slucaj{15, 80, 16, 12, -1},
         }) {
        TUlaz U = Zadani();
        U.bw = s.bw;
        U.cnom = s.cnom;
        U.dg = s.dg;
        TRez R;
        R.fiSpone = 8;
        EXPECT_EQ(SipkiURedu(U, R, s.fi), s.ocekivano) << s.bw << " " << s.cnom << " " << s.fi;
    }
}

TEST(OdaberiDonju, ZadanaGredaUzimaTriSipkeDvadesetDva) {
    const TUlaz U = Zadani();
    TRez R = ZaOdabir(10.57);
    OdaberiDonju(U, R);
    EXPECT_EQ(R.nDonja, 3);
    EXPECT_EQ(R.fiDonja, 22);
    EXPECT_EQ(R.nRed1, 3);
    EXPECT_EQ(R.nRed2, 0);
    EXPECT_FALSE(R.DonjaNeStane);
}

// The automatic choice never leaves a lone bar in the second row.
TEST(OdaberiDonju, AutomatskiNikadJednaSipkaUDrugomRedu) {
    TUlaz U = Zadani();
    U.bw = 25;
    int dvaReda = 0;
    for (double AsReq = 1; AsReq < 40; AsReq += 0.05) {
        TRez R = ZaOdabir(AsReq);
        OdaberiDonju(U, R);
        ASSERT_NE(R.nRed2, 1) << AsReq;
        EXPECT_EQ(R.nDonja, R.nRed1 + R.nRed2);
        dvaReda += R.nRed2 > 0;
    }
    EXPECT_GT(dvaReda, 0);
}

// Five 14 mm bars fit in a row of a 25 cm web: a given count of six stays 5 + 1.
TEST(OdaberiDonju, ZadaniBrojZadrzavaJednuSipkuUDrugomRedu) {
    TUlaz U = Zadani();
    U.bw = 25;
    U.BrojDonjih = 6;
    TRez R = ZaOdabir(6 * PovrsinaSipke(14) - 0.01);
    OdaberiDonju(U, R);
    EXPECT_EQ(R.fiDonja, 14);
    EXPECT_EQ(R.nDonja, 6);
    EXPECT_EQ(R.nRed1, 5);
    EXPECT_EQ(R.nRed2, 1);
}

// Equal weights keep the smaller diameter.
TEST(OdaberiDonju, JednakaTezinaZadrzavaManjiPromjer) {
    const TUlaz U = Zadani();
    TRez R = ZaOdabir(2 * PovrsinaSipke(14)); // 2 Ø14 exactly, the smallest weight
    OdaberiDonju(U, R);
    EXPECT_EQ(R.fiDonja, 14);
    EXPECT_EQ(R.nDonja, 2);
}

TEST(OdaberiDonju, ZadaniBrojKojiNijeDovoljan) {
    TUlaz U = Zadani();
    U.BrojDonjih = 2;
    TRez R = ZaOdabir(100);
    OdaberiDonju(U, R);
    EXPECT_TRUE(R.DonjaNeStane);
    EXPECT_EQ(R.fiDonja, 28);
    EXPECT_EQ(R.nDonja, 2);
    EXPECT_EQ(R.Upozorenja, "- Zadani broj šipki donje armature (2) nije dovoljan ni s najvećim "
                            "promjerom koji stane – povećajte broj šipki ili stavite 0.");
}

TEST(OdaberiDonju, RebroPreuskoZaIjednuSipku) {
    TUlaz U = Zadani();
    U.bw = 15;
    U.cnom = 80;
    TRez R = ZaOdabir(5, 25);
    OdaberiDonju(U, R);
    EXPECT_TRUE(R.DonjaNeStane);
    EXPECT_EQ(R.fiDonja, 25);
    EXPECT_EQ(R.nDonja, 4);
    EXPECT_EQ(R.nRed1, 2);
    EXPECT_EQ(R.nRed2, 2);
    EXPECT_EQ(R.Upozorenja, "- Donja armatura ne stane u širinu rebra – povećajte presjek!");
}

// The last fallback asks for at most two full rows; a count already below that is unchanged.
TEST(OdaberiDonju, ZadnjaPricuvaOgranicenaNaDvaReda) {
    TUlaz U = Zadani();
    U.bw = 15;
    U.cnom = 30; // one 28 mm bar per row
    TRez R = ZaOdabir(3 * PovrsinaSipke(28) - 0.01, 28);
    OdaberiDonju(U, R);
    EXPECT_TRUE(R.DonjaNeStane);
    EXPECT_EQ(R.nDonja, 4); // max(4; 3) within max(4; 2·1)
    R = ZaOdabir(1000, 28);
    OdaberiDonju(U, R);
    EXPECT_EQ(R.nDonja, 4); // 163 bars asked, two rows of one hold at most max(4; 2)
    EXPECT_EQ(R.nRed1, 2);
    EXPECT_EQ(R.nRed2, 2);
    EXPECT_DOUBLE_EQ(R.AsDonja, 4 * PovrsinaSipke(28));
}

// The bars per row follow the rib, the cover, the aggregate and the stirrup of each call, also
// right after a call with other ones. Six Ø12 in a 21.3 cm rib, cover 25, aggregate 16, Ø8
// stirrups: w = 14.7, (14.7 + 2.1)/3.3 = 5.09, so 5 + 1.
TEST(OdaberiDonju, RedSlijediSvakiUlazRedaIzaDrugogPoziva) {
    struct Slucaj {
        const char* naziv;
        void (*izmjena)(TUlaz&, TRez&);
        int uRedu;
    };
    for (const Slucaj& s : {
             Slucaj{"rebro 18", [](TUlaz&U, TRez&) { U.bw = 18; }, 4},      // 13.5/3.3 = 4.09
             Slucaj{"sloj 40", [](TUlaz&U, TRez&) { U.cnom = 40; }, 4},     // 13.8/3.3 = 4.18
             Slucaj{"zrno 30", [](TUlaz&U, TRez&) { U.dg = 30; }, 3},       // 18.2/4.7 = 3.87
             Slucaj{"spona 12", [](TUlaz&, TRez&R) { R.fiSpone = 12; }, 4}, // 16.0/3.3 = 4.85
         }) {
        TUlaz U = Zadani();
        U.bw = 21.3;
        U.cnom = 25;
        U.dg = 16;
        U.BrojDonjih = 6;
        TRez R = ZaOdabir(1, 12);
        OdaberiDonju(U, R);
        EXPECT_EQ(R.nRed1, 5) << s.naziv;
        EXPECT_EQ(R.nRed2, 1) << s.naziv;
        R = ZaOdabir(1, 12);
        s.izmjena(U, R);
        OdaberiDonju(U, R);
        EXPECT_EQ(R.nRed1, s.uRedu) << s.naziv;
        EXPECT_EQ(R.nRed2, 6 - s.uRedu) << s.naziv;
    }
}

TEST(OdaberiGornju, NajmanjaPovrsinaUJednomRedu) {
    const TUlaz U = Zadani();
    TRez R;
    R.fiSpone = 8;
    R.As2Req = 2 * PovrsinaSipke(12);
    OdaberiGornju(U, R);
    EXPECT_EQ(R.nGornja, 2);
    EXPECT_EQ(R.fiGornja, 12);
    EXPECT_FALSE(R.GornjaNeStane);
}

TEST(OdaberiGornju, ZadnjaPricuvaOgranicenaNaJedanRed) {
    TUlaz U = Zadani();
    TRez R;
    R.fiSpone = 8;
    R.As2Req = 1e6;
    OdaberiGornju(U, R);
    EXPECT_TRUE(R.GornjaNeStane);
    EXPECT_EQ(R.fiGornja, 28);
    EXPECT_EQ(R.nGornja, SipkiURedu(U, R, 28));
    EXPECT_DOUBLE_EQ(R.AsGornja, R.nGornja * PovrsinaSipke(28));
    EXPECT_EQ(R.Upozorenja, "- Gornja armatura ne stane u jedan red – povećajte presjek!");

    U.BrojGornjih = 3;
    R = TRez{};
    R.fiSpone = 8;
    R.As2Req = 1e6;
    OdaberiGornju(U, R);
    EXPECT_EQ(R.nGornja, 3);
    EXPECT_EQ(R.fiGornja, 28);
    EXPECT_EQ(R.Upozorenja, "- Zadani broj šipki gornje armature (3) nije dovoljan – povećajte "
                            "broj šipki ili stavite 0.");
}

namespace {

TRez ZaSavijanje(double MEd, double b, double hfRac) {
    TRez R;
    R.MEd = MEd;
    R.b = b;
    R.hfRac = hfRac;
    R.d = 45;
    R.d2 = 4;
    R.fcd = 20.0 / 1.5 / 10;
    R.fyd = 500 / 1.15 / 10;
    return R;
}

} // namespace

TEST(Savijanje, GranicaJednostrukeArmature) {
    TUlaz U = Zadani();
    U.Presjek = 0;
    const double bd2fcd = 45.0 * 45.0 * 30.0 * (20.0 / 1.5 / 10);
    TRez R = ZaSavijanje(0.2952 * bd2fcd / 100 * (1 - 1e-12), 30, 0);
    Savijanje(U, R);
    EXPECT_FALSE(R.Dvostruko);
    R = ZaSavijanje(0.2952 * bd2fcd / 100 * (1 + 1e-9), 30, 0);
    Savijanje(U, R);
    EXPECT_TRUE(R.Dvostruko);
    EXPECT_DOUBLE_EQ(R.x, 0.45 * 45);
    EXPECT_GT(R.As2Tlak, 0);
    EXPECT_DOUBLE_EQ(R.As1, (0.36 * 30 * 45 * R.fcd + R.As2Tlak * R.sigmaS2) / R.fyd);
}

TEST(Savijanje, TPresjekSBlokomIspodPloce) {
    const TUlaz U = Zadani();          // T, bw 30
    TRez R = ZaSavijanje(500, 100, 8); // block 0.8x ≈ 9.3 cm > 8 cm
    Savijanje(U, R);
    EXPECT_FALSE(R.BlokUPloci);
    EXPECT_DOUBLE_EQ(R.Ff, 70 * 8 * R.fcd);
    EXPECT_DOUBLE_EQ(R.Mf, R.Ff * (45 - 4));
    EXPECT_DOUBLE_EQ(R.As1, (R.omega * 30 * 45 * R.fcd + R.Ff) / R.fyd);
}

// Top bars at or below the neutral axis at the limit depth carry a token stress only.
TEST(Savijanje, GornjaIspodNeutralneOsi) {
    TUlaz U = Zadani();
    U.Presjek = 0;
    TRez R = ZaSavijanje(2000, 30, 0);
    R.d = 20;
    R.d2 = 10;
    Savijanje(U, R);
    ASSERT_TRUE(R.Dvostruko);
    EXPECT_EQ(R.sigmaS2, 0.001);
}

TEST(LezajniMoment, PetnaestPostoMomentaUPolju) {
    const TUlaz U = Zadani();
    TRez R;
    R.MEd = 200;
    R.dGor = 46;
    R.fcd = 20.0 / 1.5 / 10;
    R.fyd = 500 / 1.15 / 10;
    LezajniMoment(U, R);
    EXPECT_DOUBLE_EQ(R.MEdS, 30);
    EXPECT_DOUBLE_EQ(R.muS, 3000 / (46.0 * 46.0 * 30 * R.fcd));
    EXPECT_DOUBLE_EQ(R.AsLezaj, R.omegaS * 30 * 46 * R.fcd / R.fyd);
}
