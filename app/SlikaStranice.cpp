/*
 * A widget paints a stored picture fitted into its box with a 10-pixel margin. The user zooms it
 * with the wheel or Ctrl keys and drags it with the left button. The view is a zoom factor plus an
 * offset of the picture's centre from its fitted centre. Free functions compute the fitted
 * rectangle and the zoomed or moved view, then clamp that view: zoom stays between 1 and
 * NajveceUvecanje, and a picture larger than the area cannot be dragged past its edges. The widget
 * re-clamps its stored view at each paint.
 */
#include "app/SlikaStranice.h"

#include "drawing/qt/Slike.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace trabion {

namespace {

constexpr double KorakUvecanja = 1.25; // one wheel notch or key press

// The view within its limits for this box and picture (see Zumiraj).
TPogledSlike Ogranici(TPogledSlike v, QSize okvir, int sirina, int visina) {
    v.Uvecanje = std::clamp(v.Uvecanje, 1.0, NajveceUvecanje);
    const auto cijela = PravokutnikSlike(okvir.width(), okvir.height(), sirina, visina);
    // At zoom 1, or with no room, the default view is returned.
    if (!cijela || v.Uvecanje == 1)
        return {};
    const QRectF podrucje(10, 10, okvir.width() - 20, okvir.height() - 20);
    // One axis: the picture's length and its centre at sredina + pomak, within od..do_.
    const auto os = [](double pomak, double sredina, double duljina, double od, double do_) {
        // Along an axis where the zoomed picture fits, it stays centred.
        if (duljina <= do_ - od)
            return 0.0;
        // The picture's edges must stay outside od..do_. Its right edge stays at or beyond do_,
        // and its left edge at or before od. The bounds cannot cross, because the length exceeds
        // do_ - od here.
        return std::clamp(pomak, do_ - duljina / 2 - sredina, od + duljina / 2 - sredina);
    };
    v.Pomak = QPointF(os(v.Pomak.x(), cijela->center().x(), cijela->width() * v.Uvecanje,
                         podrucje.left(), podrucje.right()),
                      os(v.Pomak.y(), cijela->center().y(), cijela->height() * v.Uvecanje,
                         podrucje.top(), podrucje.bottom()));
    return v;
}

} // namespace

std::optional<QRectF> PravokutnikSlike(int sirinaOkvira, int visinaOkvira, int sirina, int visina) {
    const int availW = sirinaOkvira - 20;
    const int availH = visinaOkvira - 20;
    if (availW <= 0 || availH <= 0 || sirina <= 0 || visina <= 0)
        return std::nullopt;
    // Example: a 220x120 box gives 200x100 of room. A 400x100 picture gives s = min(0.5, 1.0) =
    // 0.5, so the picture is 200x50 and is placed at (10, 35).
    const double s = std::min(double(availW) / sirina, double(availH) / visina);
    // nearbyint rounds a half to the even neighbour
    const int w = int(std::nearbyint(sirina * s));
    const int h = int(std::nearbyint(visina * s));
    return QRectF((availW - w) / 2 + 10, (availH - h) / 2 + 10, w, h);
}

std::optional<QRectF> PravokutnikPogleda(const TPogledSlike& v, QSize okvir, int sirina,
                                         int visina) {
    const auto cijela = PravokutnikSlike(okvir.width(), okvir.height(), sirina, visina);
    if (!cijela)
        return std::nullopt;
    const double w = cijela->width() * v.Uvecanje;
    const double h = cijela->height() * v.Uvecanje;
    const QPointF sredina = cijela->center() + v.Pomak;
    return QRectF(sredina.x() - w / 2, sredina.y() - h / 2, w, h);
}

TPogledSlike Zumiraj(const TPogledSlike& v, QPointF tocka, double faktor, QSize okvir, int sirina,
                     int visina) {
    const auto cijela = PravokutnikSlike(okvir.width(), okvir.height(), sirina, visina);
    if (!cijela)
        return v;
    // f is the zoom actually applied after the clamp, so zooming past the limit does not move the
    // picture.
    const double uvecanje = std::clamp(v.Uvecanje * faktor, 1.0, NajveceUvecanje);
    const double f = uvecanje / v.Uvecanje;
    // The picture's point under `tocka` keeps its place: the centre moves away from it by f.
    const QPointF sredina = tocka + (cijela->center() + v.Pomak - tocka) * f;
    return Ogranici({uvecanje, sredina - cijela->center()}, okvir, sirina, visina);
}

