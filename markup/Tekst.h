// Symbol markup: the token table, token lookup, conversion of markup texts to UTF-16
// (screen, report, IFC) and to Windows-1250 DXF text, and the '.'-decimal number text of files.
//
// Texts live as UTF-8 std::string; a markup text is UTF-8 with tokens in braces ('{fi}12',
// '{sigma}s', 'w{dot}k'). Positions are 0-based byte offsets into the UTF-8 text; token names are
// ASCII, so counting bytes or characters finds the same tokens.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace trabion {

// One entry of the token table.
struct TTok {
    std::string_view Ime; // token name without the braces; case-sensitive
    char16_t Znak;        // the character that replaces the token in UTF-16 output
    std::string_view Dxf; // what replaces the token in DXF text (Windows-1250 bytes)
};

// The 27 tokens, in lookup order.
extern const std::array<TTok, 27> Tokovi;

// The token that starts at the '{' at byte offset p: its index in Tokovi, or -1 when there is
// no valid token there. On success `kraj` is set to the offset of the closing '}'; on -1 it is
// left unchanged. A name may be at most 8 characters; an empty name never matches.
int NadjiTok(std::string_view tekst, std::size_t p, std::size_t& kraj);

// The code-page step of our texts: UTF-8 to UTF-16 (where a Windows-1250 text would be
// converted). An invalid UTF-8 sequence becomes U+FFFD.
std::u16string Cp1250UWide(std::string_view tekst);

// Markup text -> UTF-16 with the symbols: every token becomes exactly one UTF-16 character.
std::u16string PretvoriTekst(std::string_view tekst);

// Markup text -> UTF-8 with the symbols (PretvoriTekst, then back to UTF-8); for outputs that
// are UTF-8 inside (XML, Qt strings built from UTF-8).
std::string PretvoriTekstUtf8(std::string_view tekst);

// UTF-16 -> UTF-8 (an unpaired surrogate becomes U+FFFD).
std::string Utf8IzUtf16(std::u16string_view tekst);

// Markup text -> DXF text in Windows-1250 bytes: tokens become their Dxf spelling; every other
// character is converted to Windows-1250 through iconv, and a character that code page lacks is
// written as the DXF escape \U+XXXX (four upper-case hex digits; beyond U+FFFF as the two
// escapes of its UTF-16 surrogate pair) instead of being lost.
std::string TekstZaDxf(std::string_view tekst);

// value as fixed-point text with exactly `decimala` digits after a '.': the decimal expansion
// to 18 significant digits rounded half up in magnitude, no grouping, never "-0.00"; more than
// 18 digits before the point in exponent notation ("1.5E+20"). Used for every number written
// into a file (DXF, IFC).
std::string BrojSTockom(double value, int decimala);

} // namespace trabion
