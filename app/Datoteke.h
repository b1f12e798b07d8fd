// The names of the files the window writes.
#pragma once

#include "projekt/ImeDatoteke.h"

#include <string>

namespace trabion {

// The user's temporary folder, ending in a path delimiter. Throws std::runtime_error naming the
// folder when it does not exist.
std::string PrivremenaMapa();

} // namespace trabion
