// The loads of a combination of actions on the effective span.
#pragma once

#include "Statika.h"
#include "Zapisi.h"

namespace trabion {

// The uniform loads over the whole effective span and the extra loads at ai + a, the permanent
// ones times gamaG and the variable ones times gamaQ. Needs Leff, ai and gUk of R.
TRaspon RasponKombinacije(const TUlaz& U, const TRez& R, double gamaG, double gamaQ);

} // namespace trabion
