// The durability and fire chapter of the results summary.
#pragma once

#include "Zapisi.h"

#include <string>
#include <vector>

namespace trabion {

// Appends the chapter (an empty line first) when an exposure class or a fire rating is given;
// nothing otherwise.
void DodajTrajnostIPozar(std::vector<std::string>& l, const TUlaz& U, const TRez& R,
                         char separator);

} // namespace trabion
