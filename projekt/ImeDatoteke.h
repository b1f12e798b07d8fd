// File names made from position marks, for the window's and the command line's files.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace trabion {

// The position mark made safe as a file name stem; "greda" when nothing is left.
std::string ImeZaDatoteku(std::string_view oznaka);

// The stems already given in one folder. Jedinstveno returns the stem of this mark, with "_2",
// "_3"… added when an earlier mark gave the same stem (compared without regard to ASCII case, as
// some file systems do), and records it.
class TImenaDatoteka {
  public:
    std::string Jedinstveno(std::string_view oznaka);

  private:
    std::unordered_set<std::string> zauzeta_; // in lower case
};

} // namespace trabion
