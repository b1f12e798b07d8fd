// A drawing page: the picture of the last run fitted into the page, or the prompt before it.
// The user zooms (wheel, Ctrl+plus / Ctrl+minus, about the cursor), pans (drag) and returns to
// the whole picture (double-click, Ctrl+0); every view is replayed from the recorded picture.
#pragma once

#include "drawing/SnimljenaSlika.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <optional>

namespace trabion {

// Where a picture of sirina x visina units goes in a box: margin 10, aspect kept, centred.
// nullopt when the box or the picture has no area.
std::optional<QRectF> PravokutnikSlike(int sirinaOkvira, int visinaOkvira, int sirina, int visina);

// A view of the picture: Uvecanje times the whole picture, its centre moved by Pomak pixels
// from the whole picture's centre. The default is the whole picture.
struct TPogledSlike {
    double Uvecanje = 1;
    QPointF Pomak;
    bool operator==(const TPogledSlike&) const = default;
};

constexpr double NajveceUvecanje = 32;

// The rectangle the picture is drawn into in this view; PravokutnikSlike for the whole picture.
std::optional<QRectF> PravokutnikPogleda(const TPogledSlike& v, QSize okvir, int sirina,
                                         int visina);

// The view zoomed by `faktor` so that the picture's point under `tocka` stays there. The zoom
// stays between the whole picture and NajveceUvecanje; the picture fills the box's margin area
// across every direction it is larger than it, and is centred in the others.
TPogledSlike Zumiraj(const TPogledSlike& v, QPointF tocka, double faktor, QSize okvir, int sirina,
                     int visina);
// The view moved by `pomak` pixels, within the same limits.
TPogledSlike Pomakni(const TPogledSlike& v, QPointF pomak, QSize okvir, int sirina, int visina);

class TSlikaStranice : public QWidget {
  public:
    // `slika` is the window's picture of this page; it outlives the widget.
    TSlikaStranice(const std::optional<TSnimljenaSlika>& slika, QWidget* roditelj);

    const TPogledSlike& Pogled() const { return PogledSlike; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Postavi(const TPogledSlike& v);
    void Uvecaj(QPointF tocka, double faktor);

    const std::optional<TSnimljenaSlika>& Slika;
    TPogledSlike PogledSlike;
    std::optional<QPointF> Vucenje; // the last mouse position of a drag
};

} // namespace trabion
