// The design as one JSON object {"ulaz": {...}, "rez": {...}}, every field under its own name.
#pragma once

#include "engine/Zapisi.h"

#include <nlohmann/json.hpp>

namespace trabion {

nlohmann::ordered_json JsonProracuna(const TUlaz& U, const TRez& R);

} // namespace trabion
