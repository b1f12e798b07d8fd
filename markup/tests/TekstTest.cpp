/*
 * Checks the markup conversions: the token table, NadjiTok's matches and the end offset it leaves
 * untouched on failure, PretvoriTekst into UTF-16 and back to UTF-8, TekstZaDxf into Windows-1250
 * bytes and escapes, and BrojSTockom's rounding and exponent fallback. Most tests are tables of
 * inputs and expected outputs checked in a loop, with the input streamed into the failure message.
 */
#include "markup/Tekst.h"

#include <gtest/gtest.h>

#include <set>

using namespace trabion;

TEST(Tokovi, TwentySevenUniqueNamesInTableOrder) {
    ASSERT_EQ(Tokovi.size(), 27u);
    std::set<std::string_view> imena;
    for (const TTok& t : Tokovi)
        imena.insert(t.Ime);
    // A set drops duplicates, so a size of 27 shows that every name is distinct.
    EXPECT_EQ(imena.size(), 27u);
    EXPECT_EQ(Tokovi[0].Ime, "mu");
    EXPECT_EQ(Tokovi[10].Ime, "sigma");
    EXPECT_EQ(Tokovi[10].Znak, u'\u03C3');
    EXPECT_EQ(Tokovi[10].Dxf, "\\U+03C3");
    EXPECT_EQ(Tokovi[17].Dxf, "\xB7");
    EXPECT_EQ(Tokovi[20].Ime, "fi");
    EXPECT_EQ(Tokovi[20].Dxf, "%%c");
    EXPECT_EQ(Tokovi[26].Ime, "prom");
    EXPECT_EQ(Tokovi[26].Dxf, "\x89");
}

// Pins all 27 entries in order and checks that each name is found inside a text and becomes its
// DXF spelling.
TEST(Tokovi, EveryEntryAsListed) {
    struct Slucaj {
        std::string_view ime;
        char16_t znak;
        std::string_view dxf;
    };
    const Slucaj tablica[27] = {
        {"mu", 0x03BC, "\\U+03BC"},
        {"zeta", 0x03B6, "\\U+03B6"},
        {"xi", 0x03BE, "\\U+03BE"},
        {"rho", 0x03C1, "\\U+03C1"},
        {"phi", 0x03C6, "\\U+03C6"},
        {"eps", 0x03B5, "\\U+03B5"},
        {"alfa", 0x03B1, "\\U+03B1"},
        {"beta", 0x03B2, "\\U+03B2"},
        {"psi", 0x03C8, "\\U+03C8"},
        {"gama", 0x03B3, "\\U+03B3"},
        {"sigma", 0x03C3, "\\U+03C3"},
        {"theta", 0x03B8, "\\U+03B8"},
        {"ni", 0x03BD, "\\U+03BD"},
        {"omega", 0x03C9, "\\U+03C9"},
        {"Delta", 0x0394, "\\U+0394"},
        {"leq", 0x2264, "<="},
        {"geq", 0x2265, ">="},
        {"dot", 0x00B7, "\xB7"},
        {"inf", 0x221E, "oo"},
        {"str", 0x2192, "->"},
        {"fi", 0x00D8, "%%c"},
        {"kor", 0x221A, "sqrt"},
        {"x", 0x00D7, "x"},
        {"crta", 0x2013, "-"},
        {"2", 0x00B2, "2"},
        {"3", 0x00B3, "3"},
        {"prom", 0x2030, "\x89"},
    };
    for (std::size_t k = 0; k < 27; ++k) {
        EXPECT_EQ(Tokovi[k].Ime, tablica[k].ime) << k;
        EXPECT_EQ(Tokovi[k].Znak, tablica[k].znak) << k;
        EXPECT_EQ(Tokovi[k].Dxf, tablica[k].dxf) << k;
        // Each token is found by its name and turned into its DXF spelling.
        const std::string ulaz = "a{" + std::string(tablica[k].ime) + "}b";
        std::size_t kraj = 0;
        EXPECT_EQ(NadjiTok(ulaz, 1, kraj), int(k));
        // In 'a{name}b' the closing '}' is the second-last byte, so kraj equals size - 2.
        EXPECT_EQ(kraj, ulaz.size() - 2);
        EXPECT_EQ(TekstZaDxf(ulaz), "a" + std::string(tablica[k].dxf) + "b");
    }
}

TEST(NadjiTok, FindsTokenAndItsClosingBrace) {
    std::size_t kraj = 99;
    // Index 20 is fi and index 10 is sigma; kraj is counted from the start of the whole text, not
    // from p.
    EXPECT_EQ(NadjiTok("{fi}12", 0, kraj), 20);
    EXPECT_EQ(kraj, 3u);
    EXPECT_EQ(NadjiTok("a{sigma}s", 1, kraj), 10);
    EXPECT_EQ(kraj, 7u);
}

TEST(NadjiTok, NoTokenLeavesEndUnset) {
    struct Slucaj {
        const char* tekst;
        std::size_t p;
    };
    // Each case fails for its own reason: a case mismatch, no closing brace, an empty name, the
    // name '{fi' at offset 0, a '}' beyond the ninth position, no '{' at p, and a text ending
    // before the brace.
    for (const Slucaj& s :
         {Slucaj{"{Fi}12", 0}, Slucaj{"{abc", 0}, Slucaj{"{}", 0}, Slucaj{"{{fi}", 0},
          Slucaj{"{abcdefghi}", 0}, Slucaj{"x", 0}, Slucaj{"{fi", 0}}) {
        // A sentinel value that must survive, since a failed lookup never writes kraj.
        std::size_t kraj = 77;
        EXPECT_EQ(NadjiTok(s.tekst, s.p, kraj), -1) << s.tekst;
        EXPECT_EQ(kraj, 77u) << s.tekst;
    }
}

