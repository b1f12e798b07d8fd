// Where the window opens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace trabion {

// Centred in the screen's free area; a window larger than that keeps its top-left corner (and
// with it the title bar) on the screen.
QPoint PolozajNaSredini(const QRect& zaslon, const QSize& prozor);

} // namespace trabion
