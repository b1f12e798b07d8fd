// The zlib stream of a picture's rows, by a deflate that knows what a drawing's rows look like.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace trabion {

// The rows as the PNG holds them: the filter byte (none), then R, G, B of every pixel.
struct TRedovi {
    std::size_t korak = 0; // bytes a row
    std::size_t redova = 0;
    std::unique_ptr<uint8_t[]> bajtovi;
    std::vector<bool> kaoGore; // the row is the one above again
};

// The rows as a zlib stream: header, deflate blocks, Adler-32 of the rows.
std::string DeflateRedova(const TRedovi& r);

} // namespace trabion
