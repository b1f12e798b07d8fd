// The project report: the title page's table, each designed position's report on a page of its
// own exactly as the single report types it, and the numbered pages of the .docx.
#include "Pomoc.h"

#include "engine/Tablice.h"
#include "projekt/Projekt.h"
#include "projekt/TablicaRezultata.h"
#include "report/Docx.h"
#include "report/Izvjestaj.h"
#include "report/Pisaci.h"
#include "testsupport/Naredba.h"
#include "testsupport/PrivremenaMapa.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace trabion {
namespace {

using Linije = std::vector<std::string>;

// Three positions: two designed (A of the default input, C longer), B with an invalid span.
TProjekt TriPozicije() {
    // The project name becomes the title page's title, "T|Stambena zgrada". One TUlaz is reused,
    // and only its mark and clear span change from one position to the next.
    TProjekt p;
    p.Podaci.Naziv = "Stambena zgrada";
    TUlaz U;
    ZadaniUlaz(U);
    // A span of -1.0 leaves B in NeispravanUlaz, which the first test asserts. That gives two
    // designed positions and one invalid position, and the invalid one must still get a row in the
    // title-page tables.
    for (const auto& [oznaka, raspon] : {std::pair{"A", 5.0}, {"B", -1.0}, {"C", 6.5}}) {
        U.Oznaka = oznaka;
        U.Lsv = raspon;
        TPozicijaProjekta P = NovaPozicija(U);
        ProracunajPoziciju(P);
        p.Pozicije.push_back(std::move(P));
    }
    return p;
}

// The same two pictures serve every designed position.
struct TSlikeProjekta {
    TSlikaDatoteke Presjek{test::Emf(10000, 8000)};
    TSlikaDatoteke Nacrt{test::Png(350, 400)};
    // There is one entry per position, in the order of p.Pozicije (A, B, C). B's entry is empty,
    // and WrittenOutAsTypedTheSameAsWhole shows that the callback is asked only for indices 0 and
    // 2.
    std::vector<TSlikePozicije> Popis() const {
        return {{&Presjek, &Nacrt}, {}, {&Presjek, &Nacrt}};
    }
};

// Page numbering is added after the content. Without NumerirajStranice no footerReference is
// written, as UnnamedProjectAndNoPositions shows.
TDocxDokument Projekt(const TProjekt& p, const TSlikeProjekta& slike) {
    TDocxWord word;
    IzvjestajProjektaUWord(word, p, "16. 12. 2026.", slike.Popis(), ',');
    word.NumerirajStranice();
    return word.Dokument();
}

// Types the same position alone, with the same two pictures. The project report must repeat these
// lines unchanged.
Linije Pojedinacni(const TPozicijaProjekta& P, const TSlikeProjekta& slike) {
    TDocxWord word;
    IzvjestajUWord(word, P.Ulaz, P.Rez, {&slike.Presjek, &slike.Nacrt}, ',');
    return test::Tijelo(word.Dokument());
}

TEST(IzvjestajProjekta, TitlePageListsEveryPosition) {
    const TProjekt p = TriPozicije();
    ASSERT_TRUE(ImaProracun(p.Pozicije[0]) && ImaProracun(p.Pozicije[2]));
    ASSERT_EQ(p.Pozicije[1].Stanje, StanjePozicije::NeispravanUlaz);
    const TSlikeProjekta slike;
    const TDocxDokument d = Projekt(p, slike);
    const Linije tijelo = test::Tijelo(d);
    ASSERT_GE(tijelo.size(), 5u);
    // The four rows are the header plus A, B and C. The empty paragraph keeps the two tables
    // apart.
    EXPECT_EQ(Linije(tijelo.begin(), tijelo.begin() + 5),
              (Linije{"T|Stambena zgrada", "N|Datum: 16. 12. 2026.", "TABLICA 4x6", "N|",
                      "TABLICA 4x7"}));

    // Builds the expected bold header row: heading 0, the mark column, followed by headings od to
    // doStupca-1. Example: podebljano(1, 6) gives 1 + 5 = 6 cells, and podebljano(6, 12) gives 1 +
    // 6 = 7 cells, matching 4x6 and 4x7.
    const auto podebljano = [](size_t od, size_t doStupca) {
        Linije z;
        const Linije n = NasloviStupaca();
        z.push_back("*" + n[0] + "*");
        for (size_t j = od; j < doStupca; ++j)
            z.push_back("*" + n[j] + "*");
        return z;
    };
    // Both tables have borders, and the first entry of Sjencanje carries the header shading.
    for (const TDocxTablica& t : d.Tablice) {
        EXPECT_TRUE(t.Okviri);
        EXPECT_EQ(t.Sjencanje[0], wd::ColorHeaderShading);
    }
    const auto sipke = test::Celije(d.Tablice[0]);
    EXPECT_EQ(sipke[0], podebljano(1, 6));
    const TRez& R = p.Pozicije[0].Rez;
    ASSERT_EQ(sipke[1].size(), 6u);
    // The first five cells are the mark, the section, the span with a decimal comma, and the
    // bottom and top bars written as count Ø diameter. The stirrup cell is checked below only by
    // its prefix, because the spacing text after the slash is not fixed here.
    EXPECT_EQ(
        Linije(sipke[1].begin(), sipke[1].begin() + 5),
        (Linije{"A", "T 30/50", "5,00", std::to_string(R.nDonja) + "Ø" + std::to_string(R.fiDonja),
                std::to_string(R.nGornja) + "Ø" + std::to_string(R.fiGornja)}));
    // rfind(x, 0) == 0 is a starts-with test.
    EXPECT_EQ(sipke[1][5].rfind("Ø" + std::to_string(R.fiSpone) + "/", 0), 0u) << sipke[1][5];
    EXPECT_EQ(sipke[3][0], "C");
    EXPECT_EQ(sipke[3][2], "6,50");
    // the invalid position: its mark, then its state and message in one cell across the row
    EXPECT_EQ(sipke[2][0], "B");
    EXPECT_EQ(sipke[2][1].rfind("neispravan ulaz: ", 0), 0u) << sipke[2][1];
    // The message cell spans the rest of the row, so grid cells 2 to 5 of B's row read as four
    // empty strings.
    EXPECT_EQ(Linije(sipke[2].begin() + 2, sipke[2].end()), Linije(4, ""));
    const TDocxTablica& t = d.Tablice[0];
    // RasponCelije is 1-based. Row 3 (B) has column 2 spanning 5, and columns 3 to 6 report 0 as
    // covered by that span. Every other cell spans 1. Example: (3, 4) gives 0, while (2, 4) gives
    // 1.
    for (int i = 1; i <= t.Redaka; ++i)
        for (int j = 1; j <= t.Stupaca; ++j)
            EXPECT_EQ(t.RasponCelije(i, j), i != 3 ? 1 : j == 2 ? 5 : j > 2 ? 0 : 1) << i << j;

    // In the check table B's row has six empty cells and no merged cell, so every Raspon entry is
    // 1.
    const auto provjere = test::Celije(d.Tablice[1]);
    EXPECT_EQ(provjere[0], podebljano(6, 12));
    EXPECT_EQ(provjere[1], (Linije{"A", "da", "da", "da", "da", "da", "da"}));
    EXPECT_EQ(provjere[2], (Linije{"B", "", "", "", "", "", ""}));
    EXPECT_EQ(provjere[3][0], "C");
    for (const int raspon : d.Tablice[1].Raspon)
        EXPECT_EQ(raspon, 1);
}

// The tables stand apart, and the project's steel and concrete are those of the positions that
// have a design.
TEST(IzvjestajProjekta, TitlePageTotalsOfTheDesignedPositions) {
    const TProjekt p = TriPozicije();
    const TSlikeProjekta slike;
    const Linije tijelo = test::Tijelo(Projekt(p, slike));
    const TRez& A = p.Pozicije[0].Rez;
    const TRez& C = p.Pozicije[2].Rez;
    // A's steel mass is positive and C's concrete volume differs from A's. A total that dropped
    // one of the designed positions would therefore print a different number.
    ASSERT_GT(A.MasaArmature, 0);
    ASSERT_GT(C.Vbeton, A.Vbeton);
    ASSERT_GE(tijelo.size(), 9u);
    // Only A and C are summed, because B has no design. The mass is printed with one decimal and
    // the volume with three, and a page break follows before the positions' reports.
    EXPECT_EQ(
        Linije(tijelo.begin() + 2, tijelo.begin() + 9),
        (Linije{"TABLICA 4x6", "N|", "TABLICA 4x7", "N|",
                "N|Ukupna masa armature B500B: " +
                    BrojTekst(A.MasaArmature + C.MasaArmature, 1, ',') + " kg",
                "N|Ukupni obujam betona: V = " + BrojTekst(A.Vbeton + C.Vbeton, 3, ',') + " m^{3}",
                "N|[prijelom]"}));
}

// A merged cell is one <w:tc> spanning the grid columns, as wide as they are together.
TEST(IzvjestajProjekta, MergedCellSpansTheGridColumns) {
    const TSlikeProjekta slike;
    const TDocxDokument d = Projekt(TriPozicije(), slike);
    const std::string xml = DocxDocumentXml(d);
    const std::vector<int> sirine = SirineStupaca(d.Tablice[0]);
    // The merged cell's width is the sum of grid columns 1 to 5 (0-based), that is, every column
    // except the mark column.
    const std::string raspon =
        "<w:tcW w:w=\"" +
        std::to_string(sirine[1] + sirine[2] + sirine[3] + sirine[4] + sirine[5]) +
        "\" w:type=\"dxa\"/><w:gridSpan w:val=\"5\"/>";
    EXPECT_NE(xml.find(raspon), std::string::npos);
    // find equals rfind only when gridSpan occurs at most once, and the line before shows it
    // occurs. So across both tables only B's message cell is merged.
    EXPECT_EQ(xml.find("gridSpan"), xml.rfind("gridSpan"));
    // the message widens no column: the widths are those of the table without it
    TProjekt bez = TriPozicije();
    // With B's message cleared the widths stay the same, so the message text takes no part in
    // sizing the columns.
    bez.Pozicije[1].Poruka.clear();
    EXPECT_EQ(SirineStupaca(Projekt(bez, slike).Tablice[0]), sirine);
}

TEST(IzvjestajProjekta, EachDesignedPositionOnANewPageAsItsOwnReport) {
    const TProjekt p = TriPozicije();
    const TSlikeProjekta slike;
    const Linije tijelo = test::Tijelo(Projekt(p, slike));

    Linije naslovi;
    for (size_t i = 1; i < tijelo.size(); ++i)
        if (tijelo[i].rfind("T|", 0) == 0) {
            naslovi.push_back(tijelo[i]);
            EXPECT_EQ(tijelo[i - 1], "N|[prijelom]") << tijelo[i];
        }
    EXPECT_EQ(naslovi, (Linije{"T|Proračun Trabion A", "T|Proračun Trabion C"}));

    // A's report up to its last, empty paragraph, which takes the break before C; C's to the end
    const Linije a = Pojedinacni(p.Pozicije[0], slike);
    const Linije c = Pojedinacni(p.Pozicije[2], slike);
    const auto od = std::find(tijelo.begin(), tijelo.end(), "T|Proračun Trabion A");
    // Together these assertions keep the slicing below in range. If A's title were missing, od
    // would be end and the second check would fail.
    ASSERT_LE(size_t(tijelo.end() - od), tijelo.size());
    ASSERT_GE(size_t(tijelo.end() - od), a.size() + c.size());
    EXPECT_EQ(Linije(od, od + long(a.size()) - 1), Linije(a.begin(), a.end() - 1));
    EXPECT_EQ(a.back(), "N|");
    EXPECT_EQ(Linije(od + long(a.size()), tijelo.end()), c);
}

TEST(IzvjestajProjekta, PagesNumberedInTheFooter) {
    const TSlikeProjekta slike;
    const TDocxDokument d = Projekt(TriPozicije(), slike);
    const std::string xml = DocxDocumentXml(d);
    // the reference opens the section's properties, before the page size
    EXPECT_NE(xml.find("<w:sectPr><w:footerReference w:type=\"default\" r:id=\"rIdPodnozje\"/>"
                       "<w:pgSz"),
              std::string::npos);
    std::string sadrzaj, veze, podnozje;
    // Picks out the content types, the document's relationships and the footer part from the
    // package by name.
    for (const auto& [ime, dio] : DocxDijelovi(d)) {
        if (ime == "[Content_Types].xml")
            sadrzaj = dio;
        if (ime == "word/_rels/document.xml.rels")
            veze = dio;
        if (ime == "word/footer1.xml")
            podnozje = dio;
    }
    EXPECT_NE(sadrzaj.find("PartName=\"/word/footer1.xml\""), std::string::npos);
    EXPECT_NE(veze.find("Id=\"rIdPodnozje\" Type=\"http://schemas.openxmlformats.org/"
                        "officeDocument/2006/relationships/footer\" Target=\"footer1.xml\""),
              std::string::npos);
    const size_t stranica = podnozje.find(">stranica <");
    const size_t page = podnozje.find("w:instr=\" PAGE \"");
    const size_t od = podnozje.find("> od <");
    const size_t ukupno = podnozje.find("w:instr=\" NUMPAGES \"");
    // The positions are chained with <, and npos is the largest size_t. A missing earlier marker
    // would therefore break the chain on its own, so only the last one needs an explicit npos
    // check.
    EXPECT_TRUE(stranica < page && page < od && od < ukupno && ukupno != std::string::npos)
        << podnozje;
}

TEST(IzvjestajProjekta, UnnamedProjectAndNoPositions) {
    TDocxWord word;
    // An empty project gets the title "Projekt" and two tables with only their header row. Its
    // totals are zero, printed with the '.' separator passed here.
    IzvjestajProjektaUWord(word, TProjekt{}, "1. 1. 2027.", {}, '.');
    EXPECT_EQ(test::Tijelo(word.Dokument()),
              (Linije{"T|Projekt", "N|Datum: 1. 1. 2027.", "TABLICA 1x6", "N|", "TABLICA 1x7", "N|",
                      "N|Ukupna masa armature B500B: 0.0 kg",
                      "N|Ukupni obujam betona: V = 0.000 m^{3}", "N|"}));
    // a single report has no footer
    EXPECT_EQ(DocxDocumentXml(word.Dokument()).find("footerReference"), std::string::npos);
}

// The script reads the written file through python-docx. It prints the first table's size and its
// first-column texts, and whether cells 1 and 5 of B's row are one merged tc while cells 0 and 1
// are not. It also prints the number of page breaks, the Title-styled paragraphs, the number of
// inline pictures and the footer's field instructions.
constexpr const char* CitacTablice = R"(
import sys, docx
d = docx.Document(sys.argv[1])
t = d.tables[0]
print('TABLE|%dx%d' % (len(t.rows), len(t.columns)))
print('ROWS|' + '|'.join(r.cells[0].text for r in t.rows))
b = t.rows[2].cells
print('MERGED|%s|%s' % (b[1]._tc is b[5]._tc, b[0]._tc is b[1]._tc))
body = d.element.body
print('BREAKS|%d' % len(body.xpath('.//w:br[@w:type="page"]')))
print('TITLES|' + '|'.join(p.text for p in d.paragraphs if p.style.name == 'Title'))
print('PICTURES|%d' % len(d.inline_shapes))
f = d.sections[0].footer._element
print('FIELDS|' + '|'.join(x.strip() for x in f.xpath('.//w:fldSimple/@w:instr')))
)";

