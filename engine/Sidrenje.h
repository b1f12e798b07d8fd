// Anchorage of the bottom bars on the support.
#pragma once

#include "Zapisi.h"

namespace trabion {

void Sidrenje(const TUlaz& U, TRez& R);

} // namespace trabion
