/*
 * Exercises the Word-style document model behind TWordVeza and how it renders to DOCX. Each test
 * opens a fresh TDoc and types through helpers such as PisiOdlomak, PisiTablicu, PisiNaslov and
 * UmetniSliku. It then checks the result twice: as the paragraph summary from test::Tijelo, and as
 * the XML that DocxDocumentXml, DocxStylesXml or DocxDijelovi produce. Atributi turns an XPath
 * query into a list of attribute values in document order, so most checks compare whole lists. The
 * package tests save real files with Spremi and compare their zip entries and bytes.
 */
#include "Pomoc.h"

#include "foundation/ZapisDatoteke.h"
#include "report/Docx.h"
#include "report/Pisaci.h"
#include "testsupport/PrivremenaMapa.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <pugixml.hpp>
#include <zip.h>

namespace trabion {
namespace {

using test::Tijelo;

// Pairs a document with a connection opened on it. word is declared before W, so it is constructed
// first, which W's initializer needs because it opens the connection on word.
struct TDoc {
    TDocxWord word;
    TWordVeza W;
    TDoc() : W(OtvoriWord(word, ',')) {}

    // Renders the current document to document.xml and parses it. A parse failure is recorded by
    // EXPECT_TRUE, but the document is still returned, so the later checks fail rather than the
    // test stopping here.
    pugi::xml_document Xml() const {
        pugi::xml_document d;
        EXPECT_TRUE(d.load_string(DocxDocumentXml(word.Dokument()).c_str()));
        return d;
    }
};

// Relationship type carried by image relationships in document.xml.rels; the picture test filters
// the relationships on it.
constexpr const char* VezaSlike =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// Returns one value per XPath match, in document order. A match without the attribute gives an
// empty string, since pugixml returns an empty value for a missing attribute.
std::vector<std::string> Atributi(const pugi::xml_document& d, const std::string& xpath,
                                  const char* atribut) {
    std::vector<std::string> v;
    for (const pugi::xpath_node& n : d.select_nodes(xpath.c_str()))
        v.push_back(n.node().attribute(atribut).value());
    return v;
}

TEST(DocxWord, TableGoesInBeforeTheInsertionPointWithAnEmptyParagraphAfter) {
    TDoc d;
    PisiOdlomak(d.W, "prije", false);
    PisiTablicu(d.W, {"a", "b"}, 1, 2, 99);
    PisiOdlomak(d.W, "poslije", false);
    // The table lands before the paragraph being typed into and is followed by an empty paragraph,
    // so "poslije" starts a paragraph of its own. The final "N|" is the open insertion paragraph.
    EXPECT_EQ(Tijelo(d.word.Dokument()),
              (std::vector<std::string>{"N|prije", "TABLICA 1x2", "N|", "N|poslije", "N|"}));
    const pugi::xml_document x = d.Xml();
    const pugi::xml_node body = x.child("w:document").child("w:body");
    // The section properties must stay the body's last child after the table is inserted.
    EXPECT_STREQ(body.last_child().name(), "w:sectPr");
    EXPECT_STREQ(body.find_child([](pugi::xml_node n) { return std::string(n.name()) == "w:tbl"; })
                     .next_sibling()
                     .name(),
                 "w:p");
}

TEST(DocxWord, HeaderRowBoldAndShadedCellsAlignedAndEveryCellHasAParagraph) {
    TDoc d;
    // The empty cell "" in row 2, column 2 still has to get a w:p, as the check after the next one
    // requires of every cell.
    PisiTablicu(d.W, {"H1", "H2", "H3", "x", "", "z", "u", "v", "w"}, 3, 3, 2);
    const pugi::xml_document x = d.Xml();
    EXPECT_EQ(x.select_nodes("//w:tc").size(), 9u);
    EXPECT_EQ(x.select_nodes("//w:tc[w:p]").size(), 9u);
    // Only the three header cells are shaded, each with fill D9D9D9, and only their runs are bold.
    EXPECT_EQ(Atributi(x, "//w:tr[1]/w:tc/w:tcPr/w:shd", "w:fill"),
              (std::vector<std::string>(3, "D9D9D9")));
    EXPECT_EQ(x.select_nodes("//w:tr[position()>1]//w:shd").size(), 0u);
    EXPECT_EQ(x.select_nodes("//w:tr[1]//w:r[w:rPr/w:b]").size(), 3u);
    EXPECT_EQ(x.select_nodes("//w:tr[position()>1]//w:b").size(), 0u);
    // columns 2 and 3 of rows 2 and 3 are right-aligned, the header never
    std::vector<std::string> desno;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            if (x.select_node(("//w:tr[" + std::to_string(i) + "]/w:tc[" + std::to_string(j) +
                               "]/w:p/w:pPr/w:jc[@w:val='right']")
                                  .c_str()))
                desno.push_back(std::to_string(i) + std::to_string(j));
    // With 2 as the last argument, columns 2 and 3 of the body rows come out right-aligned. Each
    // entry is coded as row then column.
    EXPECT_EQ(desno, (std::vector<std::string>{"22", "23", "32", "33"}));
    // Each of the six border elements is a single line.
    EXPECT_EQ(Atributi(x, "//w:tblBorders/*", "w:val"), (std::vector<std::string>(6, "single")));
}

TEST(DocxWord, RunsCarryPositionBoldColourAndBlanks) {
    TDoc d;
    // "_s1" and "^2" become a subscript run and a superscript run; true and false choose the
    // verdict the line ends with.
    PisiProvjeru(d.W, "A_s1 = x^2", true);
    PisiProvjeru(d.W, "b", false);
    const pugi::xml_document x = d.Xml();
    EXPECT_EQ(Atributi(x, "//w:vertAlign", "w:val"),
              (std::vector<std::string>{"subscript", "superscript"}));
    // The verdicts are the only coloured runs and both are bold: green 008000 for the passing
    // first line, red FF0000 for the failing second.
    EXPECT_EQ(Atributi(x, "//w:r[w:rPr/w:b]/w:rPr/w:color", "w:val"),
              (std::vector<std::string>{"008000", "FF0000"}));
    EXPECT_EQ(x.select_nodes("//w:color").size(), 2u);
    // Every text element carries xml:space="preserve", which keeps the two blanks on each side of
    // the arrow below.
    for (const pugi::xpath_node& t : x.select_nodes("//w:t"))
        EXPECT_STREQ(t.node().attribute("xml:space").value(), "preserve");
    EXPECT_EQ(Tijelo(d.word.Dokument())[1], "N|b  →  [R]*NE ZADOVOLJAVA*");
}

TEST(DocxWord, HeadingStylesAndTheParagraphAfterIsNormal) {
    TDoc d;
    // Level 0 maps to Title, and levels 1 and 2 map to Heading1 and Heading2, as the pStyle list
    // below checks.
    PisiNaslov(d.W, "Naslov", 0);
    PisiNaslov(d.W, "Jedan", 1);
    PisiNaslov(d.W, "Dva", 2);
    // Text typed after the last heading must fall into a Normal paragraph, not carry on in
    // Heading2.
    d.W.WordSel.TypeText(u"dalje");
    EXPECT_EQ(Atributi(d.Xml(), "//w:pStyle", "w:val"),
              (std::vector<std::string>{"Title", "Heading1", "Heading2"}));
    EXPECT_EQ(Tijelo(d.word.Dokument()).back(), "N|dalje");

    pugi::xml_document st;
    ASSERT_TRUE(st.load_string(DocxStylesXml().c_str()));
    // Each style id used above has to exist in styles.xml with its display name; the heading ids
    // carry the lower-case names "heading 1" and "heading 2".
    for (const auto& [id, ime] :
         std::vector<std::pair<std::string, std::string>>{{"Normal", "Normal"},
                                                          {"Title", "Title"},
                                                          {"Heading1", "heading 1"},
                                                          {"Heading2", "heading 2"}})
        EXPECT_STREQ(st.select_node(("//w:style[@w:styleId='" + id + "']/w:name").c_str())
                         .node()
                         .attribute("w:val")
                         .value(),
                     ime.c_str())
            << id;
    EXPECT_TRUE(st.select_node("//w:style[@w:styleId='Normal'][@w:default='1']"));
}

// One picture case: its bytes, the requested width, and the expected extents. Each unit of width
// is 12700, so 300 gives 3810000. cy keeps the picture's proportions, so 10000×5000 halves it to
// 1905000.
struct TSlika {
    std::string sadrzaj;
    double sirina;
    long long cx, cy;
};

class SlikaTest : public testing::TestWithParam<TSlika> {};

TEST_P(SlikaTest, EmbeddedAtTheWidthWithTheHeightInProportion) {
    const TSlika& s = GetParam();
    const TSlikaDatoteke slika(s.sadrzaj);
    TDoc d;
    UmetniSliku(d.W, &slika, s.sirina);
    const pugi::xml_document x = d.Xml();
    const std::vector<std::string> cx = {std::to_string(s.cx), std::to_string(s.cx)};
    const std::vector<std::string> cy = {std::to_string(s.cy), std::to_string(s.cy)};
    // The wp:extent of the drawing and the a:ext of the picture must carry the same size, hence
    // two equal entries in each list.
    EXPECT_EQ(Atributi(x, "//wp:extent | //a:ext", "cx"), cx);
    EXPECT_EQ(Atributi(x, "//wp:extent | //a:ext", "cy"), cy);
    EXPECT_EQ(Atributi(x, "//w:p[w:r/w:drawing]/w:pPr/w:jc", "w:val"),
              (std::vector<std::string>{"center"}));
    EXPECT_EQ(Tijelo(d.word.Dokument()), (std::vector<std::string>{"N|[slika]", "N|"}));
    // The paragraph after the picture returns to left alignment, so the centring does not carry
    // into what is typed next.
    EXPECT_EQ(d.word.Dokument().Tijelo.back().Odlomak.Poravnanje, wd::AlignLeft);
    EXPECT_EQ(d.word.Dokument().Slike.at(0).Podaci, s.sadrzaj);
}

// A wide EMF, a wide PNG and a tall EMF. For 5000×10000 at width 100 the height doubles: 1270000
// gives 2540000.
INSTANTIATE_TEST_SUITE_P(Vrste, SlikaTest,
                         testing::Values(TSlika{test::Emf(10000, 5000), 300, 3810000, 1905000},
                                         TSlika{test::Png(200, 100), 453, 5753100, 2876550},
                                         TSlika{test::Emf(5000, 10000), 100, 1270000, 2540000}));

TEST(DocxWord, PicturesGetTheirContentTypesRelationshipsAndUniqueIds) {
    const TSlikaDatoteke emf(test::Emf(100, 100));
    const TSlikaDatoteke png(test::Png(4, 4));
    TDoc d;
    UmetniSliku(d.W, &emf, 10);
    UmetniSliku(d.W, &png, 10);
    std::map<std::string, std::string> dijelovi;
    // Collects the parts by name, so the lookups below do not depend on their order.
    for (auto& [ime, sadrzaj] : DocxDijelovi(d.word.Dokument()))
        dijelovi[ime] = sadrzaj;
    pugi::xml_document tipovi, veze;
    ASSERT_TRUE(tipovi.load_string(dijelovi["[Content_Types].xml"].c_str()));
    ASSERT_TRUE(veze.load_string(dijelovi["word/_rels/document.xml.rels"].c_str()));
    // Pictures are numbered from 1 in the order they are inserted, and each keeps its own
    // extension.
    EXPECT_EQ(Atributi(veze, "//Relationship[@Type='" + std::string(VezaSlike) + "']", "Target"),
              (std::vector<std::string>{"media/slika1.emf", "media/slika2.png"}));
    // DocxImeSlike counts from zero, so index 1 names the second picture, with the word/ prefix
    // its package entry has.
    EXPECT_EQ(DocxImeSlike(d.word.Dokument(), 1), "word/media/slika2.png");
    EXPECT_STREQ(
        tipovi.select_node("//Default[@Extension='emf']").node().attribute("ContentType").value(),
        "image/x-emf");
    EXPECT_STREQ(
        tipovi.select_node("//Default[@Extension='png']").node().attribute("ContentType").value(),
        "image/png");
    const pugi::xml_document x = d.Xml();
    // Every r:embed of a blip must name an existing relationship id.
    for (const std::string& id : Atributi(x, "//a:blip", "r:embed"))
        EXPECT_TRUE(veze.select_node(("//Relationship[@Id='" + id + "']").c_str())) << id;
    // Drawing ids are unique and count from 1 in insertion order.
    const auto ids = Atributi(x, "//wp:docPr", "id");
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2"}));
}

TEST(DocxWord, BytesThatAreNoPictureAndAPictureOfAnotherKindAreErrors) {
    // A picture type other than TSlikaDatoteke, with no bytes of its own.
    struct TDrugaSlika : TSlikaDokumenta {};
    const TSlikaDatoteke nijeSlika("nije slika");
    const TDrugaSlika drugaSlika;
    for (const TSlikaDokumenta* slika : {static_cast<const TSlikaDokumenta*>(&nijeSlika),
                                         static_cast<const TSlikaDokumenta*>(&drugaSlika)}) {
        TDoc d;
        EXPECT_THROW(UmetniSliku(d.W, slika, 10), std::runtime_error);
        // A refused insert leaves no picture entry behind.
        EXPECT_TRUE(d.word.Dokument().Slike.empty());
    }
}

TEST(DocxWord, PageBreakInAParagraphOfItsOwn) {
    TDoc d;
    PisiOdlomak(d.W, "a", false);
    // The break gets its own paragraph between "a" and the heading, shown as "[prijelom]", and
    // appears as one w:br of type page.
    d.W.WordSel.InsertBreak(wd::PageBreak);
    PisiNaslov(d.W, "9. b", 1);
    EXPECT_EQ(Tijelo(d.word.Dokument()),
              (std::vector<std::string>{"N|a", "N|[prijelom]", "H1|9. b", "N|"}));
    EXPECT_EQ(Atributi(d.Xml(), "//w:br", "w:type"), (std::vector<std::string>{"page"}));
}

TEST(DocxWord, LineBreaksInTypedTextStartNewParagraphs) {
    TDoc d;
    // "\r\n" counts as one break, like "\n", so no empty paragraph appears between "- a" and "-
    // b".
    PisiOdlomak(d.W, "- a\r\n- b\nc", false);
    EXPECT_EQ(Tijelo(d.word.Dokument()), (std::vector<std::string>{"N|- a", "N|- b", "N|c", "N|"}));
}

TEST(DocxWord, WrongCallsAreErrors) {
    TDoc d;
    // Style 5 and break kind 6 are both refused.
    EXPECT_THROW(d.W.WordSel.Style(5), std::runtime_error);
    EXPECT_THROW(d.W.WordSel.InsertBreak(6), std::runtime_error);
    Table t = d.W.WordDoc.Tables().Add(d.W.WordSel.Range(), 1, 1);
    // A 1×1 table has no row 2.
    EXPECT_THROW(t.Cell(2, 1).Select(), std::runtime_error);
    t.Cell(1, 1).Select();
    // With the selection inside a table cell, adding another table there is refused.
    EXPECT_THROW(d.W.WordDoc.Tables().Add(d.W.WordSel.Range(), 1, 1), std::runtime_error);
    // A TDocxWord never opened through OtvoriWord cannot take text.
    EXPECT_THROW(TDocxWord().TypeText(u"x"), std::runtime_error);
}

TEST(SirineStupaca, NarrowContentKeepsItsWidthWideContentFillsThePage) {
    TDoc d;
    PisiTablicu(d.W, {"a", "bb", "1", "22"}, 2, 2, 99);
    PisiTablicu(
        d.W, {std::string(200, 'x'), "1", std::string(300, 'y'), "22", std::string(10, 'z'), "3"},
        3, 2, 99);
    // Table 0 has only short contents; table 1 has cells of 200 and 300 characters in its first
    // column.
    const auto uska = SirineStupaca(d.word.Dokument().Tablice[0]);
    const auto siroka = SirineStupaca(d.word.Dokument().Tablice[1]);
    // Narrow content keeps a total well below the page width, and the column with longer text is
    // the wider.
    EXPECT_LT(std::accumulate(uska.begin(), uska.end(), 0), 2000);
    EXPECT_LT(uska[0], uska[1]);
    // The wide table is stretched to 9072 in total, the same sum as 4 × 2268 in the next test,
    // within 2 for rounding.
    EXPECT_NEAR(std::accumulate(siroka.begin(), siroka.end(), 0), 9072, 2);
    EXPECT_GT(siroka[1], 300); // the narrow column is not squeezed by the wide one
    EXPECT_LT(siroka[1], 1000);
}

TEST(SirineStupaca, WithoutAutoFitColumnsShareThePageEqually) {
    // A table built directly, with one empty paragraph in each of its four cells. The equal split
    // gives 9072 / 4 = 2268 per column.
    TDocxTablica t;
    t.Redaka = 1;
    t.Stupaca = 4;
    t.Celije.assign(4, std::vector<TDocxOdlomak>(1));
    EXPECT_EQ(SirineStupaca(t), (std::vector<int>(4, 2268)));
}

TEST(DocxPaket, TheSamePartsTheSameBytesEveryTime) {
    const test::TPrivremenaMapa mapa;
    TDoc d;
    PisiOdlomak(d.W, "x", false);
    // Saving twice must give identical bytes, so the package holds nothing that differs between
    // saves.
    d.word.Spremi((mapa.put / "a.docx").string());
    d.word.Spremi((mapa.put / "b.docx").string());
    EXPECT_EQ(test::Bajtovi(mapa.put / "a.docx"), test::Bajtovi(mapa.put / "b.docx"));
    // The entries are document.xml first, then the parts DocxDijelovi lists, in that order and
    // with the same contents.
    std::vector<std::pair<std::string, std::string>> ocekivano = {
        {"word/document.xml", DocxDocumentXml(d.word.Dokument())}};
    for (auto& dio : DocxDijelovi(d.word.Dokument()))
        ocekivano.push_back(std::move(dio));
    EXPECT_EQ(test::UnosiPaketa(mapa.put / "a.docx"), ocekivano);
}

TEST(DocxPaket, SavingIntoAMissingFolderFailsAndWritesNothing) {
    const auto mapa = std::filesystem::temp_directory_path() / "trabion_nema_mape";
    // Removes the folder first so that it does not exist.
    std::filesystem::remove_all(mapa);
    TDoc d;
    EXPECT_THROW(d.word.Spremi((mapa / "x.docx").string()), GreskaDatoteke);
    // The failed save must not create the folder either.
    EXPECT_FALSE(std::filesystem::exists(mapa));
}

// The pictures come first, as a document written out while typed has them.
TEST(DocxPaket, PicturesAreEntriesOfTheirOwnBeforeTheDocument) {
    const test::TPrivremenaMapa mapa;
    const TSlikaDatoteke emf(test::Emf(100, 100));
    const TSlikaDatoteke png(test::Png(4, 4));
    TDoc d;
    UmetniSliku(d.W, &emf, 10);
    UmetniSliku(d.W, &png, 10);
    d.word.Spremi((mapa.put / "s.docx").string());
    const auto unosi = test::UnosiPaketa(mapa.put / "s.docx");
    // The two pictures, document.xml and the remaining four parts make seven entries.
    ASSERT_EQ(unosi.size(), 7u);
    EXPECT_EQ(unosi[0], (std::pair<std::string, std::string>{"word/media/slika1.emf", emf.Podaci}));
    EXPECT_EQ(unosi[1], (std::pair<std::string, std::string>{"word/media/slika2.png", png.Podaci}));
    EXPECT_EQ(unosi[2].first, "word/document.xml");
}

} // namespace
} // namespace trabion
