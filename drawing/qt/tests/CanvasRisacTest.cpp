/*
 * Tests TQtMjerenjeTeksta's widths and advances, and TCanvasRisac's drawing, by painting on white
 * QImages and checking exact pixels or the bounding box of the ink. Nacrtaj paints one drawing
 * through a TCanvasRisac on a 400 x 400 white image. Tinta finds the box of every non-white pixel.
 * Antialiasing is off unless asked for, so edges keep the exact pen and fill colours that the
 * pixel comparisons expect.
 */
#include "drawing/qt/CanvasRisac.h"

#include "drawing/Presjek.h"
#include "drawing/SnimljenaSlika.h"
#include "markup/Tekst.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <numeric>

using namespace trabion;

namespace {

// Bounding box of the non-white pixels.
struct TOkvir {
    // With x1 and y1 huge and x2 and y2 at -1, the first inked pixel sets all four. An image
    // without ink keeps x2 at -1, which Prazan reads.
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
    bool Prazan() const { return x2 < 0; }
};

TOkvir Tinta(const QImage& img) {
    TOkvir o;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                o.x1 = std::min(o.x1, x);
                o.y1 = std::min(o.y1, y);
                o.x2 = std::max(o.x2, x);
                o.y2 = std::max(o.y2, y);
            }
    return o;
}

// Draws through a TCanvasRisac onto a white image; `ublazeno` turns on antialiasing.
template <class F> QImage Nacrtaj(F&& crtanje, bool ublazeno = false, int w = 400, int h = 400) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, ublazeno);
    p.setRenderHint(QPainter::TextAntialiasing, ublazeno);
    TCanvasRisac d(p);
    crtanje(d);
    p.end();
    return img;
}

} // namespace

TEST(TQtMjerenjeTeksta, ArialAtPixelHeight) {
    TQtMjerenjeTeksta m;
    // The second argument is the text size. Later checks require that bold is not narrower (within
    // 0.01) and that twice the size gives about twice the width.
    const TMjeraTeksta a = m.Izmjeri(u"Ø12", 20, false);
    // Liberation Sans: ascent + descent about 1.15 em.
    EXPECT_NEAR(a.Visina, 23, 1.5);
    EXPECT_GT(a.Sirina, 25);
    EXPECT_LT(a.Sirina, 40);
    EXPECT_GT(m.Izmjeri(u"Ø12", 20, true).Sirina, a.Sirina - 0.01);
    EXPECT_NEAR(m.Izmjeri(u"Ø12", 40, false).Sirina, 2 * a.Sirina, 1.0);
    // Pomaci gives one advance per UTF-16 unit, and together they add up to the measured width.
    const std::vector<double> pomaci = m.Pomaci(u"Ø12", 20, false);
    ASSERT_EQ(pomaci.size(), 3u);
    EXPECT_NEAR(std::accumulate(pomaci.begin(), pomaci.end(), 0.0), a.Sirina, 1e-6);
    const std::u16string par = u"a\U0001D400b";
    // U+1D400 takes two units, so three characters give four advances. The low surrogate at index
    // 2 gets 0.
    const std::vector<double> p2 = m.Pomaci(par, 20, false);
    ASSERT_EQ(p2.size(), 4u);
    EXPECT_EQ(p2[2], 0.0);
    EXPECT_EQ(m.Izmjeri(u"", 20, false).Sirina, 0.0);
}

// Every advance is the growth of the measured width of the text up to that character, as the
// EMF spacing array needs it, also far beyond the first characters of a long text and in scripts
// whose shapes depend on their neighbours.
TEST(TQtMjerenjeTeksta, PomaciSuRastSirinePocetkaTeksta) {
    const TQtMjerenjeTeksta m;
    for (const std::u16string& komad :
         {std::u16string(u"POZ 411 fi ffl šifra Ø8/17.5 – 30 čćžđ "),
          std::u16string(u"e\u0301a\u0308 x\U0001D400y \U0001F600 "),
          std::u16string(u"\u0645\u0631\u062D\u0628\u0627 \u0644\u0627 "),
          std::u16string(u"\u0928\u092E\u0938\u094D\u0924\u0947 ")}) {
        std::u16string tekst;
        // Each sample is repeated until the text holds at least 150 units. This tests advances far
        // past its start, across ligatures, combining marks, Arabic joining and Devanagari
        // conjuncts.
        while (tekst.size() < 150)
            tekst += komad;
        for (const bool podebljano : {false, true}) {
            const std::vector<double> pomaci = m.Pomaci(tekst, 40, podebljano);
            ASSERT_EQ(pomaci.size(), tekst.size());
            double prije = 0;
            for (std::size_t i = 0; i < tekst.size();) {
                // A high surrogate (D800 to DBFF) starts a pair. The prefix is measured with both
                // units, and the second unit's advance must be 0.
                const bool par = tekst[i] >= 0xD800 && tekst[i] <= 0xDBFF;
                const std::size_t n = i + (par ? 2 : 1);
                const double sirina = m.Izmjeri(tekst.substr(0, n), 40, podebljano).Sirina;
                // The comparison is exact, not approximate: each advance must equal the difference
                // between the widths of two prefixes.
                ASSERT_EQ(pomaci[i], sirina - prije) << "character " << i;
                if (par) {
                    ASSERT_EQ(pomaci[i + 1], 0.0);
                }
                prije = sirina;
                i = n;
            }
        }
    }
}

