/*
 * Tests for the Word writing functions, run against a recorder that logs automation calls as
 * strings and typed runs with their font flags, so a test can compare exact call sequences instead
 * of a real document. Formula markup is checked by the runs it splits into, numbers by their
 * formatted text, and verdict lines, headings, paragraphs, pictures and tables by the calls they
 * issue. TSesija opens Word on a fresh recorder and then clears its log, so later expectations
 * hold only the calls made by the function under test.
 */
#include "report/Pisaci.h"
#include "report/Snimac.h"

#include "markup/Tekst.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace trabion {
namespace {

// A typed run as '_{...}' (subscript), '^{...}' (superscript) or plain text.
std::vector<std::string> Dijelovi(const std::vector<TUtipkano>& utipkano) {
    // Marks a subscript run as _{…} and a superscript run as ^{…}, so one string per run shows
    // both the text and its position; a run flagged as subscript is shown as a subscript even if
    // the superscript flag is also set.
    std::vector<std::string> d;
    for (const TUtipkano& u : utipkano) {
        const std::string t = Utf8IzUtf16(u.Tekst);
        d.push_back(u.Subscript ? "_{" + t + "}" : u.Superscript ? "^{" + t + "}" : t);
    }
    return d;
}

// snimac must stay declared before W: members are initialised in declaration order, and W is built
// from the recorder through OtvoriWord.
struct TSesija {
    TSnimacWorda snimac;
    TWordVeza W;
    explicit TSesija(char separator = ',') : W(OtvoriWord(snimac, separator)) {
        snimac.Pozivi.clear();
    }
};

// Word is made visible before the document is added, and screen updating is switched off only
// after that.
TEST(OtvoriWord, ReachesWordInOrderAndSuspendsScreenUpdating) {
    TSnimacWorda s;
    OtvoriWord(s, ',');
    EXPECT_EQ(s.Pozivi,
              (std::vector<std::string>{"Application.Visible = true", "Application.Documents.Add()",
                                        "Application.ScreenUpdating = false"}));
}

struct TFormula {
    std::string markup;
    std::vector<std::string> dijelovi;
};

class PisiFormuluTest : public testing::TestWithParam<TFormula> {};

// The runs are compared as Dijelovi renders them, so a plain run and a subscript run with the same
// text differ.
TEST_P(PisiFormuluTest, SplitsRuns) {
    TSesija s;
    PisiFormulu(s.W, GetParam().markup);
    EXPECT_EQ(Dijelovi(s.snimac.Utipkano), GetParam().dijelovi);
}

// Together these cases show the splitting rules. A superscript takes a signed number, as in ^-1,
// or a parenthesised group through its matching bracket, as in ((1+2)/3), or the rest of the text
// if the bracket never closes. A comma stays in it only before a digit: ^0,5 keeps it, ^2, y does
// not. A caret before a letter is dropped, so "a^b" gives plain "b". A lone trailing _ or ^ is
// typed literally. "a_ b" drops the underscore because the subscript would be empty. Empty markup
// types nothing.
INSTANTIATE_TEST_SUITE_P(
    Primjeri, PisiFormuluTest,
    testing::Values(TFormula{"{mu}_Ed = M_Ed/(b{dot}d^2{dot}f_cd)",
                             {"μ", "_{Ed}", " = M", "_{Ed}", "/(b·d", "^{2}", "·f", "_{cd}", ")"}},
                    TFormula{"A_s1,req = 5", {"A", "_{s1,req}", " = 5"}},
                    TFormula{"L_eff^2/8", {"L", "_{eff}", "^{2}", "/8"}},
                    TFormula{"cm^-1", {"cm", "^{-1}"}}, TFormula{"x^2.", {"x", "^{2}", "."}},
                    TFormula{"x^2, y", {"x", "^{2}", ", y"}}, TFormula{"x^0,5", {"x", "^{0,5}"}},
                    TFormula{"(100{rho}_l{dot}f_ck)^(1/3)",
                             {"(100ρ", "_{l}", "·f", "_{ck}", ")", "^{(1/3)}"}},
                    TFormula{"a^((1+2)/3) b", {"a", "^{((1+2)/3)}", " b"}},
                    TFormula{"a^(1/3", {"a", "^{(1/3}"}}, TFormula{"a^b", {"a", "b"}},
                    TFormula{"a_", {"a_"}}, TFormula{"a^", {"a^"}}, TFormula{"a_ b", {"a", " b"}},
                    TFormula{"3,450{dot}10^-4", {"3,450·10", "^{-4}"}},
                    TFormula{"{sigma}_s,qp = 1", {"σ", "_{s,qp}", " = 1"}},
                    TFormula{"A_s2,req{leq}B", {"A", "_{s2,req}", "≤B"}},
                    TFormula{"V_Ed,red {str} x", {"V", "_{Ed,red}", " → x"}},
                    TFormula{"max[a; v_min]{dot}b_w", {"max[a; v", "_{min}", "]·b", "_{w}"}},
                    TFormula{"[E_s] = GPa", {"[E", "_{s}", "] = GPa"}}, TFormula{"", {}}));

struct TKraj {
    char16_t c;
    bool kraj;
};

class KrajIndeksaTest : public testing::TestWithParam<TKraj> {};

// A subscript runs until the first character for which KrajIndeksa is true.
TEST_P(KrajIndeksaTest, EndsSubscript) {
    EXPECT_EQ(KrajIndeksa(GetParam().c), GetParam().kraj);
}

// A comma or a hyphen keeps a subscript going, which allows s1,req and s,qp. Both opening and
// closing round brackets end it, but of the square brackets only ']' does. The middle dot and the
// ≤, ≥ and → symbols end it, while Greek letters do not.
INSTANTIATE_TEST_SUITE_P(Znakovi, KrajIndeksaTest,
                         testing::Values(TKraj{u' ', true}, TKraj{u'=', true}, TKraj{u'(', true},
                                         TKraj{u')', true}, TKraj{u'+', true}, TKraj{u'*', true},
                                         TKraj{u'/', true}, TKraj{u'<', true}, TKraj{u'>', true},
                                         TKraj{u':', true}, TKraj{u';', true}, TKraj{u'.', true},
                                         TKraj{u'\u00B7', true}, TKraj{u'\u2264', true},
                                         TKraj{u'\u2265', true}, TKraj{u'\u2192', true},
                                         TKraj{u']', true}, TKraj{u',', false}, TKraj{u'-', false},
                                         TKraj{u'7', false}, TKraj{u'k', false}, TKraj{u'^', false},
                                         TKraj{u'[', false}, TKraj{u'\u03C1', false}));

struct TBroj {
    double v;
    int decimala;
    char separator;
    std::string tekst;
};

class BrojTekstTest : public testing::TestWithParam<TBroj> {};

// A negative decimala selects scientific notation. BrojTekst rounds halves away from zero (2,5
// gives 3, -2,5 gives -3) and writes no sign on a value that rounds to zero (-0,004 at two
// decimals gives 0,00). BrojEksp always gives a three-decimal mantissa times a power of ten in
// markup, except that zero is written as plain 0.
TEST_P(BrojTekstTest, Formats) {
    const TBroj& b = GetParam();
    if (b.decimala < 0)
        EXPECT_EQ(BrojEksp(b.v, b.separator), b.tekst);
    else
        EXPECT_EQ(BrojTekst(b.v, b.decimala, b.separator), b.tekst);
}

// decimala -1 stands for BrojEksp.
INSTANTIATE_TEST_SUITE_P(
    Primjeri, BrojTekstTest,
    testing::Values(
        TBroj{2.5, 0, ',', "3"}, TBroj{-0.004, 2, ',', "0,00"}, TBroj{-2.5, 0, '.', "-3"},
        TBroj{0.125, 2, ',', "0,13"}, TBroj{1234567.891, 3, ',', "1234567,891"},
        TBroj{5.0, 2, '.', "5.00"}, TBroj{0, -1, ',', "0"},
        TBroj{-0.00025, -1, ',', "-2,500{dot}10^-4"}, TBroj{1234, -1, ',', "1,234{dot}10^3"},
        TBroj{0.000345, -1, ',', "3,450{dot}10^-4"}, TBroj{0.000345, -1, '.', "3.450{dot}10^-4"},
        TBroj{1000, -1, ',', "1,000{dot}10^3"}, TBroj{0.001, -1, ',', "1,000{dot}10^-3"},
        TBroj{7.5, -1, ',', "7,500{dot}10^0"}, TBroj{1e-15, -1, ',', "1,000{dot}10^-15"},
        // a mantissa that rounds to ten moves to the next power
        TBroj{2.5 * (50.0 - 10.0) * 1e-6, -1, ',', "1,000{dot}10^-4"},
        TBroj{9.9996e-4, -1, ',', "1,000{dot}10^-3"},
        TBroj{-9.99951e-4, -1, '.', "-1.000{dot}10^-3"},
        TBroj{9.99949e5, -1, ',', "9,999{dot}10^5"}, TBroj{9.9999e-1, -1, ',', "1,000{dot}10^0"}));

// The passing word is lower case and the failing one is upper case.
TEST(OcjenaTekst, WordsOfTheSummary) {
    EXPECT_EQ(OcjenaTekst(true), "zadovoljava");
    EXPECT_EQ(OcjenaTekst(false), "NE ZADOVOLJAVA");
}

// An empty text issues no calls at all, not even the font resets.
TEST(PisiDio, EmptyTextTypesNothing) {
    TSesija s;
    PisiDio(s.W, u"", true, false);
    EXPECT_TRUE(s.snimac.Pozivi.empty());
}

// Both position flags are set before typing and both are cleared afterwards, so the next run
// starts in plain position whatever this one was.
TEST(PisiDio, SetsPositionTypesAndResets) {
    TSesija s;
    PisiDio(s.W, u"Ed", true, false);
    EXPECT_EQ(s.snimac.Pozivi, (std::vector<std::string>{"Selection.Font.Subscript = true",
                                                         "Selection.Font.Superscript = false",
                                                         "Selection.TypeText(\"Ed\")",
                                                         "Selection.Font.Subscript = false",
                                                         "Selection.Font.Superscript = false"}));
}

// The label keeps its subscripts and ends with two spaces, an arrow and two spaces. Only the
// verdict word is switched to bold and coloured, 32768 when it passes and 255 when it fails. The
// colour goes back to automatic and bold goes off before the paragraph ends. The style is set to
// Normal first.
TEST(PisiProvjeru, OnlyTheVerdictIsBoldAndColoured) {
    for (const bool ok : {true, false}) {
        TSesija s;
        PisiProvjeru(s.W, "V_Ed = 1", ok);
        const std::string rijec = ok ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA";
        const int32_t boja = ok ? 32768 : 255;
        ASSERT_EQ(s.snimac.Utipkano.size(), 4u);
        const auto& u = s.snimac.Utipkano;
        EXPECT_EQ(Utf8IzUtf16(u[0].Tekst), "V");
        EXPECT_EQ(Utf8IzUtf16(u[1].Tekst), "Ed");
        EXPECT_TRUE(u[1].Subscript);
        EXPECT_EQ(Utf8IzUtf16(u[2].Tekst), " = 1  →  ");
        EXPECT_FALSE(u[2].Bold);
        // The verdict formatting forms the last six recorded calls.
        const std::vector<std::string> kraj(s.snimac.Pozivi.end() - 6, s.snimac.Pozivi.end());
        EXPECT_EQ(kraj, (std::vector<std::string>{"Selection.Font.Bold = true",
                                                  "Selection.Font.Color = " + std::to_string(boja),
                                                  "Selection.TypeText(\"" + rijec + "\")",
                                                  "Selection.Font.Color = -16777216",
                                                  "Selection.Font.Bold = false",
                                                  "Selection.TypeParagraph()"}));
        EXPECT_EQ(s.snimac.Pozivi.front(), "Selection.Style = -1");
    }
}

// The label is parsed as markup and typed in italic with a space after it. Its ')' ends the
// subscript, which leaves "): " as its own run. The formula follows upright, and only one
// paragraph break is typed for the whole line.
TEST(PisiRedFormule, ItalicLabelWithRunsThenUprightFormulaInOneParagraph) {
    TSesija s;
    PisiRedFormule(s.W, "Raspucani presjek ({alfa}_e):", "x = 1");
    std::vector<std::pair<std::string, bool>> dijelovi;
    for (const TUtipkano& u : s.snimac.Utipkano)
        dijelovi.emplace_back((u.Subscript ? "_" : "") + Utf8IzUtf16(u.Tekst), u.Italic);
    EXPECT_EQ(dijelovi,
              (std::vector<std::pair<std::string, bool>>{
                  {"Raspucani presjek (α", true}, {"_e", true}, {"): ", true}, {"x = 1", false}}));
    EXPECT_EQ(
        std::count(s.snimac.Pozivi.begin(), s.snimac.Pozivi.end(), "Selection.TypeParagraph()"), 1);
}

// When the label is empty, italic is neither switched on nor off.
TEST(PisiRedFormule, EmptyLabelLeavesItalicAlone) {
    TSesija s;
    PisiRedFormule(s.W, "", "x");
    EXPECT_EQ(std::count_if(s.snimac.Pozivi.begin(), s.snimac.Pozivi.end(),
                            [](const std::string& p) { return p.find("Italic") != p.npos; }),
              0);
}

struct TNaslov {
    int razina;
    int stil;
};

class PisiNaslovTest : public testing::TestWithParam<TNaslov> {};

// A heading is typed as one run in which symbol names are replaced but _ and ^ stay literal, as
// "Ø_a^2" shows.
TEST_P(PisiNaslovTest, StyleAndOneRunWithoutMarks) {
    TSesija s;
    PisiNaslov(s.W, "{fi}_a^2", GetParam().razina);
    EXPECT_EQ(s.snimac.Pozivi, (std::vector<std::string>{
                                   "Selection.Style = " + std::to_string(GetParam().stil),
                                   "Selection.TypeText(\"Ø_a^2\")", "Selection.TypeParagraph()"}));
}

// Level 0 maps to style -63 and level 1 to -2; 2, 5 and -1 all map to -3, so any other level falls
// back to the second heading style.
INSTANTIATE_TEST_SUITE_P(Razine, PisiNaslovTest,
                         testing::Values(TNaslov{0, -63}, TNaslov{1, -2}, TNaslov{2, -3},
                                         TNaslov{5, -3}, TNaslov{-1, -3}));

// Bold is switched on before the first run and off just before the paragraph break, so both runs
// of "a_b" come out bold.
TEST(PisiOdlomak, NormalStyleBoldAroundTheFormula) {
    TSesija s;
    PisiOdlomak(s.W, "a_b", true);
    EXPECT_EQ(s.snimac.Pozivi.front(), "Selection.Style = -1");
    EXPECT_EQ(s.snimac.Pozivi[1], "Selection.Font.Bold = true");
    ASSERT_EQ(s.snimac.Utipkano.size(), 2u);
    EXPECT_TRUE(s.snimac.Utipkano[0].Bold && s.snimac.Utipkano[1].Bold);
    EXPECT_EQ(
        std::vector<std::string>(s.snimac.Pozivi.end() - 2, s.snimac.Pozivi.end()),
        (std::vector<std::string>{"Selection.Font.Bold = false", "Selection.TypeParagraph()"}));
}

// A null picture leaves the document untouched.
TEST(UmetniSliku, NoPictureTypesNothing) {
    TSesija s;
    UmetniSliku(s.W, nullptr, 300);
    EXPECT_TRUE(s.snimac.Pozivi.empty());
}

// The picture is embedded rather than linked and is centred. It keeps its aspect ratio, so only
// the width is set. Alignment returns to left after the paragraph, so following text is not
// centred.
TEST(UmetniSliku, CentredEmbeddedPictureAtTheWidthThenLeft) {
    const TSlikaDatoteke slika("x");
    TSesija s;
    UmetniSliku(s.W, &slika, 453);
    EXPECT_EQ(s.snimac.Pozivi,
              (std::vector<std::string>{
                  "Selection.Style = -1", "Selection.ParagraphFormat.Alignment = 1",
                  "Selection.InlineShapes.AddPicture(slika 1, false, true)",
                  "InlineShape(1).LockAspectRatio = -1", "InlineShape(1).Width = 453",
                  "Selection.TypeParagraph()", "Selection.ParagraphFormat.Alignment = 0"}));
}

// The cells that were right-aligned, as "row,column", from the recorded calls.
std::vector<std::string> DesnoPoravnate(const std::vector<std::string>& pozivi) {
    // Tracks the most recently selected cell; each right-alignment call is credited to it. For
    // example, "Table(1).Cell(2, 4).Select()" yields "2, 4". This relies on the alignment call
    // coming after the cell's Select.
    std::vector<std::string> desno;
    std::string celija;
    for (const std::string& p : pozivi) {
        if (p.find(".Cell(") != p.npos)
            celija = p.substr(p.find(".Cell(") + 6, p.find(").Select") - p.find(".Cell(") - 6);
        if (p == "Selection.ParagraphFormat.Alignment = 2")
            desno.push_back(celija);
    }
    return desno;
}

// A first right-aligned column of 99 in a two-column table right-aligns nothing.
TEST(PisiTablicu, NoRightAlignedColumnBeyondTheLast) {
    TSesija s;
    PisiTablicu(s.W, {"a", "b", "c", "d", "e", "f"}, 3, 2, 99);
    EXPECT_TRUE(DesnoPoravnate(s.snimac.Pozivi).empty());
}

TEST(PisiTablicu, ColumnsFromKRightAlignedBelowTheHeader) {
    TSesija s;
    // With 7 columns and a first right-aligned column of 4, only row 2 gets columns 4 to 7
    // right-aligned; the header row stays left.
    PisiTablicu(s.W, std::vector<std::string>(14, "1"), 2, 7, 4);
    EXPECT_EQ(DesnoPoravnate(s.snimac.Pozivi),
              (std::vector<std::string>{"2, 4", "2, 5", "2, 6", "2, 7"}));
}

TEST(PisiTablicu, CallsInWordsOrderCellsRowByRow) {
    TSesija s;
    // The header row is made bold and shaded before any cell is filled. Each cell is selected and
    // collapsed to its start before typing. Empty cell (2,1) gets only those two calls, and right
    // alignment for (2,2) comes before its runs.
    PisiTablicu(s.W, {"h_1", "h2", "", "x^2"}, 2, 2, 2);
    std::vector<std::string> ocekivano = {
        "Selection.Range", "Document.Tables.Add(Range, 2, 2)", "Table(1).Borders.Enable = true",
        "Table(1).Rows.Item(1).Range.Font.Bold = true",
        "Table(1).Rows.Item(1).Shading.BackgroundPatternColor = 14277081"};
    const auto dodaj = [&](std::vector<std::string> p) {
        ocekivano.insert(ocekivano.end(), p.begin(), p.end());
    };
    // Mirrors PisiDio's five calls for one run.
    const auto dio = [&](const std::string& t, bool sub, bool sup) {
        dodaj({"Selection.Font.Subscript = " + std::string(sub ? "true" : "false"),
               "Selection.Font.Superscript = " + std::string(sup ? "true" : "false"),
               "Selection.TypeText(\"" + t + "\")", "Selection.Font.Subscript = false",
               "Selection.Font.Superscript = false"});
    };
    dodaj({"Table(1).Cell(1, 1).Select()", "Selection.Collapse(1)"});
    dio("h", false, false);
    dio("1", true, false);
    dodaj({"Table(1).Cell(1, 2).Select()", "Selection.Collapse(1)"});
    dio("h2", false, false);
    dodaj({"Table(1).Cell(2, 1).Select()", "Selection.Collapse(1)", "Table(1).Cell(2, 2).Select()",
           "Selection.Collapse(1)", "Selection.ParagraphFormat.Alignment = 2"});
    dio("x", false, false);
    dio("2", false, true);
    // After autofitting the columns, the cursor moves to the end of the document so the following
    // paragraph lands below the table.
    dodaj({"Table(1).Columns.AutoFit()", "Selection.EndKey(6)", "Selection.TypeParagraph()"});
    EXPECT_EQ(s.snimac.Pozivi, ocekivano);
}

TEST(PisiTablicu, TooFewCellsIsAnErrorNotAnOverrun) {
    TSesija s;
    // Three cells for a 2 by 2 table raise std::out_of_range rather than reading past the list.
    EXPECT_THROW(PisiTablicu(s.W, {"a", "b", "c"}, 2, 2, 99), std::out_of_range);
}

} // namespace
} // namespace trabion
