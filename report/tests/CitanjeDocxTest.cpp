// The report of the default design read back by an independent reader (python-docx).
#include "Pomoc.h"

#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "report/Izvjestaj.h"
#include "testsupport/Naredba.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace trabion {
namespace {

// Prints one tagged line per fact: a Heading 1 gets "|break" when the paragraph before it holds a
// page break, each table's data rows are printed without the first row, and CHECKS and GREEN_BOLD
// count runs reading ZADOVOLJAVA and those of them bold in colour 008000.
constexpr const char* Citac = R"(
import sys, docx
d = docx.Document(sys.argv[1])
ps = d.paragraphs
print('TITLE|' + ps[0].text + '|' + ps[0].style.name)
for i, p in enumerate(ps):
    if p.style.name == 'Heading 1':
        prije = ps[i - 1]._p.xpath('.//w:br[@w:type="page"]') if i > 0 else []
        print('H1|' + p.text + ('|break' if prije else ''))
for t in d.tables:
    print('TABLE|%dx%d' % (len(t.rows), len(t.columns)))
    for r in t.rows[1:]:
        print('ROW|' + '|'.join(c.text for c in r.cells))
print('PICTURES|%d' % len(d.inline_shapes))
runs = [r for p in ps for r in p.runs]
print('SUB|%d' % sum(1 for r in runs if r.font.subscript))
print('SUP|%d' % sum(1 for r in runs if r.font.superscript))
zeleno = [r for r in runs if r.text == 'ZADOVOLJAVA']
print('CHECKS|%d' % len(zeleno))
print('GREEN_BOLD|%d' % sum(1 for r in zeleno if r.bold and str(r.font.color.rgb) == '008000'))
print('CELL|' + d.tables[0].cell(1, 1).text)
)";

// Writes the script to a file, runs it with the configured interpreter on the .docx path, and
// returns the standard output split into lines.
std::vector<std::string> Procitaj(const std::string& docx) {
    const std::string skripta = test::Datoteka("trabion_citac.py", Citac);
    const std::string naredba = std::string(TRABION_PYTHON3) + " " + skripta + " " + docx;
    return test::Linije(test::Izlaz(naredba));
}

TEST(CitanjeDocx, DefaultDesignReadsBackWhole) {
    // Without the interpreter the test is skipped rather than failed.
    if (!std::filesystem::exists(TRABION_PYTHON3))
        GTEST_SKIP() << "no Python interpreter";
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    // An EMF and a PNG picture, so the report should hold two inline shapes.
    const TSlikaDatoteke presjek(test::Emf(10000, 8000));
    const TSlikaDatoteke nacrt(test::Png(350, 400));
    const std::string docx =
        (std::filesystem::temp_directory_path() / "trabion_citanje.docx").string();
    PisiIzvjestajDocx(U, R, {&presjek, &nacrt}, docx, ',');
    const auto l = Procitaj(docx);
    // The file is removed as soon as it is read, before any expectation can fail.
    std::filesystem::remove(docx);

    const auto ima = [&](const std::string& s) {
        return std::find(l.begin(), l.end(), s) != l.end();
    };
    EXPECT_TRUE(ima("TITLE|Proračun Trabion POZ 411|Title"));
    std::vector<std::string> naslovi, tablice;
    for (const std::string& s : l) {
        if (s.rfind("H1|", 0) == 0)
            naslovi.push_back(s);
        if (s.rfind("TABLE|", 0) == 0)
            tablice.push_back(s);
    }
    EXPECT_EQ(naslovi,
              (std::vector<std::string>{
                  "H1|1. Ulazni podaci", "H1|2. Poprečni presjek", "H1|3. Analiza opterećenja",
                  "H1|4. GSN – savijanje u polju", "H1|5. GSN – poprečna sila",
                  "H1|6. Sidrenje donje armature na ležaju", "H1|7. Granično stanje uporabljivosti",
                  "H1|8. Sažetak", "H1|9. Nacrt armature i iskaz materijala|break"}));
    // Sizes count rows and columns including the first row.
    EXPECT_EQ(tablice, (std::vector<std::string>{"TABLE|15x2", "TABLE|8x2", "TABLE|5x7"}));
    EXPECT_TRUE(ima("PICTURES|2"));
    // cell(1, 1) is zero-based: the second row's second cell of the first table.
    EXPECT_TRUE(ima("CELL|Lsv = 5,00 m"));
    // every check of the default beam passes: nine green bold verdicts
    EXPECT_TRUE(ima("CHECKS|9"));
    EXPECT_TRUE(ima("GREEN_BOLD|9"));
    // The number after the first line starting with the key, or -1 when no line has it, so the
    // lower bounds below then fail.
    const auto broj = [&](const std::string& kljuc) {
        for (const std::string& s : l)
            if (s.rfind(kljuc, 0) == 0)
                return std::stoi(s.substr(kljuc.size()));
        return -1;
    };
    EXPECT_GT(broj("SUB|"), 100);
    EXPECT_GT(broj("SUP|"), 15);
}

TEST(CitanjeDocx, ExtraLoadsReadBackWithTheirTableAndThirdPicture) {
    if (!std::filesystem::exists(TRABION_PYTHON3))
        GTEST_SKIP() << "no Python interpreter";
    TUlaz U;
    ZadaniUlaz(U);
    // A force of 50 at 2.0 with no end point, and a part load of 10 from 1.0 to 4.0.
    U.tereti = {{TDjelovanje::G, TVrstaTereta::Sila, 50, 2.0, std::nullopt},
                {TDjelovanje::Q, TVrstaTereta::Dio, 10, 1.0, 4.0}};
    TRez R;
    ProracunGrede(U, R);
    const TSlikaDatoteke presjek(test::Emf(10000, 8000));
    const TSlikaDatoteke nacrt(test::Png(350, 400));
    const TSlikaDatoteke opterecenje(test::Emf(10000, 9000));
    const std::string docx =
        (std::filesystem::temp_directory_path() / "trabion_citanje_tereti.docx").string();
    PisiIzvjestajDocx(U, R, {&presjek, &nacrt, &opterecenje}, docx, ',');
    const auto l = Procitaj(docx);
    std::filesystem::remove(docx);

    const auto ima = [&](const std::string& s) {
        return std::find(l.begin(), l.end(), s) != l.end();
    };
    std::vector<std::string> tablice;
    for (const std::string& s : l)
        if (s.rfind("TABLE|", 0) == 0)
            tablice.push_back(s);
    // The table of extra loads, a first row and one row per load, comes second.
    EXPECT_EQ(tablice,
              (std::vector<std::string>{"TABLE|15x2", "TABLE|3x6", "TABLE|8x2", "TABLE|5x7"}));
    // The force, having no end point, shows "–" in that column.
    EXPECT_TRUE(ima("ROW|1|G|sila|50,00 kN|2,000|–"));
    EXPECT_TRUE(ima("ROW|2|Q|na dijelu|10,00 kN/m|1,000|4,000"));
    // The load scheme is the third picture.
    EXPECT_TRUE(ima("PICTURES|3"));
}

} // namespace
} // namespace trabion
