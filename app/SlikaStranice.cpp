#include "app/SlikaStranice.h"

#include "drawing/qt/Slike.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace trabion {

std::optional<QRectF> PravokutnikSlike(int sirinaOkvira, int visinaOkvira, int sirina, int visina) {
    const int availW = sirinaOkvira - 20;
    const int availH = visinaOkvira - 20;
    if (availW <= 0 || availH <= 0 || sirina <= 0 || visina <= 0)
        return std::nullopt;
    const double s = std::min(double(availW) / sirina, double(availH) / visina);
    // nearbyint rounds a half to the even neighbour
    const int w = int(std::nearbyint(sirina * s));
    const int h = int(std::nearbyint(visina * s));
    return QRectF((availW - w) / 2 + 10, (availH - h) / 2 + 10, w, h);
}

TSlikaStranice::TSlikaStranice(const std::optional<TSnimljenaSlika>& slika, QWidget* roditelj)
    : QWidget(roditelj), Slika(slika) {}

void TSlikaStranice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!Slika) {
        p.setPen(Qt::black);
        p.drawText(QRect(20, 20, std::max(width() - 20, 0), std::max(height() - 20, 0)),
                   Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Pritisnite \"Proračunaj\"."));
        return;
    }
    if (const auto cilj = PravokutnikSlike(width(), height(), Slika->Sirina, Slika->Visina))
        CrtajSliku(p, *Slika, *cilj);
}

} // namespace trabion
