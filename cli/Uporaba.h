// trabion-cli --help.
#pragma once

#include <string>

namespace trabion {

// The usage text; the file options of one beam are those of the outputs' table, in its order.
std::string Uporaba();

} // namespace trabion
