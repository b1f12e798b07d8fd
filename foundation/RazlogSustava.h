// The operating system's reason for a failed file operation, in the user's words.
#pragma once

#include <string>

namespace trabion {

// Croatian for the reasons a user meets (not found, permission, no space, read-only file system,
// not a folder, is a folder, name too long, …); any other the system's own text.
std::string RazlogSustava(int greska);

} // namespace trabion
