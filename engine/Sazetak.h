// The results summary shown on the "Rezultati" page.
#pragma once

#include "Zapisi.h"

#include <string>
#include <vector>

namespace trabion {

std::vector<std::string> SazetakRezultata(const TUlaz& U, const TRez& R, char separator);

} // namespace trabion
