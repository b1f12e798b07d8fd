// PNG files of drawings, packed by a deflate of our own that knows what a drawing's rows look like.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace trabion {

// Pixels as QImage's Format_RGB32 holds them (0xffRRGGBB), row after row, `korak` pixels from
// the start of one row to the next.
struct TPikseliRgb32 {
    const uint32_t* pikseli = nullptr;
    int sirina = 0;
    int visina = 0;
    std::size_t korak = 0;
};

// The picture as a PNG file: 8-bit RGB, rows unfiltered, with its resolution in dots per metre.
// Every pixel decodes to the one given, the alpha byte left out.
std::string PngIzPiksela(const TPikseliRgb32& slika, uint32_t tockaPoMetruX,
                         uint32_t tockaPoMetruY);

} // namespace trabion
