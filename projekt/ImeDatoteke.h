// File names made from position marks, for the window's and the command line's files.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace trabion {

// The position mark made safe as a file name stem; "greda" when nothing is left.
std::string ImeZaDatoteku(std::string_view oznaka);

// The file names already given in one folder. Jedinstveno returns the stem of this mark, with
// "_2", "_3"… added when one of the names it makes with `nastavci` ("_nacrt.pdf", ".dxf"…) is
// taken, and records those names. Names are compared by KljucImena, as file systems that ignore
// case and normalisation compare them.
class TImenaDatoteka {
  public:
    std::string Jedinstveno(std::string_view oznaka,
                            const std::vector<std::string>& nastavci = {""});

  private:
    std::unordered_set<std::string> zauzeta_; // their keys
};

} // namespace trabion
