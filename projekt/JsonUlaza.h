// The input as a JSON object, every field under its own name in TUlaz's order: the "ulaz" of a
// design's JSON and one position of the project file.
#pragma once

#include "engine/Zapisi.h"

#include <nlohmann/json.hpp>

namespace trabion {

// Numbers as JSON numbers, Presjek and RazredBetona as indices, KlasaCementa as a one-letter
// text, VlastitaTezina as a boolean.
nlohmann::ordered_json JsonUlaza(const TUlaz& U);

} // namespace trabion