TEST(TCanvasRisac, KrugIsTwoRPlusOneAcross) {
    const QImage img = Nacrtaj([](TRisac& d) {
        d.PostaviOlovku(RGB(0, 0, 0), 1, "", false);
        // A pen of width 1 and radius 3 at 100 ink pixels 97 to 103, which is 7 = 2 * 3 + 1
        // across.
        d.Krug(100, 100, 3);
    });
    const TOkvir o = Tinta(img);
    EXPECT_EQ(o.x1, 97);
    EXPECT_EQ(o.x2, 103);
    EXPECT_EQ(o.y1, 97);
    EXPECT_EQ(o.y2, 103);
}

TEST(TCanvasRisac, FilledAndHollowShapes) {
    const QImage img = Nacrtaj([](TRisac& d) {
        d.PostaviOlovku(RGB(0, 0, 0), 1, "", false);
        d.PostaviIspunu(true, RGB(235, 235, 235));
        d.Pravokutnik(10, 10, 60, 60);
        d.Krug(150, 35, 20);
        d.ZaobljeniPravokutnik(200, 10, 260, 60, 8); // never filled
        d.PostaviIspunu(false, RGB(255, 255, 255));
        d.Pravokutnik(300, 10, 360, 60);
    });
    // The filled rectangle and circle show the fill colour inside. The rounded rectangle and the
    // rectangle drawn after filling is turned off stay white, while their outlines at x = 10 and x
    // = 200 are black.
    EXPECT_EQ(img.pixel(35, 35), qRgb(235, 235, 235));
    EXPECT_EQ(img.pixel(150, 35), qRgb(235, 235, 235));
    EXPECT_EQ(img.pixel(230, 35), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(330, 35), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(10, 35), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(200, 35), qRgb(0, 0, 0));
    // A rounded corner: the corner pixel stays white, the arc is inside it.
    EXPECT_EQ(img.pixel(200, 10), qRgb(255, 255, 255));
}

TEST(TCanvasRisac, PenColourWidthAndDash) {
    const QImage img = Nacrtaj([](TRisac& d) {
        d.PostaviOlovku(RGB(192, 0, 0), 5, "", false);
        d.Linija(10, 50, 390, 50);
        d.PostaviOlovku(RGB(80, 80, 80), 1, "", true);
        d.Linija(10, 100, 390, 100);
    });
    // A 5-wide pen centred on y = 50 covers 48 to 52, and 45 stays white.
    EXPECT_EQ(img.pixel(200, 50), qRgb(192, 0, 0));
    EXPECT_EQ(img.pixel(200, 48), qRgb(192, 0, 0));
    EXPECT_EQ(img.pixel(200, 52), qRgb(192, 0, 0));
    EXPECT_EQ(img.pixel(200, 45), qRgb(255, 255, 255));
    int crtice = 0, praznine = 0;
    // Along the dashed line from 10 to 390, more than 200 of the 380 pixels must be pen grey and
    // more than 50 must be gaps.
    for (int x = 10; x < 390; ++x)
        (img.pixel(x, 100) == qRgb(80, 80, 80) ? crtice : praznine)++;
    EXPECT_GT(crtice, 200);
    EXPECT_GT(praznine, 50);
}

