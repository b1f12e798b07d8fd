/*
 * Tests PngIzPiksela, which packs 32-bit pixels with a row stride into PNG bytes with given
 * pixels-per-metre values. Each synthetic picture is written, then decoded two ways. Qt loads it
 * and it is compared with a QImage painted from the same colours. SazeteRedove also walks the
 * chunks, checking CRCs, and zlib inflates the joined IDAT data so every row's filter byte and RGB
 * bytes can be checked. Two further tests compare the packed size with zlib at level 3 and check
 * that an empty picture is refused.
 */
#include "drawing/qt/PngPisac.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

using namespace trabion;

namespace {

// One parameter case: `ime` names the case in the test output, and `boja` gives each pixel's
// 24-bit colour.
struct TSlikaTesta {
    const char* ime;
    int sirina;
    int visina;
    std::function<uint32_t(int x, int y)> boja; // 0xRRGGBB
};

// Hashes the coordinates into a fixed but scattered 24-bit colour, which leaves deflate little to
// reuse.
uint32_t Sum(int x, int y) {
    uint32_t h = uint32_t(y) * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h & 0xffffff;
}

// Byte values as skewed as Fibonacci numbers, in no order: literals of very different counts.
uint32_t Fibonacci(int x, int y) {
    // Value v (0 to 23) is repeated f0 times, with f0 running 1, 1, 2, 3, 5 and so on, for 121392
    // entries in all. It is shuffled with fixed seed 23, so every run builds the same table.
    static const std::vector<uint32_t> bajtovi = [] {
        std::vector<uint32_t> b;
        uint32_t f0 = 1, f1 = 1;
        for (uint32_t v = 0; v < 24; ++v) {
            b.insert(b.end(), f0, v);
            const uint32_t f = f0 + f1;
            f0 = f1;
            f1 = f;
        }
        std::shuffle(b.begin(), b.end(), std::mt19937(23));
        return b;
    }();
    // Three bytes per pixel, taken modulo size − 2 so that i + 2 stays in range. For example,
    // pixel (1, 0) starts at i = 3.
    const std::size_t i = std::size_t(y * 400 + x) * 3 % (bajtovi.size() - 2);
    return bajtovi[i] << 16 | bajtovi[i + 1] << 8 | bajtovi[i + 2];
}

// White, with the things a drawing has: rows repeated, runs of one colour, slanted and
// antialiased lines, a hatch, a letter-like patch painted again further on.
uint32_t Crtez(int x, int y) {
    if (y > 40 && y < 60 && x > 10 && x < 300)
        return 0xebebeb;
    if ((x + y) % 17 == 0 && y > 70 && y < 120)
        return 0x404040;
    if (x == 2 * y || x == 2 * y + 1)
        return x % 2 ? 0xc00000 : 0x7f7f7f;
    if (y > 130 && y < 140 && (x % 50) < 7)
        return uint32_t(0x101010 * ((x * 7 + y) % 15));
    return 0xffffff;
}

// The wide cases have rows of 11000 × 3 + 1 = 33001 bytes, more than deflate's 32768-byte window.
// In sirokaPonovljena each pair of rows is identical, but they are still too far apart to copy.
TSlikaTesta SlikeTesta[] = {
    {"jedanPiksel", 1, 1, [](int, int) { return 0x123456u; }},
    {"bijela", 500, 400, [](int, int) { return 0xffffffu; }},
    {"crtez", 400, 150, Crtez},
    {"sum", 300, 250, Sum},
    {"fibonacci", 400, 300, Fibonacci},
    // rows longer than deflate looks back: nothing is copied from the row above
    {"siroka", 11000, 5, [](int x, int y) { return x / 100 % 2 ? 0u : uint32_t(y * 0x111111); }},
    {"sirokaPonovljena", 11000, 6,
     [](int x, int y) { return x / 100 % 2 ? 0u : uint32_t(y / 2 * 0x111111); }},
    {"uska", 2, 700, [](int x, int y) { return uint32_t((y / 9 + x) % 3 * 0x7f7f7f); }},
};

// Reads a big-endian 32-bit number, the form PNG uses for chunk lengths and CRCs.
uint32_t Broj(const std::string& s, std::size_t od) {
    return uint32_t(uint8_t(s[od])) << 24 | uint32_t(uint8_t(s[od + 1])) << 16 |
           uint32_t(uint8_t(s[od + 2])) << 8 | uint8_t(s[od + 3]);
}

// The file's chunks, each with its CRC checked; the IDAT chunks joined.
std::string SazeteRedove(const std::string& png, std::vector<std::string>& vrste) {
    // Each chunk is length (4), type (4), data (n) and CRC (4) computed over type and data, so the
    // loop needs at least 12 bytes left.
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    std::string idat;
    for (std::size_t od = 8; od + 12 <= png.size();) {
        const uint32_t n = Broj(png, od);
        const std::string vrsta = png.substr(od + 4, 4);
        vrste.push_back(vrsta);
        const uint32_t crc =
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(png.data() + od + 4), n + 4));
        EXPECT_EQ(Broj(png, od + 8 + n), crc) << vrsta;
        if (vrsta == "IDAT")
            idat += png.substr(od + 8, n);
        od += 12 + n;
    }
    return idat;
}

} // namespace

