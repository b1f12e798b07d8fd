// Beams as rows of a spreadsheet: a header row of input field names (those of the field table),
// then one row per beam, fields separated by ',' or ';' (the header shows which) and quoted as in
// RFC 4180. A missing column takes the default; a value is read as FIELD=VALUE reads it. The
// column "tereti" holds the extra loads, each as a typed text ("G sila 50 2,0"), separated by '|'.
#pragma once

#include "engine/Zapisi.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace trabion {

struct TRedCsv {
    std::size_t Red = 0; // line of the file where the row starts; the header is line 1
    TUlaz Ulaz;          // as read; the defaults with whatever could be read when Greska is set
    std::string Greska;  // the message of a row that is not a valid input, naming the field
};

// Calls `red` for each row in order. Throws GreskaUlaza ("Red 1: ...") for a file without a
// header or with a column that is not an input field (or given twice).
void CitajCsvUlaza(std::string_view tekst, const std::function<void(const TRedCsv&)>& red);

// The byte order mark that spreadsheets put before UTF-8 text, and read to know it.
inline constexpr std::string_view BomUtf8 = "\xEF\xBB\xBF";

// One field for a CSV file: quoted when it holds the separator, a quote or a line break.
std::string PoljeCsv(std::string_view tekst, char separator);
// The same in place for the text of `s` from `pocetak` on, which a row's writer appended there.
void UPoljeCsv(std::string& s, std::size_t pocetak, char separator);

} // namespace trabion
