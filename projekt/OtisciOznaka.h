// The marks a batch has met, kept as 64-bit fingerprints, so that a project of any size and any
// mark length costs a few bytes a position. A fingerprint met again only tells that the mark is
// probably repeated: the caller confirms it against the marks themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace trabion {

class TOtisciOznaka {
  public:
    // Whether the mark's fingerprint was met before; from now on it has been.
    bool Dodaj(std::string_view oznaka);

  private:
    void Umetni(std::uint64_t otisak);

    std::vector<std::uint64_t> mjesta_; // open addressing; 0 is a free place
    std::size_t broj_ = 0;
};

} // namespace trabion
