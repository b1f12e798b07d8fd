/*
 * Checks the base drawer state and its recording. It covers the zeroed start state, the lower
 * limit of 1 on pen width, the colour packing, rectangles and hatching built from basic calls, and
 * how each call stores the pen and fill state in force when it was made. It also checks that
 * replaying a recording into a fresh drawer gives identical calls.
 */
#include "drawing/SnimljenaSlika.h"

#include <gtest/gtest.h>

using namespace trabion;

TEST(TRisac, NewDrawerStartsEmpty) {
    TSnimajuciRisac d;
    EXPECT_EQ(d.Boja, 0u);
    EXPECT_EQ(d.Debljina, 0);
    EXPECT_FALSE(d.Crtkano);
    EXPECT_FALSE(d.Ispuna);
    EXPECT_EQ(d.BojaIspune, 0u);
    EXPECT_EQ(d.Sloj, "");
}

// A width of 0 or -5 is raised to 1, while other pen arguments are stored exactly as given.
TEST(TRisac, PostaviOlovkuKeepsWidthAtLeastOne) {
    TSnimajuciRisac d;
    for (int w : {0, -5, 1}) {
        d.PostaviOlovku(RGB(1, 2, 3), w, "KOTE", true);
        EXPECT_EQ(d.Debljina, 1) << w;
    }
    d.PostaviOlovku(RGB(1, 2, 3), 4, "KOTE", true);
    EXPECT_EQ(d.Debljina, 4);
    EXPECT_EQ(d.Boja, RGB(1, 2, 3));
    EXPECT_EQ(d.Sloj, "KOTE");
    EXPECT_TRUE(d.Crtkano);
    d.PostaviIspunu(true, RGB(9, 8, 7));
    EXPECT_TRUE(d.Ispuna);
    EXPECT_EQ(d.BojaIspune, RGB(9, 8, 7));
}

// Red sits in the low byte and blue in the third, as in a Windows COLORREF: red 192 -> 0x0000C0,
// blue 255 -> 0xFF0000.
TEST(TRisac, ColoursAreColorref) {
    EXPECT_EQ(RGB(192, 0, 0), 0x0000C0u);
    EXPECT_EQ(RGB(0, 0, 255), 0xFF0000u);
}

// The corners go clockwise in screen coordinates from the top left. The fill flag is whatever was
// set when the call was made.
TEST(TRisac, PravokutnikIsOnePolygonInOrder) {
    TSnimajuciRisac d;
    d.Pravokutnik(10, 20, 30, 40);
    ASSERT_EQ(d.Slika.Pozivi.size(), 1u);
    EXPECT_EQ(Opis(d.Slika.Pozivi[0]), "Poligon 10,20 30,20 30,40 10,40");
    EXPECT_FALSE(d.Slika.Pozivi[0].Stanje.Ispuna);
    d.PostaviIspunu(true, RGB(235, 235, 235));
    d.Pravokutnik(10, 20, 30, 40);
    EXPECT_TRUE(d.Slika.Pozivi[1].Stanje.Ispuna);
}

// On a 10 x 10 square with spacing 5, three 45° lines are drawn, each clipped to the square's
// edges.
TEST(TRisac, SrafuraExample) {
    TSnimajuciRisac d;
    d.Srafura(0, 0, 10, 10, 5);
    EXPECT_EQ(d.Slika.Ispis(), "Linija 0 5 5 0\n"
                               "Linija 0 10 10 0\n"
                               "Linija 5 10 10 5\n");
}

TEST(TRisac, SrafuraClipsToTheRectangle) {
    TSnimajuciRisac d;
    d.Srafura(100, 50, 130, 60, 7);
    ASSERT_FALSE(d.Slika.Pozivi.empty());
    for (const TPoziv& p : d.Slika.Pozivi) {
        const auto& l = std::get<poziv::Linija>(p.Oblik);
        for (int x : {l.x1, l.x2})
            EXPECT_TRUE(x >= 100 && x <= 130) << Opis(p);
        for (int y : {l.y1, l.y2})
            EXPECT_TRUE(y >= 50 && y <= 60) << Opis(p);
        EXPECT_EQ(l.x2 - l.x1, l.y1 - l.y2) << "45°, rising to the right: " << Opis(p);
    }
    TSnimajuciRisac nista;
    nista.Srafura(0, 0, 10, 10, 0); // no endless loop
    EXPECT_TRUE(nista.Slika.Pozivi.empty());
}

// Setting the pen or the fill records no call of its own, only the state of later calls. That
// gives 7 calls here, the empty text included.
TEST(TSnimljenaSlika, RecordsStateAndReplaysIdentically) {
    TSnimajuciRisac d(760, 640);
    d.ObrisiPozadinu(760, 640);
    d.PostaviOlovku(RGB(80, 80, 80), 1, "KOTE", true);
    d.Linija(1, 2, 3, 4);
    d.PostaviIspunu(true, RGB(32, 32, 32));
    d.Krug(100, 100, 3);
    d.Polilinija({{1, 1}, {2, 2}});
    d.ZaobljeniPravokutnik(1, 2, 30, 40, 5);
    d.Tekst(5, 6, "{fi}12", 2, 20, true, true, RGB(192, 0, 0));
    d.Tekst(5, 6, "", 0, 20, false, false, 0);
    ASSERT_EQ(d.Slika.Pozivi.size(), 7u);
    EXPECT_EQ(OpisSaStanjem(d.Slika.Pozivi[1]),
              "Linija 1 2 3 4 | olovka RGB(80,80,80) 1 crtkano bez ispune sloj \"KOTE\"");
    EXPECT_EQ(Opis(d.Slika.Pozivi[5]), "Tekst 5 6 p=2 h=20 bold okomito RGB(192,0,0) \"{fi}12\"");

    // Replay rebuilds the same calls, with their states, and leaves the copy in the last recorded
    // pen and fill state.
    TSnimajuciRisac kopija;
    d.Slika.Reproduciraj(kopija);
    EXPECT_EQ(kopija.Slika.Pozivi, d.Slika.Pozivi);
    EXPECT_EQ(kopija.Debljina, 1);
    EXPECT_TRUE(kopija.Ispuna);
}
