/*
 * Tests for the reinforcement bill and the concrete and formwork table that CrtajIskaze draws, and
 * for the per-diameter totals from PromjeriIskaza. Each test fills input and results from
 * PrimjerNacrta and sometimes changes a field. Iskazi then records the drawing calls on a 1400 by
 * 2000 recording canvas, using the sheet's layout. The checks find texts by content, or pull out
 * the line calls, and compare their positions and drawing order.
 */
#include "drawing/IskazNacrt.h"

#include "drawing/Nacrt.h"
#include "engine/Tablice.h"

#include "TekstoviSlike.h"
#include "testsupport/Primjeri.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trabion {
namespace {

using test::NadjiTekst;
using test::PrimjerNacrta;

// The layout example: YTablice 1206, so both tables start at y0 = 1206 + 18 + 10 = 1234 and
// the middle of row r is at 1234 + 34 r + 17.
constexpr int y0 = 1234;
// Rows are 34 high from y0, and the text sits at mid-row: row 1 gives 1234 + 34 + 17 = 1285.
constexpr int Sredina(int r) {
    return y0 + 34 * r + 17;
}

// The layout comes from RasporedNacrta, so the table origin follows the whole sheet. sep is the
// decimal sign passed through to the texts, and the recorded picture is moved out of the canvas.
TSnimljenaSlika Iskazi(const TUlaz& U, const TRez& R, char sep = '.') {
    TSnimajuciRisac d(1400, 2000);
    CrtajIskaze(d, U, R, RasporedNacrta(U, R), sep);
    return std::move(d.Slika);
}

// Keeps only line calls in recording order, so tests that compare whole vectors depend on the
// order in which the tables draw their grid.
std::vector<poziv::Linija> Linije(const TSnimljenaSlika& s) {
    std::vector<poziv::Linija> v;
    for (const TPoziv& p : s.Pozivi)
        if (const auto* c = std::get_if<poziv::Linija>(&p.Oblik))
            v.push_back(*c);
    return v;
}

TEST(PromjeriIskaza, StupciPoPromjeruUzlazno) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R); // diameters 16, 12, 8 in the order of the positions
    const TPromjeriIskaza P = PromjeriIskaza(R);
    // Diameters are sorted ascending whatever the position order. Each S entry is count times
    // length, e.g. 34 * 1.76 = 59.84 for diameter 8, and M sums each unit mass times its
    // diameter's total length.
    EXPECT_EQ(P.D, (std::vector<int>{8, 12, 16}));
    EXPECT_EQ(P.Stupci, (std::vector<int>{40, 110, 260, 340, 440, 510, 620, 730, 840}));
    ASSERT_EQ(P.S.size(), 3u);
    EXPECT_NEAR(P.S[0], 34 * 1.76, 1e-9);
    EXPECT_NEAR(P.S[1], 2 * 7.48, 1e-9);
    EXPECT_NEAR(P.S[2], 4 * 7.55, 1e-9);
    EXPECT_NEAR(P.M, 0.39488 * 59.84 + 0.88848 * 14.96 + 1.57952 * 30.2, 1e-9);
}

TEST(PromjeriIskaza, IstiPromjerDijeliStupac) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    // Giving position 1 the same diameter as position 0 merges their columns: D drops to two
    // entries and the 16 total becomes 30.2 + 14.96.
    R.Pozicije[1].Promjer = 16;
    const TPromjeriIskaza P = PromjeriIskaza(R);
    EXPECT_EQ(P.D, (std::vector<int>{8, 16}));
    EXPECT_NEAR(P.S[1], 30.2 + 14.96, 1e-9);

    const TSnimljenaSlika s = Iskazi(U, R);
    // Each row writes its own length in the shared column; the total adds both.
    for (const auto& [tekst, red] :
         {std::pair{"30.20", 1}, std::pair{"14.96", 2}, std::pair{"45.16", 4}}) {
        const auto* t = NadjiTekst(s, tekst);
        ASSERT_NE(t, nullptr) << tekst;
        // Values are drawn 8 left of their column's right edge; with two diameters, 16 is the
        // second diameter column, ending at 730.
        EXPECT_EQ((std::pair{t->x, t->y}), (std::pair{730 - 8, Sredina(red)})) << tekst;
    }
}