// Written out as typed, one position's pictures at a time, the package is the one the whole
// document gives, byte for byte; a picture is asked for only when its position's report is typed.
TEST(IzvjestajProjekta, WrittenOutAsTypedTheSameAsWhole) {
    const test::TPrivremenaMapa mapa;
    const TSlikeProjekta slike;
    const TProjekt p = TriPozicije();
    TDocxWord cijeli;
    IzvjestajProjektaUWord(cijeli, p, "16. 12. 2026.", slike.Popis(), ',');
    cijeli.NumerirajStranice();
    // The reference file is the whole document, held in memory and then saved once.
    cijeli.Spremi((mapa.put / "cijeli.docx").string());
    std::vector<size_t> trazene;
    // The same project is written through the streaming writer, which fetches each position's
    // pictures through the callback by index.
    PisiIzvjestajProjektaDocx(
        p, "16. 12. 2026.",
        [&](size_t i) {
            trazene.push_back(i);
            return slike.Popis()[i];
        },
        (mapa.put / "usput.docx").string(), ',');
    EXPECT_EQ(trazene, (std::vector<size_t>{0, 2}));
    const auto unosi = test::UnosiPaketa(mapa.put / "usput.docx");
    EXPECT_EQ(unosi, test::UnosiPaketa(mapa.put / "cijeli.docx"));
    // The four pictures are two each for A and C.
    EXPECT_EQ(unosi.size(), 10u); // four pictures, the document, five parts around it
    // Matching entries alone would not prove the archive identical, so the raw bytes are compared
    // as well.
    EXPECT_EQ(test::Bajtovi(mapa.put / "usput.docx"), test::Bajtovi(mapa.put / "cijeli.docx"));
}