TPogledSlike Pomakni(const TPogledSlike& v, QPointF pomak, QSize okvir, int sirina, int visina) {
    return Ogranici({v.Uvecanje, v.Pomak + pomak}, okvir, sirina, visina);
}

TSlikaStranice::TSlikaStranice(const std::optional<TSnimljenaSlika>& slika, QWidget* roditelj)
    : QWidget(roditelj), Slika(slika) {
    // WheelFocus lets a wheel turn give the page keyboard focus.
    setFocusPolicy(Qt::WheelFocus); // the zoom keys act on the page last clicked or scrolled
}

void TSlikaStranice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!Slika) {
        p.setPen(Qt::black);
        p.drawText(QRect(20, 20, std::max(width() - 20, 0), std::max(height() - 20, 0)),
                   Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Pritisnite \"Proračunaj\"."));
        return;
    }
    // A new picture or a resized page may leave the stored view out of its limits.
    PogledSlike = Ogranici(PogledSlike, size(), Slika->Sirina, Slika->Visina);
    if (const auto cilj = PravokutnikPogleda(PogledSlike, size(), Slika->Sirina, Slika->Visina))
        CrtajSliku(p, *Slika, *cilj);
}

void TSlikaStranice::Postavi(const TPogledSlike& v) {
    // An unchanged view does not repaint.
    if (v == PogledSlike)
        return;
    PogledSlike = v;
    update();
}

void TSlikaStranice::Uvecaj(QPointF tocka, double faktor) {
    if (Slika)
        Postavi(Zumiraj(PogledSlike, tocka, faktor, size(), Slika->Sirina, Slika->Visina));
}

void TSlikaStranice::wheelEvent(QWheelEvent* e) {
    // One notch is 120 units: one notch zooms by 1.25, two in one event by 1.5625, and a negative
    // delta shrinks the picture.
    Uvecaj(e->position(), std::pow(KorakUvecanja, e->angleDelta().y() / 120.0));
}

void TSlikaStranice::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !Slika)
        return QWidget::mousePressEvent(e);
    Vucenje = e->position();
    setCursor(Qt::ClosedHandCursor);
}

void TSlikaStranice::mouseMoveEvent(QMouseEvent* e) {
    if (!Vucenje || !Slika)
        return QWidget::mouseMoveEvent(e);
    // Only the motion since the last event is applied, and the current position becomes the new
    // reference.
    Postavi(Pomakni(PogledSlike, e->position() - *Vucenje, size(), Slika->Sirina, Slika->Visina));
    Vucenje = e->position();
}

void TSlikaStranice::mouseReleaseEvent(QMouseEvent* e) {
    if (!Vucenje)
        return QWidget::mouseReleaseEvent(e);
    Vucenje.reset();
    unsetCursor();
}

void TSlikaStranice::mouseDoubleClickEvent(QMouseEvent*) {
    // A double click returns to the fitted view.
    Postavi({});
}

void TSlikaStranice::keyPressEvent(QKeyEvent* e) {
    if (!(e->modifiers() & Qt::ControlModifier))
        return QWidget::keyPressEvent(e);
    // About the mouse when it is over the page, else about the page's centre.
    const QPointF mis = mapFromGlobal(QCursor::pos());
    // QCursor::pos is global, so it is mapped to the page before the contains test.
    const QPointF tocka = rect().contains(mis.toPoint()) ? mis : QRectF(rect()).center();
    switch (e->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: // the plus key without Shift on most layouts
        return Uvecaj(tocka, KorakUvecanja);
    case Qt::Key_Minus:
        return Uvecaj(tocka, 1 / KorakUvecanja);
    case Qt::Key_0:
        return Postavi({});
    default:
        return QWidget::keyPressEvent(e);
    }
}

} // namespace trabion
