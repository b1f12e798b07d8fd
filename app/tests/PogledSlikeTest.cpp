// Zooming and panning a drawing page: the view arithmetic and the page's mouse and keys.
#include "app/SlikaStranice.h"
#include "drawing/Presjek.h"
#include "drawing/qt/Slike.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace trabion {
namespace {

const QSize Okvir(780, 660); // shows the 760 x 640 section at scale 1 from (10, 10)
constexpr int W = 760;
constexpr int H = 640;

// The picture's point (in its units) shown at widget point t.
QPointF TockaSlike(const TPogledSlike& v, QPointF t) {
    const QRectF r = *PravokutnikPogleda(v, Okvir, W, H);
    return {(t.x() - r.left()) * W / r.width(), (t.y() - r.top()) * H / r.height()};
}

TEST(PogledSlike, TheDefaultViewIsTheWholePicture) {
    for (const QSize okvir : {QSize(780, 660), QSize(1580, 660), QSize(401, 777)})
        EXPECT_EQ(PravokutnikPogleda({}, okvir, W, H),
                  PravokutnikSlike(okvir.width(), okvir.height(), W, H));
    EXPECT_FALSE(PravokutnikPogleda({}, QSize(15, 500), W, H));
}

TEST(PogledSlike, ZoomKeepsThePointUnderTheCursor) {
    const struct {
        QPointF tocka;
        double faktor;
    } slucajevi[] = {{{200, 150}, 2}, {{700, 600}, 1.25}, {{390, 330}, 3}, {{10, 10}, 4}};
    for (const auto& s : slucajevi) {
        const TPogledSlike v = Zumiraj({}, s.tocka, s.faktor, Okvir, W, H);
        EXPECT_DOUBLE_EQ(v.Uvecanje, s.faktor);
        const QPointF prije = TockaSlike({}, s.tocka);
        const QPointF poslije = TockaSlike(v, s.tocka);
        EXPECT_NEAR(poslije.x(), prije.x(), 1e-9) << s.tocka.x();
        EXPECT_NEAR(poslije.y(), prije.y(), 1e-9) << s.tocka.y();
        // zooming on about the same point keeps it too
        const TPogledSlike dalje = Zumiraj(v, s.tocka, 1.5, Okvir, W, H);
        EXPECT_NEAR(TockaSlike(dalje, s.tocka).x(), prije.x(), 1e-9);
        EXPECT_NEAR(TockaSlike(dalje, s.tocka).y(), prije.y(), 1e-9);
    }
}

TEST(PogledSlike, ZoomStaysBetweenTheWholePictureAndTheLargest) {
    const TPogledSlike v = Zumiraj({}, {100, 100}, 3, Okvir, W, H);
    EXPECT_EQ(Zumiraj(v, {600, 500}, 0.1, Okvir, W, H), TPogledSlike{});
    EXPECT_EQ(Zumiraj({}, {100, 100}, 0.5, Okvir, W, H), TPogledSlike{});
    EXPECT_DOUBLE_EQ(Zumiraj(v, {100, 100}, 1000, Okvir, W, H).Uvecanje, NajveceUvecanje);
}

TEST(PogledSlike, PanMovesThePictureButNeverOffTheMarginArea) {
    const TPogledSlike v = Zumiraj({}, {390, 330}, 2, Okvir, W, H); // 1520 x 1280, centred
    const TPogledSlike p = Pomakni(v, {50, -30}, Okvir, W, H);
    EXPECT_EQ(p.Pomak, v.Pomak + QPointF(50, -30));
    EXPECT_EQ(p.Uvecanje, v.Uvecanje);
    // dragged far right and down: the picture's left and top edges stop at the margin
    const QRectF r = *PravokutnikPogleda(Pomakni(v, {5000, 5000}, Okvir, W, H), Okvir, W, H);
    EXPECT_DOUBLE_EQ(r.left(), 10);
    EXPECT_DOUBLE_EQ(r.top(), 10);
    const QRectF q = *PravokutnikPogleda(Pomakni(v, {-5000, -5000}, Okvir, W, H), Okvir, W, H);
    EXPECT_DOUBLE_EQ(q.right(), 770);
    EXPECT_DOUBLE_EQ(q.bottom(), 650);
    // the whole picture does not move
    EXPECT_EQ(Pomakni({}, {40, 40}, Okvir, W, H), TPogledSlike{});
}

// In a wide box the picture is narrower than the page at a small zoom: it stays centred across
// and pans only up and down.
TEST(PogledSlike, APictureNarrowerThanThePageStaysCentredAcross) {
    const QSize siroki(1580, 660);
    const TPogledSlike v = Zumiraj({}, {1500, 330}, 1.5, siroki, W, H);
    const QRectF r = *PravokutnikPogleda(Pomakni(v, {300, 0}, siroki, W, H), siroki, W, H);
    EXPECT_DOUBLE_EQ(r.center().x(), PravokutnikSlike(1580, 660, W, H)->center().x());
}

struct Stranica : ::testing::Test {
    std::optional<TSnimljenaSlika> slika;
    TSlikaStranice stranica{slika, nullptr};