TEST(CrtajIskaze, TablicaArmature) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const TSnimljenaSlika s = Iskazi(U, R);
    // Worked from the example: alignment 1 sits at column middles, such as 75 = (40 + 110) / 2,
    // and alignment 2 sits 8 left of a column edge, such as 432 = 440 - 8. The title stays at
    // YTablice, above y0.
    const struct {
        const char* tekst;
        int x, y, poravnanje;
        bool podebljano;
    } celije[] = {
        {"ISKAZ ARMATURE (B500B)", 40, 1206, 0, true},
        {"Poz", 75, Sredina(0), 1, true},
        {"{fi} [mm]", 300, Sredina(0), 1, true},
        {"{fi}8 [m]", 565, Sredina(0), 1, true},
        {"{fi}16 [m]", 785, Sredina(0), 1, true},
        {"U-šipka", 185, Sredina(1), 1, false},
        {"7.55", 432, Sredina(1), 2, false},
        {"30.20", 832, Sredina(1), 2, false},
        {"spona", 185, Sredina(3), 1, false},
        {"59.84", 612, Sredina(3), 2, false},
        {"Ukupna duljina [m]", 502, Sredina(4), 2, true},
        {"Jedinična masa [kg/m]", 502, Sredina(5), 2, false},
        {"0.395", 612, Sredina(5), 2, false},
        {"1.580", 832, Sredina(5), 2, false},
        {"Masa [kg]", 502, Sredina(6), 2, true},
        {"23.6", 612, Sredina(6), 2, true},
        {"13.3", 722, Sredina(6), 2, true},
        {"47.7", 832, Sredina(6), 2, true},
        {"UKUPNO ARMATURE [kg]", 502, Sredina(7), 2, true},
        {"84.6", 832, Sredina(7), 2, true},
    };
    for (const auto& c : celije) {
        const auto* t = NadjiTekst(s, c.tekst);
        ASSERT_NE(t, nullptr) << c.tekst;
        EXPECT_EQ((std::tuple{t->x, t->y, t->Poravnanje, t->Podebljano}),
                  (std::tuple{c.x, c.y, c.poravnanje, c.podebljano}))
            << c.tekst;
    }
}

// Every text of both tables in drawing order: header, one row per position, then each total
// row with its label before its values, then the quantities table.
TEST(CrtajIskaze, TekstoviRedomCrtanja) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    std::vector<std::string> tekstovi;
    for (const auto& t : test::Tekstovi(Iskazi(U, R)))
        tekstovi.push_back(t.Sadrzaj);
    // The per-diameter values in the total rows follow the ascending order 8, 12, 16 and not the
    // position order.
    const std::vector<std::string> ocekivano = {
        "ISKAZ ARMATURE (B500B)",
        "Poz",
        "Oblik",
        "{fi} [mm]",
        "L [m]",
        "kom",
        "{fi}8 [m]",
        "{fi}12 [m]",
        "{fi}16 [m]",
        "1",
        "U-šipka",
        "16",
        "7.55",
        "4",
        "30.20",
        "2",
        "U-šipka",
        "12",
        "7.48",
        "2",
        "14.96",
        "3",
        "spona",
        "8",
        "1.76",
        "34",
        "59.84",
        "Ukupna duljina [m]",
        "59.84",
        "14.96",
        "30.20",
        "Jedinična masa [kg/m]",
        "0.395",
        "0.888",
        "1.580",
        "Masa [kg]",
        "23.6",
        "13.3",
        "47.7",
        "UKUPNO ARMATURE [kg]",
        "84.6",
        "ISKAZ BETONA I OPLATE",
        "Stavka",
        "Količina",
        "Beton C25/30 (rebro)",
        "0.780 m{3}",
        "Oplata",
        "6.60 m{2}",
        "Armatura B500B",
        "84.6 kg",
        "Utrošak armature",
        "108 kg/m{3}",
        "Beton i oplata ploče obračunavaju se uz ploču.",
    };
    EXPECT_EQ(tekstovi, ocekivano);
}

TEST(CrtajIskaze, MrezaTabliceArmature) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const auto l = Linije(Iskazi(U, R));
    // 3 positions + 5 rows = 8 rows, 272 units: 9 horizontal lines from 40 to 840.
    std::vector<int> vodoravne;
    std::vector<std::pair<int, int>> okomite; // x, bottom
    for (const auto& c : l) {
        // Only this table starts at x = 40, and its lines end by x = 840, so lines of the second
        // table, which starts at 900, are left out.
        if (c.y1 == c.y2 && c.x1 == 40)
            vodoravne.push_back(c.y1);
        if (c.x1 == c.x2 && c.x1 <= 840)
            okomite.emplace_back(c.x1, c.y2);
    }
    std::vector<int> ocekivane;
    for (int i = 0; i <= 8; ++i)
        ocekivane.push_back(y0 + 34 * i);
    EXPECT_EQ(vodoravne, ocekivane);
    const int dno = y0 + 272;
    // Lines at 40, 510 and 840 run the full height. The lines from 110 to 440 stop at row 4, where
    // the total-row labels span those columns. The lines at 620 and 730 stop one row short because
    // the final total fills all diameter columns.
    EXPECT_EQ(okomite, (std::vector<std::pair<int, int>>{{40, dno},
                                                         {510, dno},
                                                         {840, dno},
                                                         {110, y0 + 4 * 34},
                                                         {260, y0 + 4 * 34},
                                                         {340, y0 + 4 * 34},
                                                         {440, y0 + 4 * 34},
                                                         {620, dno - 34},
                                                         {730, dno - 34}}));
}

