// A field's value from what an input holds: a typed text (FIELD=VALUE, CSV, the JSON object of
// --ulaz) or a scalar of the project file. Both read the enumerated fields (section type, concrete
// class) against the same choices of the field table.
#pragma once

#include "engine/PoljaUlaza.h"

#include <cstdint>
#include <optional>
#include <string>

namespace trabion {

// One scalar of the project file, or the start of an object or array where a scalar may stand.
struct TVrijednost {
    enum class Tip { Null, DaNe, Broj, Tekst, Slozena } tip = Tip::Null;
    bool daNe = false;
    double broj = 0;
    std::optional<int64_t> cijeli; // the number when it is whole and exactly representable
    const std::string* tekst = nullptr;
};

// The value of the file's scalar for the field; nullopt when it is not of the field's kind.
// Texts are kept as written but for the mark, which is trimmed as every input trims it.
std::optional<VrijednostPolja> VrijednostIzDatoteke(const TPoljeUlaza& p, const TVrijednost& v);
// What a field of each kind must be, for the message of a value of another type.
const char* OpisVrste(VrstaPolja v);

// The value of a typed text for the field, read as the window reads its controls; throws
// GreskaUlaza for a text that is not a value of the field. `natpis` names the field in the
// message of a text that is not a number.
VrijednostPolja VrijednostIzTeksta(const TPoljeUlaza& p, const std::string& tekst,
                                   const std::string& natpis);

} // namespace trabion
