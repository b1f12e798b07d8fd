// The input as a JSON object, each field under its own name in TUlaz's order: the "ulaz" of a
// design's JSON (every field) and one position of the project file (the fields version 1 did
// not know only where they differ from their default).
#pragma once

#include "engine/Zapisi.h"

#include <nlohmann/json.hpp>

namespace trabion {

// Numbers as JSON numbers, Presjek and RazredBetona as indices, KlasaCementa as a one-letter
// text, VlastitaTezina as a boolean.
enum class OpsegUlaza : uint8_t { SvaPolja, PoljaProjekta };
nlohmann::ordered_json JsonUlaza(const TUlaz& U, OpsegUlaza opseg = OpsegUlaza::PoljaProjekta);

} // namespace trabion