TEST(NadjiTok, NameOfEightFitsNineNeverDoes) {
    // No 8-letter token exists, so an 8-letter name is looked up and not found; a name of 9
    // never reaches the lookup even though a '}' follows.
    std::size_t kraj = 0;
    EXPECT_EQ(NadjiTok("{abcdefgh}", 0, kraj), -1);
    EXPECT_EQ(NadjiTok("{sigmaaaaa}", 0, kraj), -1);
}

TEST(PretvoriTekst, Examples) {
    struct Slucaj {
        const char* ulaz;
        std::u16string izlaz;
    };
    const Slucaj slucajevi[] = {
        {"{fi}12", u"\u00D812"},
        {"{sigma}{2}", u"\u03C3\u00B2"},
        {"{Fi}12", u"{Fi}12"},
        {"{{fi}", u"{\u00D8"},
        {"{abc", u"{abc"},
        {"{}", u"{}"},
        {"{abcdefghi}", u"{abcdefghi}"},
        {"Č{dot}ć", u"Č\u00B7ć"},
        {"", u""},
        {"w{dot}k {leq} 0,3 mm", u"w\u00B7k \u2264 0,3 mm"},
        {"{crta}", u"\u2013"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(PretvoriTekst(s.ulaz), s.izlaz) << s.ulaz;
    // Č and ć take two UTF-8 bytes each but one UTF-16 unit each, so the three characters give
    // size 3.
    EXPECT_EQ(PretvoriTekst("Č{dot}ć").size(), 3u);
}

TEST(PretvoriTekst, EveryTokenBecomesOneCharacter) {
    for (const TTok& t : Tokovi) {
        const std::string ulaz = "{" + std::string(t.Ime) + "}";
        EXPECT_EQ(PretvoriTekst(ulaz), std::u16string(1, t.Znak)) << ulaz;
    }
}

TEST(PretvoriTekst, Utf8Round) {
    EXPECT_EQ(PretvoriTekstUtf8("{fi}12 {sigma}s"), "Ø12 σs");
    EXPECT_EQ(Utf8IzUtf16(u"ŠĐČĆŽ \U0001F600"), "ŠĐČĆŽ \U0001F600");
    // A four-byte sequence comes out as a surrogate pair.
    EXPECT_EQ(Cp1250UWide("\U0001F600"), u"\U0001F600");
    // 0xFF is no lead byte, so it becomes one U+FFFD and decoding resumes at 'z'.
    EXPECT_EQ(Cp1250UWide("a\xFFz"), u"a\uFFFDz");
}

TEST(TekstZaDxf, Examples) {
    struct Slucaj {
        const char* ulaz;
        std::string izlaz;
    };
    // '{sigma}{2}' shows that a token's DXF text is written as it stands, so sigma's escape runs
    // straight into the 2.
    const Slucaj slucajevi[] = {
        {"{fi}12", "%%c12"},
        {"{sigma}{2}", "\\U+03C32"},
        {"{Fi}12", "{Fi}12"},
        {"{{fi}", "{%%c"},
        {"{abc", "{abc"},
        {"{}", "{}"},
        {"", ""},
        {"w{dot}k", "w\xB7k"},
        {"1{prom}", "1\x89"},
        {"a {leq} b {geq} c", "a <= b >= c"},
        {"{crta} {x} {kor} {inf} {str}", "- x sqrt oo ->"},
        // Croatian letters in Windows-1250 bytes.
        {"Č č Ć ć Đ đ Š š Ž ž", "\xC8 \xE8 \xC6 \xE6 \xD0 \xF0 \x8A \x9A \x8E \x9E"},
        {"ležajevi", "le\x9E"
                     "ajevi"},
        // Characters that Windows-1250 lacks become the DXF escape, not lost.
        {"σ", "\\U+03C3"},
        {"€ ≤", "\x80 \\U+2264"},
        {"\U0001F600", "\\U+D83D\\U+DE00"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(TekstZaDxf(s.ulaz), s.izlaz) << s.ulaz;
}

// Rounding is half away from zero on the magnitude: 0.125 to two places gives 0.13 and -2.5 to
// none gives -3, while -0.004 rounds to zero and loses its sign.
TEST(BrojSTockom, Examples) {
    struct Slucaj {
        double v;
        int n;
        const char* izlaz;
    };
    // 999999999999999872 has 18 digits before the point and stays fixed; 1e18 has 19, so it is
    // written with an exponent.
    const Slucaj slucajevi[] = {
        {1234567.891, 3, "1234567.891"},
        {-0.004, 2, "0.00"},
        {3.14159, 0, "3"},
        {0.5, 0, "1"},
        {0.125, 2, "0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {25.0, 3, "25.000"},
        {200.0, 3, "200.000"},
        {1.0, 4, "1.0000"},
        {1.0, 6, "1.000000"},
        {0.414213562, 6, "0.414214"},
        {350.0, 1, "350.0"},
        {-0.0, 1, "0.0"},
        {0.6, 3, "0.600"},
        {-12.3456, 2, "-12.35"},
        // 18 digits before the separator still fixed; more fall back to exponent notation.
        {999999999999999872.0, 0, "999999999999999872"},
        {1e18, 3, "1.0E+18"},
        {1.5e20, 3, "1.5E+20"},
        {-2.5e19, 4, "-2.5E+19"},
        {123456789012345683968.0, 2, "1.23456789012345684E+20"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(BrojSTockom(s.v, s.n), s.izlaz) << s.v << " " << s.n;
}
