/*
 * These tests check how an identifier's fields are laid out as bytes and how 16 bytes are
 * compressed into 22 base-64 digits, against fixed examples. They also check that NoviGuid gives
 * distinct random identifiers with the version and variant bits fixed. Bajtovi reads an identifier
 * back into bytes, so the fresh ones can be inspected bit by bit.
 */
#include "ifc/Guid.h"

#include <gtest/gtest.h>

#include <set>

namespace trabion {
namespace {

// Each field is written most significant byte first. With these values, byte i is 0x11 * i.
TEST(Guid, FieldsMostSignificantByteFirst) {
    const TGuid g{0x00112233, 0x4455, 0x6677, {0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}};
    const std::array<uint8_t, 16> b = BajtoviGuida(g);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(b[i], 0x11 * i) << i;
}

struct GuidSlucaj {
    std::array<uint8_t, 16> bajtovi;
    const char* ocekivano;
};

class KomprimiraniGuidTest : public testing::TestWithParam<GuidSlucaj> {};

TEST_P(KomprimiraniGuidTest, TwentyTwoBase64Digits) {
    EXPECT_EQ(KomprimiraniGuid(GetParam().bajtovi), GetParam().ocekivano);
}

// 22 digits of 6 bits hold 132 bits, so the first digit carries only the top 2 of the 128. All
// ones therefore starts with '3', and every identifier starts with '0' to '3'.
constexpr std::array<uint8_t, 16> Jedinice = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// 63 is the last digit of the alphabet ('$'). 64 carries one into the next digit, giving "10".
INSTANTIATE_TEST_SUITE_P(
    Primjeri, KomprimiraniGuidTest,
    testing::Values(
        GuidSlucaj{{}, "0000000000000000000000"}, GuidSlucaj{Jedinice, "3$$$$$$$$$$$$$$$$$$$$$"},
        GuidSlucaj{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 63}, "000000000000000000000$"},
        GuidSlucaj{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64}, "0000000000000000000010"},
        GuidSlucaj{{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC,
                    0xDD, 0xEE, 0xFF},
                   "004I8pH5LcTuYPghlCtUx$"},
        GuidSlucaj{{0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10, 0xF0, 0xE1, 0xD2, 0xC3, 0xB4,
                    0xA5, 0x96, 0x87},
                   "3_tBgOTbGo4F3XqiEqfPQ7"}));

TEST(Guid, EveryCallGivesANewIdentifier) {
    std::set<std::string> vidjeni;
    for (int i = 0; i < 2000; ++i) {
        const std::string g = NoviGuid();
        ASSERT_EQ(g.size(), 22u);
        EXPECT_GE(g[0], '0');
        EXPECT_LE(g[0], '3');
        EXPECT_EQ(
            g.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$"),
            std::string::npos);
        EXPECT_TRUE(vidjeni.insert(g).second) << g;
    }
    // Random bits reach every digit position: the last digits are not stuck at one value.
    std::set<char> zadnje;
    for (const std::string& g : vidjeni)
        zadnje.insert(g.back());
    // 2000 identifiers would rarely cover fewer than half of the 64 possible last digits if those
    // bits are random.
    EXPECT_GT(zadnje.size(), 32u);
}

// The 16 bytes behind a compressed identifier: 22 base-64 digits read back, most significant
// first.
std::array<uint8_t, 16> Bajtovi(const std::string& guid) {
    static const std::string znamenke =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
    std::array<uint8_t, 16> b{};
    for (const char z : guid) {
        unsigned prijenos = static_cast<unsigned>(znamenke.find(z));
        for (int i = 15; i >= 0; --i) {
            const unsigned dio = b[i] * 64u + prijenos;
            b[i] = static_cast<uint8_t>(dio);
            prijenos = dio >> 8;
        }
    }
    return b;
}

TEST(Guid, ReadBackGivesTheBytes) {
    const std::array<uint8_t, 16> b = {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10,
                                       0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5, 0x96, 0x87};
    EXPECT_EQ(Bajtovi(KomprimiraniGuid(b)), b);
}

TEST(Guid, RandomVersion4WithTheStandardVariant) {
    std::array<uint8_t, 16> svi{};     // bits set in some identifier
    std::array<uint8_t, 16> nijedan{}; // bits clear in some identifier
    for (int i = 0; i < 500; ++i) {
        const std::array<uint8_t, 16> b = Bajtovi(NoviGuid());
        // Byte 6's high nibble must be 4 and byte 8's top two bits must be binary 10.
        ASSERT_EQ(b[6] >> 4, 4) << "version: the high nibble of the third field";
        ASSERT_EQ(b[8] >> 6, 2) << "variant: the top bits of the last field";
        for (int k = 0; k < 16; ++k) {
            svi[k] |= b[k];
            nijedan[k] |= static_cast<uint8_t>(~b[k]);
        }
    }
    // Every other bit is random: seen both set and clear.
    for (int k = 0; k < 16; ++k) {
        // These are the fixed bits. Every other bit must have been seen both set and clear over
        // the 500 identifiers.
        const uint8_t stalni = k == 6 ? 0xF0 : k == 8 ? 0xC0 : 0x00;
        EXPECT_EQ(svi[k] & nijedan[k], static_cast<uint8_t>(~stalni) & 0xFF) << "byte " << k;
    }
}

} // namespace
} // namespace trabion