TEST(CrtajIskaze, TablicaBetonaIOplate) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const TSnimljenaSlika s = Iskazi(U, R);
    const struct {
        const char* tekst;
        int x, y;
    } celije[] = {
        {"ISKAZ BETONA I OPLATE", 900, 1206},
        {"Stavka", 908, Sredina(0)},
        {"Količina", 1372, Sredina(0)},
        {"Beton C25/30 (rebro)", 908, Sredina(1)},
        {"0.780 m{3}", 1372, Sredina(1)},
        {"6.60 m{2}", 1372, Sredina(2)},
        {"84.6 kg", 1372, Sredina(3)},
        {"108 kg/m{3}", 1372, Sredina(4)}, // 84.62 kg / 0.78 m³
        {"Beton i oplata ploče obračunavaju se uz ploču.", 900, y0 + 5 * 34 + 18},
    };
    for (const auto& c : celije) {
        const auto* t = NadjiTekst(s, c.tekst);
        ASSERT_NE(t, nullptr) << c.tekst;
        EXPECT_EQ((std::pair{t->x, t->y}), (std::pair{c.x, c.y})) << c.tekst;
    }
    const auto l = Linije(s);
    // A header and four item rows give five rows, bounded by six horizontal lines spanning 900 to
    // 1380.
    const auto okvir = std::count_if(l.begin(), l.end(), [](const poziv::Linija& c) {
        return c.y1 == c.y2 && c.x1 == 900 && c.x2 == 1380;
    });
    EXPECT_EQ(okvir, 6);
}

TEST(CrtajIskaze, PravokutniBezRebraINapomene) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    // With Presjek at zero, the concrete label carries no "(rebro)" part and the note about the
    // slab is not drawn.
    U.Presjek = 0;
    const TSnimljenaSlika s = Iskazi(U, R);
    EXPECT_NE(NadjiTekst(s, "Beton C25/30"), nullptr);
    EXPECT_EQ(NadjiTekst(s, "Beton i oplata ploče obračunavaju se uz ploču."), nullptr);
}

TEST(CrtajIskaze, BezBetonaUtrosakOstajePrazan) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    // With no concrete volume, the usage cell in the quantity column (x above 1200) is drawn as an
    // empty text, and the table keeps all six horizontal lines.
    R.Vbeton = 0;
    const TSnimljenaSlika s = Iskazi(U, R);
    const auto* t = NadjiTekst(s, "Utrošak armature");
    ASSERT_NE(t, nullptr);
    for (const auto& c : test::Tekstovi(s))
        if (c.y == t->y && c.x > 1200) {
            EXPECT_EQ(c.Sadrzaj, "");
        }
    const auto l = Linije(s);
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const poziv::Linija& c) { return c.x1 == 900 && c.x2 == 1380; }),
              6);
}

TEST(CrtajIskaze, ZarezKaoDecimalniZnak) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    // A length of 652 is written as 6,52 with the comma separator, right-aligned 8 left of the L
    // column's edge at 440.
    R.Pozicije[0].Duljina = 652;
    const TSnimljenaSlika s = Iskazi(U, R, ',');
    const auto* t = NadjiTekst(s, "6,52");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 440 - 8);
}

TEST(CrtajIskaze, TablicaKolicinaIzostajeKadNeStane) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    // Six positions with six distinct diameters widen the reinforcement table until the quantities
    // table no longer fits and is left out, while the 25 column and the shape names are still
    // drawn.
    R.BrojPozicija = 6;
    const int promjeri[] = {8, 12, 14, 16, 20, 25};
    for (int i = 0; i < 6; ++i)
        R.Pozicije[i] = {i + 1, promjeri[i], 2, 0, 100, 0, 0, 100, ""};
    const TSnimljenaSlika s = Iskazi(U, R);
    EXPECT_EQ(NadjiTekst(s, "ISKAZ BETONA I OPLATE"), nullptr);
    EXPECT_NE(NadjiTekst(s, "ravna"), nullptr);
    EXPECT_NE(NadjiTekst(s, "{fi}25 [m]"), nullptr);
}

} // namespace
} // namespace trabion
