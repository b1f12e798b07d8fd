/*
 * Checks that the scale sheet written by SpremiPdfMjerila draws each beam at the scales its title
 * block states and its letters at fixed heights, and that the title block carries every field in
 * embedded fonts. Each test writes the PDF into a temporary folder and reads it back through
 * poppler command-line tools run by test::Izlaz: pdftotext gives the stated ratios, words and word
 * boxes, pdftocairo's SVG gives the filled paths, and pdffonts lists the fonts. Ispuna and
 * VisinaVersala turn that output into millimetres, so it can be compared with the beam dimensions
 * from test::Proracunaj divided by the stated ratio.
 */
#include "drawing/qt/ListMjerila.h"

#include "testsupport/Naredba.h"
#include "testsupport/Primjeri.h"
#include "testsupport/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

using namespace trabion;
namespace fs = std::filesystem;

namespace {

// Millimetres per PDF point: an inch is 25.4 mm and 72 pt, so 1 pt is about 0.3528 mm.
constexpr double MmPoPt = 25.4 / 72;

// The box starts inverted so that the first point sets both ends of each axis; if no point is
// found, Sirina and Visina come out as -2e9, which fails any comparison with a positive size.
struct TOkvirIspune {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    double Sirina() const { return x1 - x0; }
    double Visina() const { return y1 - y0; }
};

// The bounding box in mm of the first path that pdftocairo's SVG fills with `boja` (a grey's
// percentage as cairo writes it), its points mapped by the path's matrix.
TOkvirIspune Ispuna(const std::string& svg, const std::string& boja) {
    // Group 1 is the path data and groups 2 to 5 are the matrix's a, d, e and f. Only matrices
    // written with literal zeros in the b and c places match, that is scale plus translation.
    // `boja` is pasted into the pattern as it is, so callers escape its dot.
    const std::regex staza(
        "fill:rgb\\(" + boja +
        "[^\"]*\" d=\"([^\"]*)\" transform=\"matrix\\(([^,]*),0,0,([^,]*),([^,]*),([^)]*)\\)");
    std::smatch m;
    TOkvirIspune o;
    if (!std::regex_search(svg, m, staza))
        return o;
    // For matrix(a,0,0,d,e,f) a point maps to x' = a·x + e and y' = d·y + f.
    const double a = std::stod(m[2]), d = std::stod(m[3]), e = std::stod(m[4]), f = std::stod(m[5]);
    const std::string put = m[1];
    // Every "x y" number pair in the path data counts, whatever command letter precedes it.
    const std::regex tocka("([-0-9.]+) ([-0-9.]+)");
    for (auto i = std::sregex_iterator(put.begin(), put.end(), tocka); i != std::sregex_iterator();
         ++i) {
        // For example, a = 1, e = 10 and x = 100 give 110 pt, and 110 × 25.4 / 72 ≈ 38.81 mm.
        const double x = (a * std::stod((*i)[1]) + e) * MmPoPt;
        const double y = (d * std::stod((*i)[2]) + f) * MmPoPt;
        o.x0 = std::min(o.x0, x);
        o.x1 = std::max(o.x1, x);
        o.y0 = std::min(o.y0, y);
        o.y1 = std::max(o.y1, y);
    }
    return o;
}

// The capital height in mm of the first word `rijec` in pdftotext's boxes: Liberation Sans
// boxes are 1.117 em high (ascent + descent), capitals 0.72 em as drawn.
double VisinaVersala(const std::string& okviri, const std::string& rijec) {
    // pdftotext -bbox writes each word with yMin, xMax and yMax right before ">word<". The closing
    // "<" makes only the whole word match, and `rijec` is pasted into the pattern unescaped.
    const std::regex r("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">" + rijec + "<");
    std::smatch m;
    if (!std::regex_search(okviri, m, r))
        return 0;
    // The box height is scaled from the full box to capitals and then to mm. A 20 pt box gives 20
    // / 1.117 × 0.72 ≈ 12.89 pt ≈ 4.55 mm. A missing word returns 0, which fails the caller's
    // EXPECT_NEAR.
    return (std::stod(m[2]) - std::stod(m[1])) / 1.117 * 0.72 * MmPoPt;
}

// One beam case: a label plus the span, height and width that are written into the default input.
struct TGreda {
    const char* opis;
    double Lsv, h, bw;
};

// Three beams on two papers give six PDFs, each one written over the same list.pdf before it is
// read back.
TEST(ListMjerila, PdfMeasuresTheStatedScalesAndTextHeights) {
    const trabion::test::TPrivremenaMapa mapa{"trabion_list_"};
    const fs::path put = mapa.put / "list.pdf";
    for (const TGreda& g :
         {TGreda{"2 m", 2, 30, 30}, TGreda{"5 m", 5, 50, 30}, TGreda{"14 m", 14, 100, 40}}) {
        for (TPapir papir : {TPapir::A3, TPapir::A4}) {
            const std::string opis = std::string(g.opis) + (papir == TPapir::A3 ? " A3" : " A4");
            // The lambda overrides only Lsv, h and bw on the default input.
            const TUlaz U = test::Zadani([&](TUlaz& u) {
                u.Lsv = g.Lsv;
                u.h = g.h;
                u.bw = g.bw;
            });
            const TRez R = test::Proracunaj(U);
            // One sheet holding one beam, with '.' as the decimal separator.
            SpremiPdfMjerila({{&U, &R, ZaglavljeGrede(U)}}, papir, '.', put.string());
            const std::string tekst = test::Izlaz("pdftotext -layout '" + put.string() + "' -");
            std::smatch m;
            // The first ratio is compared below with the lighter grey fill and the second with the
            // darker one.
            ASSERT_TRUE(std::regex_search(tekst, m, std::regex("M 1:(\\d+) / 1:(\\d+)"))) << tekst;
            // These are the denominators of the two stated ratios.
            const int pogled = std::stoi(m[1]), presjek = std::stoi(m[2]);
            const std::string svg = test::Izlaz("pdftocairo -svg '" + put.string() + "' -");
            // the elevation's concrete, RGB(245, 245, 245), and the section's, RGB(235, 235, 235)
            const TOkvirIspune greda = Ispuna(svg, "96\\.0");
            const TOkvirIspune sekcija = Ispuna(svg, "92\\.1");
            // The expected size is the dimension × 10 / ratio. For example h = 50 at 1:25 gives
            // 500 / 25 = 20 mm, and the result must be within 0.15 mm.
            EXPECT_NEAR(greda.Sirina(), R.Lgrede * 10 / pogled, 0.15) << opis;
            EXPECT_NEAR(greda.Visina(), U.h * 10 / pogled, 0.15) << opis;
            // Only the height of the section fill is checked.
            EXPECT_NEAR(sekcija.Visina(), U.h * 10 / presjek, 0.15) << opis;
            const std::string okviri = test::Izlaz("pdftotext -bbox '" + put.string() + "' -");
            // Expected capital heights are 5, 3.5 and 2.5 mm, within 0.06 mm, each measured on the
            // first occurrence of the word.
            EXPECT_NEAR(VisinaVersala(okviri, "PRESJEK"), 5, 0.06) << opis;
            EXPECT_NEAR(VisinaVersala(okviri, "OBLIK"), 3.5, 0.06) << opis;
            EXPECT_NEAR(VisinaVersala(okviri, "Poz"), 2.5, 0.06) << opis;
            EXPECT_NEAR(VisinaVersala(okviri, "Armaturni"), 3.5, 0.06) << opis;
            EXPECT_NEAR(VisinaVersala(okviri, "Građevina"), 2.5, 0.06) << opis;
        }
    }
}

// Fills every title block field, then requires pdftotext -raw to contain each label and each
// value, with sheet 2 of 7 shown as "2/7" and the program name followed by a space. Only the first
// ratio of the default design, 1:20, is fixed.
TEST(ListMjerila, TitleBlockTexts) {
    const trabion::test::TPrivremenaMapa mapa{"trabion_list_"};
    const fs::path put = mapa.put / "list.pdf";
    const test::TProracun p = test::ZadaniProracun();
    TZaglavlje z;
    z.Gradjevina = "Stambena zgrada Lastovo";
    z.Investitor = "Grad Split";
    z.Projektant = "Ivana Horvat";
    z.BrojProjekta = "TD 12/26";
    z.Projekt = "Kat 4";
    z.Oznaka = p.U.Oznaka;
    z.Datum = "16. 12. 2026.";
    z.List = 2;
    z.Listova = 7;
    // A3 with ',' as the decimal separator.
    SpremiPdfMjerila({{&p.U, &p.R, z}}, TPapir::A3, ',', put.string());
    const std::string tekst = test::Izlaz("pdftotext -raw '" + put.string() + "' -");
    for (const char* t :
         {"Građevina", "Investitor", "Projektant", "Broj projekta", "Sadržaj", "Mjerilo", "Datum",
          "List", "Program", "Stambena zgrada Lastovo", "Grad Split", "Ivana Horvat", "TD 12/26",
          "Kat 4", "Armaturni nacrt grede POZ 411", "16. 12. 2026.", "2/7", "Trabion ",
          "M 1:20 / 1:"})
        EXPECT_NE(tekst.find(t), std::string::npos) << t << "\n" << tekst;
    // the fonts are embedded
    const std::string fontovi = test::Izlaz("pdffonts '" + put.string() + "'");
    // Matches pdffonts table rows by their three yes/no columns followed by the object and
    // generation numbers, so header lines never count. Group 1 is the first of those columns.
    const std::regex font("(yes|no) +(yes|no) +(yes|no) +\\d+ +\\d+");
    int fontova = 0;
    for (const std::string& red : test::Linije(fontovi)) {
        std::smatch m;
        if (std::regex_search(red, m, font)) {
            ++fontova;
            EXPECT_EQ(m[1], "yes") << red;
        }
    }
    // At least one font row must exist, so the loop above does not pass with nothing checked.
    EXPECT_GT(fontova, 0) << fontovi;
}

} // namespace
