// The input as a JSON object, each field under its own name in TUlaz's order: the "ulaz" of a
// design's JSON (every field, "tereti" an empty list when there are none) and one position of the
// project file (the fields version 1 did not know, the extra loads among them, only where they
// differ from their default).
#pragma once

#include "engine/Zapisi.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace trabion {

// Numbers as JSON numbers, Presjek and RazredBetona as indices, KlasaCementa as a one-letter
// text, VlastitaTezina as a boolean.
enum class OpsegUlaza : uint8_t { SvaPolja, PoljaProjekta };
nlohmann::ordered_json JsonUlaza(const TUlaz& U, OpsegUlaza opseg = OpsegUlaza::PoljaProjekta);
// The oldest project-file version that knows every field the project writes of this input.
int VerzijaUlaza(const TUlaz& U);

} // namespace trabion
