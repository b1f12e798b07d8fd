/*
 * Checks two things. KljucImena gives the same key to names that differ only in letter case or in
 * composed versus decomposed accents, while distinct letters keep distinct keys. TImenaDatoteka
 * hands out file stems that do not clash under that folding. Each TImenaDatoteka object remembers
 * every name it has returned, so the order of Jedinstveno calls within a test decides which stem
 * gets a suffix. The first of a colliding group keeps its stem, and later ones take _2, _3 and so
 * on.
 */
#include "projekt/KljucImena.h"
#include "projekt/ImeDatoteke.h"

#include <gtest/gtest.h>

#include <string>

using namespace trabion;

namespace {

// "Č" written composed (U+010C) and as C + combining caron (U+030C).
const std::string CSastavljeno = "\xC4\x8C", CRastavljeno = "C\xCC\x8C";
const std::string cSastavljeno = "\xC4\x8D", cRastavljeno = "c\xCC\x8C";

// Each pair compares two keys, never the key text, so the cases hold whatever exact form the key
// takes.
TEST(KljucImena, CaseAndNormalisationFoldBeyondAscii) {
    const struct {
        std::string a, b;
        bool isti;
    } slucajevi[] = {
        {CSastavljeno + "1.pdf", cSastavljeno + "1.pdf", true},
        {CSastavljeno + "1.pdf", CRastavljeno + "1.pdf", true},
        {CRastavljeno + "1.pdf", cRastavljeno + "1.PDF", true},
        {"ĐURO_ŽŠĆ", "đuro_žšć", true},
        {"ÀÉÎÕÜÅŐŸ", "àéîõüåőÿ", true},
        {"ĄĘŁŃŚŹŻ", "ąęłńśźż", true},
        {"ЖУРО", "журо", true},
        {"A\xCC\x8A", "å", true}, // A + combining ring
        {"POZ_1", "poz_1", true},
        {CSastavljeno, "C", false}, // a letter with a mark is not the letter
        {"Ć1", "Č1", false},
        {"ß", "ss", false}, // only one-to-one folds
        {"\xFF"
         "a",
         "\xFF"
         "A",
         true}, // a byte that is not UTF-8 stays itself
        {"\xFF", "\xFE", false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(KljucImena(s.a) == KljucImena(s.b), s.isti) << s.a << " / " << s.b;
    // The key of a decomposed capital equals the composed small letter, so the key text is both
    // composed and lowered.
    EXPECT_EQ(KljucImena(CRastavljeno + "1"), cSastavljeno + "1");
}

TEST(ImenaDatoteka, CollidingMarksGetNumberedStems) {
    TImenaDatoteka imena;
    EXPECT_EQ(imena.Jedinstveno("A/1"), "A_1");
    // A/1 and A:1 both come out as A_1, so the second takes _2; a_1 folds to the same key and
    // takes _3 but keeps its own case in the stem.
    EXPECT_EQ(imena.Jedinstveno("A:1"), "A_1_2");
    EXPECT_EQ(imena.Jedinstveno("a_1"), "a_1_3");
    // An empty or blank mark falls back to the stem greda, which then collides like any other
    // stem.
    EXPECT_EQ(imena.Jedinstveno(""), "greda");
    EXPECT_EQ(imena.Jedinstveno("  "), "greda_2");
}

// "X" with _nacrt.pdf and "X_nacrt" with .pdf would both write X_nacrt.pdf.
TEST(ImenaDatoteka, FullFileNamesClashNotOnlyStems) {
    TImenaDatoteka imena;
    const std::vector<std::string> nastavci = {".pdf", "_nacrt.pdf"};
    EXPECT_EQ(imena.Jedinstveno("X", nastavci), "X");
    EXPECT_EQ(imena.Jedinstveno("X_nacrt", nastavci), "X_nacrt_2");
    EXPECT_EQ(imena.Jedinstveno("x_NACRT_2", nastavci), "x_NACRT_2_2");
    EXPECT_EQ(imena.Jedinstveno("Y", {".dxf"}), "Y");
    EXPECT_EQ(imena.Jedinstveno("Y", {".ifc"}), "Y") << "other file names are free";
}

TEST(ImenaDatoteka, MarksThatDifferInCaseOrNormalisationOnly) {
    TImenaDatoteka imena;
    EXPECT_EQ(imena.Jedinstveno(CSastavljeno + "1", {".dxf"}), CSastavljeno + "1");
    EXPECT_EQ(imena.Jedinstveno(cSastavljeno + "1", {".dxf"}), cSastavljeno + "1_2");
    EXPECT_EQ(imena.Jedinstveno(CRastavljeno + "1", {".dxf"}), CRastavljeno + "1_3");
}

} // namespace