class PngPisacSlike : public ::testing::TestWithParam<TSlikaTesta> {};

// Each picture decodes, through Qt and through zlib with its checksum, to every pixel it was.
TEST_P(PngPisacSlike, DecodesToEveryPixel) {
    const TSlikaTesta& t = GetParam();
    // The row stride is larger than the width, and the gap pixels are filled with 0x5a5a5a5a, so a
    // writer that read past a row's width would show wrong colours.
    const int korak = t.sirina + 3; // rows apart by more than their width
    std::vector<uint32_t> pikseli(std::size_t(korak) * std::size_t(t.visina), 0x5a5a5a5a);
    QImage izvor(t.sirina, t.visina, QImage::Format_RGB32);
    for (int y = 0; y < t.visina; ++y)
        for (int x = 0; x < t.sirina; ++x) {
            const uint32_t b = 0xff000000u | t.boja(x, y);
            pikseli[std::size_t(y * korak + x)] = b;
            izvor.setPixel(x, y, b);
        }
    // The horizontal and vertical resolutions are different, so swapping them would fail the
    // checks below.
    const std::string png =
        PngIzPiksela({pikseli.data(), t.sirina, t.visina, std::size_t(korak)}, 3780, 2835);

    QImage procitana;
    ASSERT_TRUE(
        procitana.loadFromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG"));
    EXPECT_EQ(procitana.format(), QImage::Format_RGB32);
    EXPECT_EQ(procitana, izvor);
    EXPECT_EQ(procitana.dotsPerMeterX(), 3780);
    EXPECT_EQ(procitana.dotsPerMeterY(), 2835);

    std::vector<std::string> vrste;
    const std::string sazeto = SazeteRedove(png, vrste);
    // The minimum is IHDR, pHYs, at least one IDAT and IEND.
    ASSERT_GE(vrste.size(), 4u);
    EXPECT_EQ(vrste.front(), "IHDR");
    EXPECT_EQ(vrste[1], "pHYs");
    EXPECT_EQ(vrste.back(), "IEND");
    // Each row inflates to one filter byte plus 3 bytes per pixel. The buffer has one spare byte,
    // so a stream that is one byte too long still inflates and then fails the length check.
    const std::size_t redak = 1 + 3 * std::size_t(t.sirina);
    std::vector<uint8_t> redovi(redak * std::size_t(t.visina) + 1);
    uLongf duljina = uLongf(redovi.size());
    ASSERT_EQ(uncompress(redovi.data(), &duljina, reinterpret_cast<const Bytef*>(sazeto.data()),
                         uLong(sazeto.size())),
              Z_OK);
    ASSERT_EQ(duljina, redak * std::size_t(t.visina));
    for (int y = 0; y < t.visina; ++y) {
        // Every row must use filter type 0, so its bytes are the raw RGB values.
        EXPECT_EQ(redovi[std::size_t(y) * redak], 0) << "filter of row " << y;
        for (int x = 0; x < t.sirina; ++x) {
            const uint8_t* b = &redovi[std::size_t(y) * redak + 1 + 3 * std::size_t(x)];
            ASSERT_EQ(uint32_t(b[0] << 16 | b[1] << 8 | b[2]), t.boja(x, y)) << x << ", " << y;
        }
    }
}

// Each instantiated test is named after its picture's `ime`.
INSTANTIATE_TEST_SUITE_P(Vrste, PngPisacSlike, ::testing::ValuesIn(SlikeTesta),
                         [](const auto& info) { return std::string(info.param.ime); });

// A drawing on white packs no worse than a fifth over zlib at level 3 on the same rows.
TEST(PngPisac, DrawingPacksAboutAsWellAsZlib) {
    // The same rows, each with filter byte 0, are compressed by compress2 at level 3. The writer's
    // IDAT total must stay under 1.2 times that size.
    constexpr int W = 400, H = 150;
    std::vector<uint32_t> pikseli(W * H);
    std::vector<Bytef> redovi;
    for (int y = 0; y < H; ++y) {
        redovi.push_back(0);
        for (int x = 0; x < W; ++x) {
            const uint32_t b = Crtez(x, y);
            pikseli[std::size_t(y * W + x)] = 0xff000000u | b;
            redovi.insert(redovi.end(), {Bytef(b >> 16), Bytef(b >> 8), Bytef(b)});
        }
    }
    std::vector<std::string> vrste;
    const std::size_t nase =
        SazeteRedove(PngIzPiksela({pikseli.data(), W, H, W}, 3780, 3780), vrste).size();
    uLongf zlib = compressBound(uLong(redovi.size()));
    std::vector<Bytef> van(zlib);
    ASSERT_EQ(compress2(van.data(), &zlib, redovi.data(), uLong(redovi.size()), 3), Z_OK);
    EXPECT_LT(double(nase), 1.2 * double(zlib));
}

// Zero width or zero height throws std::invalid_argument before anything is packed.
TEST(PngPisac, EmptyPictureIsRefused) {
    const uint32_t piksel = 0xffffffff;
    EXPECT_THROW(PngIzPiksela({&piksel, 0, 1, 1}, 1, 1), std::invalid_argument);
    EXPECT_THROW(PngIzPiksela({&piksel, 1, 0, 1}, 1, 1), std::invalid_argument);
}
