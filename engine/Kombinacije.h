// The loads of a combination of actions on the effective span.
#pragma once

#include "Statika.h"
#include "Zapisi.h"

namespace trabion {

// The uniform loads over the whole effective span and the extra loads at ai + a, the permanent
// ones times gamaG and the variable ones times gamaQ. Needs Leff, ai and gUk of R.
TRaspon RasponKombinacije(const TUlaz& U, const TRez& R, double gamaG, double gamaQ);
// The same from `istiTereti`, the span of another combination of U and R: where both carry every
// load, the loads stand where they stand there and only their sizes change (in place when it is
// handed over).
TRaspon RasponKombinacije(const TUlaz& U, const TRez& R, double gamaG, double gamaQ,
                          TRaspon istiTereti);

} // namespace trabion
