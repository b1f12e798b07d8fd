// File names as file systems that ignore case and Unicode normalisation compare them (Windows,
// macOS): "Č1.pdf", "č1.pdf" and "C" + combining caron + "1.pdf" name one file there.
#pragma once

#include <string>
#include <string_view>

namespace trabion {

// The name's key: letters with a combining mark composed (NFC) and lower case, for the Latin
// letters of Latin-1 and Latin Extended-A (every European Latin alphabet, Croatian ČĆĐŠŽ among
// them) and the Cyrillic letters; other characters and bytes that are not UTF-8 stay as they
// are. Two names with the same key clash.
std::string KljucImena(std::string_view ime);

} // namespace trabion
