#include "ifc/Guid.h"

#include "foundation/RazlogSustava.h"

#include <cerrno>
#include <stdexcept>

#if __has_include(<sys/random.h>)
#include <sys/random.h>
#else
#include <random>
#endif

namespace trabion {

std::array<uint8_t, 16> BajtoviGuida(const TGuid& g) {
    std::array<uint8_t, 16> b{};
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<uint8_t>(g.Data1 >> (24 - 8 * i));
    b[4] = static_cast<uint8_t>(g.Data2 >> 8);
    b[5] = static_cast<uint8_t>(g.Data2);
    b[6] = static_cast<uint8_t>(g.Data3 >> 8);
    b[7] = static_cast<uint8_t>(g.Data3);
    for (int i = 0; i < 8; ++i)
        b[8 + i] = g.Data4[i];
    return b;
}

std::string KomprimiraniGuid(const std::array<uint8_t, 16>& bajtovi) {
    static constexpr char znamenke[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
    // Long division of the big-endian number by 64; each remainder is the next digit from the
    // right. 22 digits hold 132 bits, so the first is always '0' to '3'.
    std::array<uint8_t, 16> broj = bajtovi;
    std::string s(22, '0');
    for (int mjesto = 21; mjesto >= 0; --mjesto) {
        unsigned ostatak = 0;
        for (uint8_t& bajt : broj) {
            const unsigned dio = (ostatak << 8) | bajt;
            bajt = static_cast<uint8_t>(dio / 64);
            ostatak = dio % 64;
        }
        s[mjesto] = znamenke[ostatak];
    }
    return s;
}

namespace {

// Random bytes straight from the operating system's generator.
void SlucajniBajtovi(void* bajtovi, std::size_t broj) {
#if __has_include(<sys/random.h>)
    if (getentropy(bajtovi, broj) != 0)
        throw std::runtime_error("Operacijski sustav nije dao slučajne bitove: " +
                                 RazlogSustava(errno));
#else
    std::random_device izvor;
    auto* b = static_cast<unsigned char*>(bajtovi);
    for (std::size_t i = 0; i < broj; ++i)
        b[i] = static_cast<unsigned char>(izvor());
#endif
}

} // namespace

std::string NoviGuid() {
    // The four fields as the system's GUID holds them in memory, then laid out field by field.
    static_assert(sizeof(TGuid) == 16, "a GUID is 128 bits without padding");
    TGuid g;
    SlucajniBajtovi(&g, sizeof g);
    // A random GUID as the system makes one: version 4, RFC 4122 variant, 122 random bits.
    g.Data3 = static_cast<uint16_t>((g.Data3 & 0x0FFF) | 0x4000);
    g.Data4[0] = static_cast<uint8_t>((g.Data4[0] & 0x3F) | 0x80);
    return KomprimiraniGuid(BajtoviGuida(g));
}

} // namespace trabion