// After a page break only the page being typed is held, and a table written out is closed.
TEST(IzvjestajProjekta, WrittenOutAsTypedHoldsOnlyThePageBeingTyped) {
    const test::TPrivremenaMapa mapa;
    TDocxWord word;
    // From this call on, the writer is the streaming one, and after a page break Dokument shows
    // only the page still being typed.
    word.PisiUsput();
    TWordVeza W = OtvoriWord(word, ',');
    PisiTablicu(W, {"a", "b"}, 1, 2, 99);
    W.WordSel.InsertBreak(wd::PageBreak);
    PisiOdlomak(W, "dalje", false);
    EXPECT_EQ(test::Tijelo(word.Dokument()), (Linije{"N|dalje", "N|"}));
    // The table typed before the break has been written out and closed, so selecting its cell
    // throws.
    EXPECT_THROW(word.CellSelect(0, 1, 1), std::runtime_error);
    word.Spremi((mapa.put / "s.docx").string());
    // A streamed document can be saved only once, and a second Spremi throws logic_error.
    EXPECT_THROW(word.Spremi((mapa.put / "t.docx").string()), std::logic_error);
    const auto unosi = test::UnosiPaketa(mapa.put / "s.docx");
    ASSERT_FALSE(unosi.empty());
    // The first package entry is the document XML. The order of the positions found in it shows
    // that the table, the break and the later paragraph all reached the file.
    const std::string& xml = unosi.front().second;
    EXPECT_LT(xml.find(">a<"), xml.find("w:type=\"page\""));
    EXPECT_LT(xml.find("w:type=\"page\""), xml.find(">dalje<"));
}

