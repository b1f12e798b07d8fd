// Reading typed numbers and the validation rules of the input.
#pragma once

#include "Zapisi.h"

#include <optional>
#include <string>
#include <string_view>

namespace trabion {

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
// A bar count as read into the field `polje`: throws GreskaUlaza for a number that is not whole;
// bounded to the 32-bit range (the rules reject anything above 999 afterwards).
int32_t BrojSipki(double procitano, const char* polje);
// Throws GreskaUlaza with the first broken rule's message and the field it concerns.
void ProvjeriUlaz(const TUlaz& U);

// Characters (code points) of a UTF-8 text.
std::size_t BrojZnakova(std::string_view tekst);
// The first n characters (code points) of a UTF-8 text, the whole text when it is shorter.
std::string_view PrviZnakovi(std::string_view tekst, std::size_t n);
// A typed value as a message repeats it: at most NajviseZnakovaUPoruci characters, a longer one
// cut there and followed by "…".
inline constexpr std::size_t NajviseZnakovaUPoruci = 40;
std::string ZaPoruku(std::string_view vrijednost);
// Extra loads a position may carry.
inline constexpr std::size_t NajviseTereta = 50;

} // namespace trabion