    void SetUp() override {
        TUlaz U;
        TRez R;
        ZadaniUlaz(U);
        ProracunGrede(U, R);
        slika = MetafilePresjeka(U, R, '.');
        stranica.resize(Okvir);
    }
    void Kotacic(QPointF t, int kut) {
        QWheelEvent e(t, stranica.mapToGlobal(t), QPoint(), QPoint(0, kut), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&stranica, &e);
    }
    void Mis(QEvent::Type vrsta, QPointF t, Qt::MouseButtons tipke) {
        const Qt::MouseButton tipka = vrsta == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(vrsta, t, stranica.mapToGlobal(t), tipka, tipke, Qt::NoModifier);
        QApplication::sendEvent(&stranica, &e);
    }
    void Tipka(int tipka) {
        QKeyEvent e(QEvent::KeyPress, tipka, Qt::ControlModifier);
        QApplication::sendEvent(&stranica, &e);
    }
};

TEST_F(Stranica, WheelZoomsAboutTheCursorDragPansDoubleClickReturns) {
    Kotacic({200, 150}, 240); // two notches
    EXPECT_DOUBLE_EQ(stranica.Pogled().Uvecanje, 1.25 * 1.25);
    EXPECT_NEAR(TockaSlike(stranica.Pogled(), {200, 150}).x(), 190, 1e-9);
    EXPECT_NEAR(TockaSlike(stranica.Pogled(), {200, 150}).y(), 140, 1e-9);

    const QPointF prije = stranica.Pogled().Pomak;
    Mis(QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton);
    Mis(QEvent::MouseMove, {320, 290}, Qt::LeftButton);
    Mis(QEvent::MouseMove, {340, 280}, Qt::LeftButton);
    Mis(QEvent::MouseButtonRelease, {340, 280}, Qt::NoButton);
    const QPointF pomaknuto = stranica.Pogled().Pomak;
    EXPECT_NEAR(pomaknuto.x(), prije.x() + 40, 1e-9);
    EXPECT_NEAR(pomaknuto.y(), prije.y() - 20, 1e-9);
    Mis(QEvent::MouseMove, {400, 400}, Qt::NoButton); // no button held: no pan
    EXPECT_EQ(stranica.Pogled().Pomak, pomaknuto);

    Mis(QEvent::MouseButtonDblClick, {340, 280}, Qt::LeftButton);
    EXPECT_EQ(stranica.Pogled(), TPogledSlike{});
}

TEST_F(Stranica, CtrlPlusMinusZoomAndCtrlZeroReturns) {
    Tipka(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(stranica.Pogled().Uvecanje, 1.25);
    Tipka(Qt::Key_Equal);
    Tipka(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(stranica.Pogled().Uvecanje, 1.25);
    Tipka(Qt::Key_0);
    EXPECT_EQ(stranica.Pogled(), TPogledSlike{});
}

// Zoomed in, the page shows the picture replayed at the larger scale, not the whole picture's
// pixels enlarged: it equals the picture drawn straight into the zoomed rectangle.
TEST_F(Stranica, AZoomedPageIsTheReplayAtThatScale) {
    Kotacic({390, 330}, 3 * 120);
    const QImage stranicaSlika = stranica.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage ocekivano(Okvir, QImage::Format_RGB32);
    ocekivano.fill(Qt::white);
    {
        QPainter p(&ocekivano);
        CrtajSliku(p, *slika, *PravokutnikPogleda(stranica.Pogled(), Okvir, W, H));
    }
    EXPECT_TRUE(stranicaSlika == ocekivano);
    const QImage cijela = [&] {
        Mis(QEvent::MouseButtonDblClick, {1, 1}, Qt::LeftButton);
        return stranica.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }();
    EXPECT_FALSE(cijela == stranicaSlika);
}

} // namespace
} // namespace trabion
