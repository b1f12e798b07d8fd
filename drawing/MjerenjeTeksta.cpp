/*
 * Rounds a measured text size to whole units and turns an anchor into the text box's top-left
 * point, horizontally or reading upward.
 */
#include "drawing/MjerenjeTeksta.h"

#include <cmath>

namespace trabion {

TVelicinaTeksta VelicinaTeksta(const TMjeraTeksta& m) {
    return {static_cast<int>(std::lround(m.Sirina)), static_cast<int>(std::lround(m.Visina))};
}

TTocka IshodisteTeksta(int x, int y, int Poravnanje, bool okomito, TVelicinaTeksta v) {
    if (okomito)
        return {x - v.cy / 2, y + v.cx / 2};
    return {x - (Poravnanje * v.cx) / 2, y - v.cy / 2};
}

} // namespace trabion
