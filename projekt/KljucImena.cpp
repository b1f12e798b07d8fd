#include "projekt/KljucImena.h"

#include <array>

namespace trabion {

namespace {

// A byte that starts no UTF-8 character is kept as a code point of its own, in the range of
// lone low surrogates that no UTF-8 text holds.
constexpr char32_t ZaBajt = 0xDC00;

std::u32string Znakovi(std::string_view s) {
    std::u32string z;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80             ? 1
                              : (b & 0xE0) == 0xC0 ? 2
                              : (b & 0xF0) == 0xE0 ? 3
                              : (b & 0xF8) == 0xF0 ? 4
                                                   : 0;
        bool cijeli = n > 0 && i + n <= s.size();
        char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        for (std::size_t k = 1; cijeli && k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            cijeli = (t & 0xC0) == 0x80;
            c = (c << 6) | (t & 0x3F);
        }
        if (cijeli) {
            z += c;
            i += n;
        } else {
            z += ZaBajt + b;
            ++i;
        }
    }
    return z;
}

std::string Utf8(const std::u32string& z) {
    std::string s;
    for (const char32_t c : z) {
        if (c >= ZaBajt + 0x80 && c <= ZaBajt + 0xFF) {
            s += char(c - ZaBajt);
        } else if (c < 0x80) {
            s += char(c);
        } else if (c < 0x800) {
            s += char(0xC0 | c >> 6);
            s += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += char(0xE0 | c >> 12);
            s += char(0x80 | (c >> 6 & 0x3F));
            s += char(0x80 | (c & 0x3F));
        } else {
            s += char(0xF0 | c >> 18);
            s += char(0x80 | (c >> 12 & 0x3F));
            s += char(0x80 | (c >> 6 & 0x3F));
            s += char(0x80 | (c & 0x3F));
        }
    }
    return s;
}

// The canonical compositions of Latin-1 and Latin Extended-A: a combining mark, the letters it
// goes on and, in the same order, the letters they make.
struct TSastav {
    char32_t znak;
    std::string_view slova;
    std::u32string_view sastavljena;
};
constexpr std::array<TSastav, 13> Sastavi = {{
    {0x0300, "AEIOUaeiou", U"ÀÈÌÒÙàèìòù"},                             // grave
    {0x0301, "AEIOUYaeiouyCcLlNnRrSsZz", U"ÁÉÍÓÚÝáéíóúýĆćĹĺŃńŔŕŚśŹź"}, // acute
    {0x0302, "AEIOUaeiouCcGgHhJjSsWwYy", U"ÂÊÎÔÛâêîôûĈĉĜĝĤĥĴĵŜŝŴŵŶŷ"}, // circumflex
    {0x0303, "ANOanoIiUu", U"ÃÑÕãñõĨĩŨũ"},                             // tilde
    {0x0304, "AaEeIiOoUu", U"ĀāĒēĪīŌōŪū"},                             // macron
    {0x0306, "AaEeGgIiOoUu", U"ĂăĔĕĞğĬĭŎŏŬŭ"},                         // breve
    {0x0307, "CcEeGgIZz", U"ĊċĖėĠġİŻż"},                               // dot above
    {0x0308, "AEIOUaeiouyY", U"ÄËÏÖÜäëïöüÿŸ"},                         // diaeresis
    {0x030A, "AaUu", U"ÅåŮů"},                                         // ring above
    {0x030B, "OoUu", U"ŐőŰű"},                                         // double acute
    {0x030C, "CcDdEeLlNnRrSsTtZz", U"ČčĎďĚěĽľŇňŘřŠšŤťŽž"},             // caron
    {0x0327, "CcGgKkLlNnRrSsTt", U"ÇçĢģĶķĻļŅņŖŗŞşŢţ"},                 // cedilla
    {0x0328, "AaEeIiUu", U"ĄąĘęĮįŲų"},                                 // ogonek
}};

// `slovo` with the combining mark `znak`, or 0 when they make no letter of the table.
char32_t Sastavljeno(char32_t slovo, char32_t znak) {
    for (const TSastav& s : Sastavi)
        if (s.znak == znak && slovo < 0x80)
            if (const std::size_t i = s.slova.find(char(slovo)); i != std::string_view::npos)
                return s.sastavljena[i];
    return 0;
}

char32_t MaloSlovo(char32_t c) {
    const bool parno = c % 2 == 0;
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && parno)
        return c + 1;
    if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && !parno)
        return c + 1;
    if (c == 0x178) // Ÿ
        return 0xFF;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

} // namespace

std::string KljucImena(std::string_view ime) {
    std::u32string kljuc;
    for (const char32_t c : Znakovi(ime)) {
        if (!kljuc.empty())
            if (const char32_t s = Sastavljeno(kljuc.back(), c)) {
                kljuc.back() = s;
                continue;
            }
        kljuc += c;
    }
    for (char32_t& c : kljuc)
        c = MaloSlovo(c);
    return Utf8(kljuc);
}

} // namespace trabion
