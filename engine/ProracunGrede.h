// The design driver: fills the result record from a validated input.
#pragma once

#include "Zapisi.h"

namespace trabion {

// Throws GreskaProracuna when the arithmetic of the design fails (e.g. a zero partial factor).
void ProracunGrede(const TUlaz& U, TRez& R);

} // namespace trabion
