/*
 * Converts markup texts (UTF-8 with brace tokens) into UTF-16, back into UTF-8, or into
 * Windows-1250 DXF text. NadjiTok recognises a token at a '{' by looking its name up in Tokovi.
 * PretvoriTekst and TekstZaDxf both scan byte by byte and ask NadjiTok at every '{'; a brace that
 * starts no token is kept as plain text. PretvoriTekst decodes the plain runs between tokens with
 * SljedeciZnak and DodajUtf16. TekstZaDxf writes ASCII unchanged, passes every other character
 * alone through an iconv converter opened on first need, and escapes whatever the code page lacks.
 */
#include "markup/Tekst.h"

#include "foundation/BrojTekst.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <optional>
#include <stdexcept>

namespace trabion {

// Order matters: NadjiTok returns the index of the first entry whose name matches, and the tests
// pin several of these indexes.
const std::array<TTok, 27> Tokovi = {{
    {"mu", u'\u03BC', "\\U+03BC"},
    {"zeta", u'\u03B6', "\\U+03B6"},
    {"xi", u'\u03BE', "\\U+03BE"},
    {"rho", u'\u03C1', "\\U+03C1"},
    {"phi", u'\u03C6', "\\U+03C6"},
    {"eps", u'\u03B5', "\\U+03B5"},
    {"alfa", u'\u03B1', "\\U+03B1"},
    {"beta", u'\u03B2', "\\U+03B2"},
    {"psi", u'\u03C8', "\\U+03C8"},
    {"gama", u'\u03B3', "\\U+03B3"},
    {"sigma", u'\u03C3', "\\U+03C3"},
    {"theta", u'\u03B8', "\\U+03B8"},
    {"ni", u'\u03BD', "\\U+03BD"},
    {"omega", u'\u03C9', "\\U+03C9"},
    {"Delta", u'\u0394', "\\U+0394"},
    {"leq", u'\u2264', "<="},
    {"geq", u'\u2265', ">="},
    {"dot", u'\u00B7', "\xB7"},
    {"inf", u'\u221E', "oo"},
    {"str", u'\u2192', "->"},
    {"fi", u'\u00D8', "%%c"},
    {"kor", u'\u221A', "sqrt"},
    {"x", u'\u00D7', "x"},
    {"crta", u'\u2013', "-"},
    {"2", u'\u00B2', "2"},
    {"3", u'\u00B3', "3"},
    {"prom", u'\u2030', "\x89"},
}};

int NadjiTok(std::string_view tekst, std::size_t p, std::size_t& kraj) {
    if (p >= tekst.size() || tekst[p] != '{')
        return -1;
    // The 9 positions after the '{' (a name of at most 8 characters, then the '}').
    std::size_t zatvorena = std::string_view::npos;
    // The bound p + 9 ends the search for '}' after eight name characters, so '{abcdefghi}' finds
    // no brace and is no token.
    for (std::size_t i = p + 1; i <= p + 9 && i < tekst.size(); ++i) {
        if (tekst[i] == '}') {
            zatvorena = i;
            break;
        }
    }
    if (zatvorena == std::string_view::npos)
        return -1;
    // The name is everything between the braces, so '{{fi}' at offset 0 gives the name '{fi',
    // which no entry matches; the caller's scan then finds '{fi}' at offset 1.
    const std::string_view ime = tekst.substr(p + 1, zatvorena - p - 1);
    if (ime.empty())
        return -1;
    for (std::size_t k = 0; k < Tokovi.size(); ++k) {
        if (Tokovi[k].Ime == ime) {
            kraj = zatvorena;
            return static_cast<int>(k);
        }
    }
    return -1;
}

namespace {

constexpr char32_t Zamjena = 0xFFFD;

// Decodes one code point of UTF-8 at i and advances i; an invalid sequence gives U+FFFD and
// consumes one byte.
char32_t SljedeciZnak(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int duljina = 0;
    char32_t cp = 0;
    char32_t najmanji = 0;
    // The lead byte fixes the sequence length, the payload bits it carries and the smallest code
    // point that length may encode; a continuation byte or a lead of F8..FF falls to the else
    // branch.
    if ((b0 & 0xE0) == 0xC0) {
        duljina = 2, cp = b0 & 0x1F, najmanji = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        duljina = 3, cp = b0 & 0x0F, najmanji = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        duljina = 4, cp = b0 & 0x07, najmanji = 0x10000;
    } else {
        ++i;
        return Zamjena;
    }
    // A sequence cut off by the end of the text is one replacement; only the lead byte is
    // consumed, so the bytes after it are decoded on their own.
    if (i + duljina > s.size()) {
        ++i;
        return Zamjena;
    }
    for (int k = 1; k < duljina; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return Zamjena;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below the 0x80 a two-byte form must reach),
    // values past U+10FFFF, and UTF-16 surrogates.
    if (cp < najmanji || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return Zamjena;
    }
    i += duljina;
    return cp;
}

// A code point from U+10000 up becomes a surrogate pair: for U+1F600, cp - 0x10000 = 0xF600, whose
// top ten bits give D83D and whose low ten bits give DE00.
void DodajUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Expects at most U+10FFFF, which is the largest value Utf8IzUtf16 can build from a pair; the
// thresholds pick one to four bytes.
void DodajUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void DodajDxfEscape(std::string& out, char16_t jedinica) {
    // Eight bytes hold the seven characters of \U+XXXX plus the terminator, and a char16_t never
    // needs more than four hex digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(jedinica));
    out += buf;
}

// UTF-8 -> Windows-1250 through iconv, one conversion descriptor per call.
class TCp1250 {
  public:
    // If iconv does not know WINDOWS-1250, the constructor throws, and TekstZaDxf fails for any
    // text with a non-ASCII character outside tokens.
    TCp1250() : cd_(iconv_open("WINDOWS-1250", "UTF-8")) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv ne poznaje kodnu stranicu WINDOWS-1250");
    }
    ~TCp1250() { iconv_close(cd_); }
    TCp1250(const TCp1250&) = delete;
    TCp1250& operator=(const TCp1250&) = delete;