TEST(TCanvasRisac, TextAnchoring) {
    // Left: starts at x; right: ends at x (give or take the glyphs' side bearings).
    const QImage lijevo =
        Nacrtaj([](TRisac& d) { d.Tekst(100, 200, "HHH", 0, 40, false, false, 0); });
    const TOkvir l = Tinta(lijevo);
    EXPECT_GE(l.x1, 100);
    EXPECT_LE(l.x1, 105);
    const QImage desno =
        Nacrtaj([](TRisac& d) { d.Tekst(300, 200, "HHH", 2, 40, false, false, 0); });
    const TOkvir r = Tinta(desno);
    EXPECT_LE(r.x2, 300);
    EXPECT_GE(r.x2, 295);
    // The same text anchored left and right must have the same ink width.
    EXPECT_EQ(r.x2 - r.x1, l.x2 - l.x1);
    // Centred on y vertically: the capitals sit around y (their box holds the descent too).
    EXPECT_LT(l.y1, 200);
    EXPECT_GT(l.y2, 190);
    const QImage sredina =
        Nacrtaj([](TRisac& d) { d.Tekst(200, 200, "HHH", 1, 40, true, false, 0); });
    const TOkvir c = Tinta(sredina);
    // The third call, with alignment 1, must centre the ink on x within 3 pixels.
    EXPECT_NEAR((c.x1 + c.x2) / 2.0, 200, 3);
}

TEST(TCanvasRisac, VerticalTextIsCentredWhateverTheAlignment) {
    // Every alignment gives the same ink: taller than twice its width and centred on y = 200
    // within 3 pixels.
    for (int poravnanje : {0, 1, 2}) {
        const QImage img = Nacrtaj([&](TRisac& d) {
            d.Tekst(200, 200, "HHHHHH", poravnanje, 30, false, true, RGB(192, 0, 0));
        });
        const TOkvir o = Tinta(img);
        ASSERT_FALSE(o.Prazan());
        EXPECT_GT(o.y2 - o.y1, 2 * (o.x2 - o.x1)) << "runs upright";
        EXPECT_NEAR((o.y1 + o.y2) / 2.0, 200, 3) << poravnanje;
        // The capitals' box is the upper part of the line box: it lies left of the middle.
        EXPECT_LT(o.x1, 200);
        EXPECT_GT(o.x2, 190);
    }
    // Reading upward: the first letter is at the bottom.
    const QImage lt =
        Nacrtaj([](TRisac& d) { d.Tekst(200, 200, "L........", 0, 30, false, true, 0); });
    const TOkvir o = Tinta(lt);
    int dno = 0, vrh = 0;
    for (int y = o.y1; y <= o.y2; ++y)
        for (int x = o.x1; x <= o.x2; ++x)
            if (lt.pixel(x, y) != qRgb(255, 255, 255))
                (y > (o.y1 + o.y2) / 2 ? dno : vrh)++;
    EXPECT_GT(dno, vrh);
}

TEST(TCanvasRisac, EmptyTextDrawsNothingAndTokensAreSymbols) {
    EXPECT_TRUE(
        Tinta(Nacrtaj([](TRisac& d) { d.Tekst(10, 10, "", 0, 20, false, false, 0); })).Prazan());
    // '{fi}12' draws the same pixels as the real Ø12.
    const QImage a = Nacrtaj([](TRisac& d) { d.Tekst(50, 50, "{fi}12", 0, 30, false, false, 0); });
    const QImage b = Nacrtaj([](TRisac& d) { d.Tekst(50, 50, "Ø12", 0, 30, false, false, 0); });
    // The {fi} token must give an image identical to the one with Ø. With the case changed, {Fi}
    // must not.
    EXPECT_EQ(a, b);
    const QImage c = Nacrtaj([](TRisac& d) { d.Tekst(50, 50, "{Fi}12", 0, 30, false, false, 0); });
    EXPECT_NE(a, c);
}

TEST(TCanvasRisac, ObrisiPozadinuIsWhiteWithoutOutline) {
    QImage img(50, 50, QImage::Format_RGB32);
    // The black start shows which pixels the call paints.
    img.fill(Qt::black);
    QPainter p(&img);
    TCanvasRisac d(p);
    d.PostaviOlovku(RGB(192, 0, 0), 3, "", false);
    d.ObrisiPozadinu(30, 30);
    p.end();
    // The cleared area runs from the origin through (30, 30) in white. (32, 32) stays black, so
    // the red 3-wide pen draws no outline around it.
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(30, 30), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(32, 32), qRgb(0, 0, 0));
}
