// Reading typed numbers and the validation rules of the input.
#pragma once

#include "Zapisi.h"

#include <optional>
#include <string>
#include <string_view>

namespace trabion {

// The label numeric row i (0 to 22) shows for a section type: row 5 reads differently for the
// half-T section.
std::string NatpisPolja(int i, uint8_t presjek);

// Without leading and trailing blanks and control characters (UTF-8 bytes of other characters
// are all above the blank).
std::string Obrezi(std::string_view tekst);

// The cement class as typed: trimmed and in upper case; 0 when that is not one byte, which the
// rules then reject like any letter but S, N and R.
char ProcitajKlasuCementa(std::string_view tekst);
// A word of a fixed list as typed: trimmed and in upper case; the rules check it against the list.
std::string ProcitajIzbor(std::string_view tekst);
// Reads one typed number ('.' or ',' as decimal separator); nullopt when it is not a number.
std::optional<double> ProcitajBroj(const std::string& tekst);
// The message for a text that is not a number in the row with this label.
std::string PorukaNeispravanBroj(const std::string& tekst, const std::string& natpis);
// Bar count as typed, rounded half to even (bounded to the 32-bit range; the rules reject
// anything above 999 afterwards).
int32_t BrojSipki(double procitano);
// Extra loads a position may carry.
inline constexpr std::size_t NajviseTereta = 50;

// Throws GreskaUlaza with the first broken rule's message and the field it concerns. The counts
// are checked as read.
void ProvjeriUlaz(const TUlaz& U, double brojDonjihProcitano, double brojGornjihProcitano);

} // namespace trabion
