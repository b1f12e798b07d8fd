// Bar positions in the section, the bar schedule and the quantities.
#pragma once

#include "Zapisi.h"

namespace trabion {

// Depths (cm below the top face) and x positions (cm from the left web face) of the bars.
void RasporedSipki(const TUlaz& U, const TRez& R, double& y1, double& y2, double& yGor, TNizD& x1,
                   TNizD& x2, TNizD& xGor);
void IskazArmature(const TUlaz& U, TRez& R);

} // namespace trabion
