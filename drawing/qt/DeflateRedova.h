// The zlib stream of a picture's rows, by a deflate that knows what a drawing's rows look like.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace trabion {

// A picture's rows as the PNG holds them, `korak` bytes each (the filter byte, then the pixels'
// bytes), given one at a time, in order.
struct TIzvorRedova {
    std::size_t korak = 0;
    std::size_t redova = 0;
    // Writes row y to `van`, which has room for one byte more than the row (it may be
    // overwritten); or, for y > 0, writes nothing and answers true when row y is row y - 1 again.
    std::function<bool(std::size_t y, uint8_t* van)> red;
};

// The rows as a zlib stream: header, deflate blocks, Adler-32 of the rows. Only a window of
// rows is held (eight times the 32 KB deflate looks back), never the whole picture.
std::string DeflateRedova(const TIzvorRedova& izvor);

} // namespace trabion
