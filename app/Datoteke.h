// The names of the files the window writes.
#pragma once

#include <string>
#include <string_view>

namespace trabion {

// The position mark made safe as a file name stem; "greda" when nothing is left.
std::string ImeZaDatoteku(std::string_view oznaka);

// The user's temporary folder, ending in a path delimiter; an error in Croatian when there is
// none.
std::string PrivremenaMapa();

} // namespace trabion
