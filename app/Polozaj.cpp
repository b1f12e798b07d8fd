/*
 * Centres a window in a screen rectangle, but keeps its top-left corner on screen when the window
 * is larger.
 */
#include "app/Polozaj.h"

#include <algorithm>

namespace trabion {

QPoint PolozajNaSredini(const QRect& zaslon, const QSize& prozor) {
    const int lijevo = zaslon.left() + (zaslon.width() - prozor.width()) / 2;
    const int gore = zaslon.top() + (zaslon.height() - prozor.height()) / 2;
    return {std::max(lijevo, zaslon.left()), std::max(gore, zaslon.top())};
}

} // namespace trabion