TEST(IzvjestajProjekta, ReadsBackThroughPythonDocx) {
    if (!std::filesystem::exists(TRABION_PYTHON3))
        GTEST_SKIP() << "no Python interpreter";
    const TSlikeProjekta slike;
    const std::string docx =
        (std::filesystem::temp_directory_path() / "trabion_projekt.docx").string();
    // The file goes to the system temporary directory and is removed before the expectations run,
    // so a failing check does not leave it behind.
    PisiIzvjestajProjektaDocx(
        TriPozicije(), "16. 12. 2026.", [&](size_t i) { return slike.Popis()[i]; }, docx, ',');
    const std::string naredba = std::string(TRABION_PYTHON3) + " " +
                                test::Datoteka("trabion_citac_projekta.py", CitacTablice) + " " +
                                docx;
    const Linije l = test::Linije(test::Izlaz(naredba));
    std::filesystem::remove(docx);
    // two breaks before the positions' reports, one in each before its sheet
    EXPECT_EQ(l, (Linije{"TABLE|4x6", "ROWS|Oznaka|A|B|C", "MERGED|True|False", "BREAKS|4",
                         "TITLES|Stambena zgrada|Proračun Trabion A|Proračun Trabion C",
                         "PICTURES|4", "FIELDS|PAGE|NUMPAGES"}));
}

} // namespace
} // namespace trabion
