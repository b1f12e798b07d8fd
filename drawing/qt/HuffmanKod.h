// Huffman codes as deflate's blocks carry them: limited in length, canonical.
#pragma once

#include <cstdint>
#include <vector>

namespace trabion {

// Code lengths for the symbol counts, none past `najvise` bits, the longer ones folded back as
// zlib folds them. At least two symbols get a code (the first ones when fewer are counted), so
// that the code is complete, as every inflater requires.
std::vector<uint8_t> DuljineKodova(std::vector<uint32_t> frekvencije, int najvise);

// Each symbol's code length and its canonical code, bit-reversed for writing lowest bit first.
struct THuffmanKod {
    std::vector<uint8_t> duljine;
    std::vector<uint16_t> kodovi;
};

THuffmanKod KanonskiKod(std::vector<uint8_t> duljine);

} // namespace trabion
