// The colours the drawings share.
#pragma once

#include "drawing/Risac.h"

namespace trabion {

constexpr TBoja Crna = RGB(0, 0, 0);
constexpr TBoja Bijela = RGB(255, 255, 255);
constexpr TBoja BojaArmature = RGB(32, 32, 32);
constexpr TBoja BojaKote = RGB(80, 80, 80);
constexpr TBoja BojaSrafure = RGB(128, 128, 128);
constexpr TBoja BojaOznake = RGB(192, 0, 0);

} // namespace trabion
