#include "drawing/qt/PngPisac.h"

#include "drawing/qt/DeflateRedova.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <zlib.h>

namespace trabion {

namespace {

// Row y as the PNG holds it: the filter byte (none), then R, G, B of every pixel; nothing for a
// row the same as the one above.
bool Red(const TPikseliRgb32& slika, std::size_t y, uint8_t* b) {
    const std::size_t w = std::size_t(slika.sirina);
    const uint32_t* p = slika.pikseli + y * slika.korak;
    if (y > 0 && std::memcmp(p, p - slika.korak, w * sizeof(uint32_t)) == 0)
        return true;
    *b++ = 0;
    for (const uint32_t* kraj = p + w; p != kraj; ++p, b += 3) {
        if constexpr (std::endian::native == std::endian::little) {
            // 0xffRRGGBB as R, G, B, and a fourth byte the next pixel overwrites
            const uint32_t rgb = __builtin_bswap32(*p) >> 8;
            std::memcpy(b, &rgb, 4);
        } else {
            b[0] = uint8_t(*p >> 16);
            b[1] = uint8_t(*p >> 8);
            b[2] = uint8_t(*p);
        }
    }
    return false;
}

void DodajBroj(std::string& s, uint32_t v) {
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    s.append(b, 4);
}

void DodajKomad(std::string& png, const char (&vrsta)[5], std::string_view podaci) {
    DodajBroj(png, uint32_t(podaci.size()));
    const std::size_t od = png.size();
    png.append(vrsta, 4);
    png.append(podaci);
    DodajBroj(png, uint32_t(crc32_z(0, reinterpret_cast<const Bytef*>(png.data() + od),
                                    png.size() - od)));
}

} // namespace

std::string PngIzPiksela(const TPikseliRgb32& slika, uint32_t tockaPoMetruX,
                         uint32_t tockaPoMetruY) {
    const std::size_t w = std::size_t(slika.sirina), h = std::size_t(slika.visina);
    if (w == 0 || h == 0 || w > 0x7fffffff / 4 || h > 0x7fffffff)
        throw std::invalid_argument("PNG: neispravna veličina slike");
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    DodajBroj(ihdr, uint32_t(w));
    DodajBroj(ihdr, uint32_t(h));
    ihdr += std::string_view("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, deflate, no interlace
    DodajKomad(png, "IHDR", ihdr);
    std::string phys;
    DodajBroj(phys, tockaPoMetruX);
    DodajBroj(phys, tockaPoMetruY);
    phys.push_back(1); // per metre
    DodajKomad(png, "pHYs", phys);
    const std::string sazeto = DeflateRedova(
        {1 + 3 * w, h, [&slika](std::size_t y, uint8_t* van) { return Red(slika, y, van); }});
    constexpr std::size_t NajviseUKomadu = 1 << 20;
    for (std::size_t od = 0; od < sazeto.size(); od += NajviseUKomadu)
        DodajKomad(png, "IDAT", std::string_view(sazeto).substr(od, NajviseUKomadu));
    DodajKomad(png, "IEND", {});
    return png;
}

} // namespace trabion
