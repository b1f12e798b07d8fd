// Number texts shared by the summary, the drawings, the files and the report.
#pragma once

#include <string>

namespace trabion {

// value with exactly `decimala` decimals: the decimal expansion is first cut to `znamenke`
// significant digits, then rounded half up in magnitude; a value that rounds to zero has no sign.
// A value with more than `znamenke` digits before the separator is written as d.ddd…E+x.
std::string FiksniBroj(double value, int decimala, char separator, int znamenke = 15);
// The same appended to `s`, whose room a caller keeps from one text to the next.
void DodajFiksniBroj(std::string& s, double value, int decimala, char separator, int znamenke = 15);

// value with at most n decimals (pattern "0.##…"): rounded half away from zero, trailing zeros
// and then a trailing separator dropped; n = 0 gives an integer. `separator` is the user's
// regional decimal separator.
std::string FormatBroja(int n, double value, char separator);
void DodajFormatBroja(std::string& s, int n, double value, char separator);
// A whole number's digits appended to `s`.
void DodajCijeli(std::string& s, int v);
// "{fi}" followed by d, e.g. "{fi}12".
std::string FiTekst(int d);

} // namespace trabion
