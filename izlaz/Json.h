// The design as one JSON object {"ulaz": {...}, "rez": {...}}, every field under its own name.
#pragma once

#include "engine/Zapisi.h"

#include <string>

namespace trabion {

// The object on one line, as --json prints it (without the line end); invalid UTF-8 in a text
// becomes U+FFFD.
std::string JsonLinija(const TUlaz& U, const TRez& R);
// The same appended to `s`, whose room a batch keeps from line to line.
void DodajJsonLiniju(std::string& s, const TUlaz& U, const TRez& R);

// The line of a position with no design: {"oznaka": ..., "greska": ...} with its message.
std::string JsonGreske(const std::string& oznaka, const std::string& greska);

} // namespace trabion
