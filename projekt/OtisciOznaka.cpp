/*
 * Keeps mark fingerprints in an open-addressing table with linear probing. Its size is a power of
 * two, so masking the fingerprint picks a place. It grows before it would be more than half full.
 */
#include "projekt/OtisciOznaka.h"

#include <algorithm>
#include <functional>

namespace trabion {

bool TOtisciOznaka::Dodaj(std::string_view oznaka) {
    std::uint64_t otisak = std::hash<std::string_view>{}(oznaka);
    // 0 marks a free place, so a hash of 0 is stored as 1.
    if (otisak == 0)
        otisak = 1;
    if (!mjesta_.empty()) {
        const std::size_t maska = mjesta_.size() - 1;
        for (std::size_t i = otisak & maska; mjesta_[i] != 0; i = (i + 1) & maska)
            if (mjesta_[i] == otisak)
                return true;
    }
    // at most half full, so that a search meets a free place soon
    if (2 * (broj_ + 1) > mjesta_.size()) {
        // The first growth gives 1024 places and each later one doubles. Every stored fingerprint
        // is placed again under the new mask.
        std::vector<std::uint64_t> stara(std::max<std::size_t>(1024, 2 * mjesta_.size()), 0);
        stara.swap(mjesta_);
        for (const std::uint64_t o : stara)
            if (o != 0)
                Umetni(o);
    }
    Umetni(otisak);
    ++broj_;
    return false;
}

void TOtisciOznaka::Umetni(std::uint64_t otisak) {
    const std::size_t maska = mjesta_.size() - 1;
    std::size_t i = otisak & maska;
    while (mjesta_[i] != 0)
        i = (i + 1) & maska;
    mjesta_[i] = otisak;
}

} // namespace trabion
