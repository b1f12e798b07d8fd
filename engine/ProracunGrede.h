// The design driver: fills the result record from a validated input.
#pragma once

#include "Zapisi.h"

namespace trabion {

// Throws GreskaProracuna when the arithmetic of the design fails (e.g. a zero partial factor).
void ProracunGrede(const TUlaz& U, TRez& R);

// Axis heights of the lowest and the second row of bottom bars above the bottom face, cm, for
// the bars in R (a2 is that of a second row whether or not there is one).
struct TOsiRedova {
    double a1;
    double a2;
};
TOsiRedova OsiDonjihRedova(const TUlaz& U, const TRez& R);

} // namespace trabion
