// A drawing page: the picture of the last run fitted into the page, or the prompt before it.
#pragma once

#include "drawing/SnimljenaSlika.h"

#include <QRectF>
#include <QWidget>
#include <optional>

namespace trabion {

// Where a picture of sirina x visina units goes in a box: margin 10, aspect kept, centred.
// nullopt when the box or the picture has no area.
std::optional<QRectF> PravokutnikSlike(int sirinaOkvira, int visinaOkvira, int sirina, int visina);

class TSlikaStranice : public QWidget {
  public:
    // `slika` is the window's picture of this page; it outlives the widget.
    TSlikaStranice(const std::optional<TSnimljenaSlika>& slika, QWidget* roditelj);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const std::optional<TSnimljenaSlika>& Slika;
};

} // namespace trabion
