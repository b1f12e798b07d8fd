// IFC global identifiers: a new random GUID in the 22-character compressed form.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace trabion {

// A GUID in its four fields.
struct TGuid {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    std::array<uint8_t, 8> Data4{};
};

// The 16 bytes in the order of the GUID's usual text form: the three numeric fields most
// significant byte first, then Data4 unchanged.
std::array<uint8_t, 16> BajtoviGuida(const TGuid& g);
// The 16 bytes read as one 128-bit number, written in base 64 with exactly 22 digits
// ("0-9A-Za-z_$"), most significant digit first.
std::string KomprimiraniGuid(const std::array<uint8_t, 16>& bajtovi);
// A new random (version 4) GUID from the operating system's random bits, laid out and
// compressed.
std::string NoviGuid();

} // namespace trabion
