/*
 * Checks the drawing primitives against a recording drawer. Each test compares the printed list of
 * recorded calls, the pen state stored with each call, and the state the drawer is left in
 * afterwards.
 */
#include "drawing/Primitivi.h"
#include "drawing/SnimljenaSlika.h"

#include <gtest/gtest.h>

using namespace trabion;

// Halves go to the even neighbour, negatives included: 13.5 -> 14, 14.5 -> 14, 10.5 -> 10, -2.5 ->
// -2. Values that are not halves go to the nearest integer, so -2.6 -> -3.
TEST(Zaokruzi, HalfToEven) {
    EXPECT_EQ(Zaokruzi(13.5), 14);
    EXPECT_EQ(Zaokruzi(14.5), 14);
    EXPECT_EQ(Zaokruzi(15.0), 15);
    EXPECT_EQ(Zaokruzi(10.5), 10);
    EXPECT_EQ(Zaokruzi(-2.5), -2);
    EXPECT_EQ(Zaokruzi(-2.6), -3);
}

TEST(KotaH, Example) {
    TSnimajuciRisac d;
    KotaH(d, 100, 300, 500, "20", 20);
    // The line lies at y 500, with end ticks 7 above and below it and a slash at each end. The
    // text is centred at x (100 + 300) / 2 = 200 and stands above the line at y 486.
    EXPECT_EQ(d.Slika.Ispis(), "Linija 100 500 300 500\n"
                               "Linija 100 493 100 507\n"
                               "Linija 300 493 300 507\n"
                               "Linija 96 504 104 496\n"
                               "Linija 296 504 304 496\n"
                               "Tekst 200 486 p=1 h=20 RGB(0,0,0) \"20\"\n");
    const auto& p = d.Slika.Pozivi;
    // The line itself is grey at width 1 on "KOTE". The slashes are drawn at width 2, and the
    // drawer is left at that width.
    EXPECT_EQ(p[0].Stanje, (TStanjeRisaca{RGB(80, 80, 80), 1, false, false, 0, "KOTE"}));
    EXPECT_EQ(p[3].Stanje.Debljina, 2);
    EXPECT_EQ(p[3].Stanje.Sloj, "KOTE");
    EXPECT_EQ(d.Debljina, 2);
}

TEST(KotaH, EndsInEitherOrder) {
    TSnimajuciRisac a, b;
    KotaH(a, 100, 300, 500, "x", 20);
    // With the ends swapped, the text is still centred at the same x and the same six calls are
    // made.
    KotaH(b, 300, 100, 500, "x", 20);
    EXPECT_EQ(std::get<poziv::Tekst>(a.Slika.Pozivi.back().Oblik).x,
              std::get<poziv::Tekst>(b.Slika.Pozivi.back().Oblik).x);
    EXPECT_EQ(b.Slika.Pozivi.size(), 6u);
}

TEST(KotaV, Example) {
    TSnimajuciRisac d;
    KotaV(d, 50, 100, 301, "60", 20);
    EXPECT_EQ(d.Slika.Ispis(), "Linija 50 100 50 301\n"
                               "Linija 43 100 57 100\n"
                               "Linija 43 301 57 301\n"
                               "Linija 46 104 54 96\n"
                               "Linija 46 305 54 297\n"
                               "Tekst 36 200 p=1 h=20 okomito RGB(0,0,0) \"60\"\n");
}

TEST(OznakaPozicije, Example) {
    TSnimajuciRisac d;
    OznakaPozicije(d, 400, 100, 1, "3{fi}22", 20);
    EXPECT_EQ(d.Slika.Ispis(), "Krug 415 100 15\n"
                               "Tekst 415 100 p=1 h=20 bold RGB(192,0,0) \"1\"\n"
                               "Tekst 436 100 p=0 h=20 RGB(0,0,0) \"3{fi}22\"\n");
    EXPECT_EQ(OpisSaStanjem(d.Slika.Pozivi[0]),
              "Krug 415 100 15 | olovka RGB(192,0,0) 2 ispuna RGB(255,255,255) sloj \"OZNAKE\"");
    EXPECT_FALSE(d.Slika.Pozivi[1].Stanje.Ispuna);
    // The pen stays as the routine left it.
    EXPECT_EQ(d.Boja, RGB(192, 0, 0));
    EXPECT_EQ(d.Debljina, 2);
    EXPECT_EQ(d.Sloj, "OZNAKE");
    EXPECT_FALSE(d.Ispuna);
}

// The radius works out to 0.75 h, rounded half to even: 18 gives 13.5 -> 14, 20 gives 15, and 14
// gives 10.5 -> 10.
TEST(OznakaPozicije, RadiusRoundsHalfToEven) {
    for (auto [h, r] : {std::pair{18, 14}, {20, 15}, {14, 10}}) {
        TSnimajuciRisac d;
        OznakaPozicije(d, 0, 0, 1, "", h);
        EXPECT_EQ(std::get<poziv::Krug>(d.Slika.Pozivi[0].Oblik).r, r) << h;
    }
}
