#include "markup/Tekst.h"

#include <gtest/gtest.h>

#include <set>

using namespace trabion;

TEST(Tokovi, TwentySevenUniqueNamesInTableOrder) {
    ASSERT_EQ(Tokovi.size(), 27u);
    std::set<std::string_view> imena;
    for (const TTok& t : Tokovi)
        imena.insert(t.Ime);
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

TEST(NadjiTok, FindsTokenAndItsClosingBrace) {
    std::size_t kraj = 99;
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
    for (const Slucaj& s :
         {Slucaj{"{Fi}12", 0}, Slucaj{"{abc", 0}, Slucaj{"{}", 0}, Slucaj{"{{fi}", 0},
          Slucaj{"{abcdefghi}", 0}, Slucaj{"x", 0}, Slucaj{"{fi", 0}}) {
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
    EXPECT_EQ(Cp1250UWide("\U0001F600"), u"\U0001F600");
    EXPECT_EQ(Cp1250UWide("a\xFFz"), u"a\uFFFDz");
}

TEST(TekstZaDxf, Examples) {
    struct Slucaj {
        const char* ulaz;
        std::string izlaz;
    };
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

TEST(BrojSTockom, Examples) {
    struct Slucaj {
        double v;
        int n;
        const char* izlaz;
    };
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
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(BrojSTockom(s.v, s.n), s.izlaz) << s.v << " " << s.n;
}