    // Appends the Windows-1250 form of one UTF-8 encoded character; false when the code page
    // lacks it.
    bool Dodaj(std::string& out, std::string_view znak) {
        char* ulaz = const_cast<char*>(znak.data());
        std::size_t ulazLijevo = znak.size();
        char buf[8];
        char* izlaz = buf;
        std::size_t izlazLijevo = sizeof buf;
        // Resets the descriptor's shift state before each character, so a failed conversion leaves
        // nothing behind for the next one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        const std::size_t r = iconv(cd_, &ulaz, &ulazLijevo, &izlaz, &izlazLijevo);
        // A converted prefix with input still left over also counts as failure, and then nothing
        // is appended.
        if (r == static_cast<std::size_t>(-1) || ulazLijevo != 0)
            return false;
        out.append(buf, static_cast<std::size_t>(izlaz - buf));
        return true;
    }

  private:
    iconv_t cd_;
};

} // namespace

// Decodes the whole text as UTF-8 into UTF-16, one code point per step. Reserving the byte count
// is always enough, since no sequence yields more UTF-16 units than it has bytes.
std::u16string Cp1250UWide(std::string_view tekst) {
    std::u16string out;
    out.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size();)
        DodajUtf16(out, SljedeciZnak(tekst, i));
    return out;
}

// Plain text goes through Cp1250UWide in whole runs between tokens, so a multibyte character is
// always decoded whole; a '{' that starts no token stays inside its run.
std::u16string PretvoriTekst(std::string_view tekst) {
    std::u16string out;
    std::size_t pocetakNiza = 0; // start of the plain run not yet converted
    std::size_t i = 0;
    while (i < tekst.size()) {
        std::size_t kraj = 0;
        const int k = tekst[i] == '{' ? NadjiTok(tekst, i, kraj) : -1;
        if (k >= 0) {
            out += Cp1250UWide(tekst.substr(pocetakNiza, i - pocetakNiza));
            out.push_back(Tokovi[static_cast<std::size_t>(k)].Znak);
            i = kraj + 1;
            pocetakNiza = i;
        } else {
            ++i;
        }
    }
    // The tail after the last token, or the whole text when it has no token; an empty text gives
    // an empty string.
    out += Cp1250UWide(tekst.substr(pocetakNiza));
    return out;
}

std::string Utf8IzUtf16(std::u16string_view tekst) {
    std::string out;
    out.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        char32_t cp = tekst[i];
        // A high surrogate followed by a low one is combined, and a lone surrogate of either kind
        // becomes U+FFFD; D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < tekst.size() && tekst[i + 1] >= 0xDC00 &&
            tekst[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (tekst[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = Zamjena;
        }
        DodajUtf8(out, cp);
    }
    return out;
}

std::string PretvoriTekstUtf8(std::string_view tekst) {
    return Utf8IzUtf16(PretvoriTekst(tekst));
}

std::string TekstZaDxf(std::string_view tekst) {
    std::string out;
    out.reserve(tekst.size());
    // Stays empty for an all-ASCII text, so such a text never needs the code page and never
    // throws.
    std::optional<TCp1250> cp1250; // opened at the first non-ASCII character
    std::size_t i = 0;
    while (i < tekst.size()) {
        std::size_t kraj = 0;
        const int k = tekst[i] == '{' ? NadjiTok(tekst, i, kraj) : -1;
        if (k >= 0) {
            out += Tokovi[static_cast<std::size_t>(k)].Dxf;
            i = kraj + 1;
            continue;
        }
        if (static_cast<unsigned char>(tekst[i]) < 0x80) {
            out.push_back(tekst[i]);
            ++i;
            continue;
        }
        const std::size_t pocetak = i;
        const char32_t cp = SljedeciZnak(tekst, i);
        // A U+FFFD, whether from an invalid sequence or written in the text, skips iconv and goes
        // straight to the escape, so an invalid byte becomes \U+FFFD and only that one byte is
        // consumed.
        if (cp != Zamjena) {
            if (!cp1250)
                cp1250.emplace();
            if (cp1250->Dodaj(out, tekst.substr(pocetak, i - pocetak)))
                continue;
        }
        // A character iconv cannot convert is escaped one UTF-16 unit at a time, so a character
        // beyond U+FFFF gives two escapes.
        std::u16string jedinice;
        DodajUtf16(jedinice, cp);
        for (char16_t j : jedinice)
            DodajDxfEscape(out, j);
    }
    return out;
}

// Passes '.' and 18 to FiksniBroj; the declaration states the rounding and exponent rules that the
// tests check.
std::string BrojSTockom(double value, int decimala) {
    return FiksniBroj(value, decimala, '.', 18);
}

} // namespace trabion
