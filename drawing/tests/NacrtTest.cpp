/*
 * Checks the beam sheet in two stages: the layout numbers that RasporedNacrta gives for the sample
 * design and its variations, and the calls MetafileNacrta records when drawing that layout. Most
 * tests start from PrimjerNacrta, change one input or result field, and compare positions in sheet
 * units derived from the layout's X and Y mappings. Nacrt uses '.' as the decimal separator unless
 * given another. Pozivi picks calls of one shape type by layer and pen width, keeping the drawing
 * order the tests index into. The last suite runs full calculations and requires every point to
 * lie on the sheet.
 */
#include "drawing/Nacrt.h"

#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"

#include "TekstoviSlike.h"
#include "testsupport/Primjeri.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trabion {
namespace {

using test::NadjiTekst;
using test::PrimjerNacrta;

TSnimljenaSlika Nacrt(const TUlaz& U, const TRez& R, char sep = '.') {
    return MetafileNacrta(U, R, sep);
}

// Calls of one kind drawn with a given layer and pen width.
template <class T>
std::vector<T> Pozivi(const TSnimljenaSlika& s, const std::string& sloj, int debljina) {
    // Keeps drawing order and matches layer and width exactly, so width tells apart shapes on the
    // same layer: width 1 gives the stirrup lines, 3 the bar shapes and hooks, and 4 the bottom
    // rows.
    std::vector<T> v;
    for (const TPoziv& p : s.Pozivi)
        if (const auto* c = std::get_if<T>(&p.Oblik);
            c && p.Stanje.Sloj == sloj && p.Stanje.Debljina == debljina)
            v.push_back(*c);
    return v;
}

TEST(RasporedNacrta, PrimjerRasporeda) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const TRasporedNacrta L = RasporedNacrta(U, R);
    // 1240 units for the 650 cm beam: the view runs from X0Pogleda 80 to 1320, leaving 80 units on
    // each side of the 1400-wide sheet.
    EXPECT_NEAR(L.MjeriloPogleda, 1240.0 / 650, 1e-12);
    const std::pair<const char*, int> ocekivano[] = {
        {"SirinaLista", 1400}, {"X0Pogleda", 80},     {"YNaslova", 32},      {"YGore", 151},
        {"YDolje", 265},       {"VisinaOslonca", 57}, {"YOznakeDolje", 354}, {"YKoteZona", 406},
        {"YKoteUkupno", 472},  {"YOblika", 540},      {"YPoz1", 588},        {"VisinaPoz1", 136},
        {"YPoz2", 724},        {"VisinaPoz2", 146},   {"YPoz3", 870},        {"VisinaPoz3", 296},
        {"YTablice", 1206},    {"VisinaReda", 34},    {"VisinaLista", 1566}, {"Okvir.Lijevo", 860},
        {"Okvir.Gore", 530},   {"Okvir.Desno", 1390}, {"Okvir.Dolje", 1010},
    };
    // Listed in the same order as ocekivano, whose names only label a failure; the last four
    // values come from OkvirPresjeka.
    const int dobiveno[] = {
        L.SirinaLista,
        L.X0Pogleda,
        L.YNaslova,
        L.YGore,
        L.YDolje,
        L.VisinaOslonca,
        L.YOznakeDolje,
        L.YKoteZona,
        L.YKoteUkupno,
        L.YOblika,
        L.YPoz1,
        L.VisinaPoz1,
        L.YPoz2,
        L.VisinaPoz2,
        L.YPoz3,
        L.VisinaPoz3,
        L.YTablice,
        L.VisinaReda,
        L.VisinaLista,
        L.OkvirPresjeka.Lijevo,
        L.OkvirPresjeka.Gore,
        L.OkvirPresjeka.Desno,
        L.OkvirPresjeka.Dolje,
    };
    for (std::size_t i = 0; i < std::size(ocekivano); ++i)
        EXPECT_EQ(dobiveno[i], ocekivano[i].second) << ocekivano[i].first;
    // Bars are drawn at 680 units for 645 cm and the stirrup at 200 units for its 55 cm, as the
    // shapes in ObliciArmature show.
    EXPECT_NEAR(L.MjeriloSipki, 680.0 / 645, 1e-12);
    EXPECT_NEAR(L.MjeriloSpone, 200.0 / 55, 1e-12);
}

TEST(RasporedNacrta, KratkaGredaImaNajveceMjeriloISredinuLista) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    // At 250 cm the scale stops at 4 units per cm: the view is 1000 units wide and starts at 200,
    // and its ends still sum to 1400, so it is centred on x 700 like the full-length view.
    R.Lgrede = 250;
    const TRasporedNacrta L = RasporedNacrta(U, R);
    EXPECT_EQ(L.MjeriloPogleda, 4.0);
    EXPECT_EQ(L.X0Pogleda, 200);
    EXPECT_EQ(L.X(0) + L.X(R.Lgrede), 80 + 1320);
}

// Halves of the view's centring and depth go to the even neighbour (s = 4 units per cm).
struct TPolovica {
    double Lgrede, h;
    int X0Pogleda, YDolje;
};

class PolovicePrema : public testing::TestWithParam<TPolovica> {};

TEST_P(PolovicePrema, ParnomSusjedu) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    R.Lgrede = GetParam().Lgrede;
    U.h = GetParam().h;
    const TRasporedNacrta L = RasporedNacrta(U, R);
    EXPECT_EQ(L.X0Pogleda, GetParam().X0Pogleda);
    EXPECT_EQ(L.YDolje, GetParam().YDolje);
}

// At 4 units per cm, 250.75 cm is 1003 units wide, so the margin (1240 - 1003) / 2 = 118.5 becomes
// 118; 250.25 gives 119.5, which becomes 120. Depths of 240.5 and 241.5 likewise become 240 and
// 242, which are added to YGore 151.
INSTANTIATE_TEST_SUITE_P(RasporedNacrta, PolovicePrema,
                         testing::Values(TPolovica{250.75, 60.125, 118 + 80, 240 + 151},
                                         TPolovica{250.25, 60.375, 120 + 80, 242 + 151}));

TEST(RasporedNacrta, PlitkaGredaImaOslonceBarem20) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    // With the beam only 10 cm deep, the support height bottoms out at 20 units.
    U.h = 10;
    EXPECT_EQ(RasporedNacrta(U, R).VisinaOslonca, 20);
}

TEST(MetafileNacrta, VelicinaIPozadina) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const TSnimljenaSlika s = Nacrt(U, R);
    EXPECT_EQ(s.Sirina, 1400);
    EXPECT_EQ(s.Visina, 1566);
    ASSERT_FALSE(s.Pozivi.empty());
    // The first call clears the whole sheet, so its size must equal the layout's 1400 by 1566.
    EXPECT_EQ(s.Pozivi.front().Oblik, TOblikPoziva(poziv::ObrisiPozadinu{1400, 1566}));
}

TEST(CrtajNacrt, NaslovIPodnaslov) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const TSnimljenaSlika s = Nacrt(U, R);
    const auto* n = NadjiTekst(s, "NACRT ARMATURE GREDE  POZ 411");
    ASSERT_NE(n, nullptr);
    // x 700 is the middle of the 1400-wide sheet and y is the layout's YNaslova 32; the subtitle
    // sits 32 units lower.
    EXPECT_EQ((std::pair{n->x, n->y}), (std::pair{700, 32}));
    EXPECT_EQ(n->Visina, 28);
    EXPECT_TRUE(n->Podebljano);
    const auto* p =
        NadjiTekst(s, "T-presjek  {crta}  C25/30, B500B  {crta}  c = 25 mm  {crta}  mjere u cm");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ((std::pair{p->x, p->y}), (std::pair{700, 64}));
}

// The texts of the sheet in drawing order, from the title to the bar shapes; the section A-A
// and then the schedules follow.
TEST(CrtajNacrt, TekstoviRedomCrtanja) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    std::vector<std::string> tekstovi;
    for (const auto& t : test::Tekstovi(Nacrt(U, R)))
        tekstovi.push_back(t.Sadrzaj);
    // Only the texts before PRESJEK A-A are compared one by one; for the later ones, the test only
    // checks that the section title comes before the schedule title.
    const auto presjek = std::find(tekstovi.begin(), tekstovi.end(), "PRESJEK A-A");
    const auto iskaz = std::find(tekstovi.begin(), tekstovi.end(), "ISKAZ ARMATURE (B500B)");
    ASSERT_NE(presjek, tekstovi.end());
    ASSERT_NE(iskaz, tekstovi.end());
    EXPECT_LT(presjek, iskaz);
    const std::vector<std::string> ocekivano = {
        "NACRT ARMATURE GREDE  POZ 411",
        "T-presjek  {crta}  C25/30, B500B  {crta}  c = 25 mm  {crta}  mjere u cm",
        "ploča",
        "A",
        "A",
        "2",
        "2{fi}12   L = 748",
        "3",
        "{fi}8   34 kom   L = 176",
        "1",
        "4{fi}16   L = 755",
        "25",
        "90",
        "{fi}8/10",
        "420",
        "{fi}8/20",
        "90",
        "{fi}8/10",
        "25",
        "L = 650   (svijetli raspon 600, ležajevi 25)",
        "OBLIK ARMATURE",
        "1",
        "4{fi}16   L = 755 cm",
        "55",
        "55",
        "645",
        "2",
        "2{fi}12   L = 748 cm",
        "642",
        "53",
        "53",
        "3",
        "34{fi}8   L = 176 cm   (2{x}9 kom /10 + 16 kom /20)",
        "25",
        "55",
        "kuke 2 {x} 8 (135°)",
    };
    EXPECT_EQ(std::vector<std::string>(tekstovi.begin(), presjek), ocekivano);
}

TEST(CrtajNacrt, JednaLinijaPoSponi) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const TRasporedNacrta L = RasporedNacrta(U, R);
    const auto spone = Pozivi<poziv::Linija>(Nacrt(U, R), "ARMATURA", 1);
    ASSERT_EQ(spone.size(), R.xSpona.size());
    for (std::size_t i = 0; i < spone.size(); ++i) {
        const int x = L.X(R.xSpona[i]);
        // Each line spans depths 2.5 to 57.5 cm (55 cm) at its stirrup's own x, one line per entry
        // of xSpona in the same order.
        EXPECT_EQ(spone[i], (poziv::Linija{x, L.Y(2.5), x, L.Y(57.5)}));
    }
}

TEST(CrtajNacrt, DrugiRedDonjihSipkiSamoKadPostoji) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    EXPECT_EQ(Pozivi<poziv::Polilinija>(Nacrt(U, R), "ARMATURA", 4).size(), 1u);
    // Three bars in the first row and one in a second row make a second width-4 row appear.
    R.nRed1 = 3;
    R.nRed2 = 1;
    const auto donje = Pozivi<poziv::Polilinija>(Nacrt(U, R), "ARMATURA", 4);
    ASSERT_EQ(donje.size(), 2u);
    // The second row sits higher and starts 2w further in (w = max(4, rnd(1.6 s) + 2) = 5).
    EXPECT_LT(donje[1].Tocke[1].y, donje[0].Tocke[1].y);
    EXPECT_EQ(donje[1].Tocke[0].x - donje[0].Tocke[0].x, 10);
}

TEST(CrtajNacrt, PlocaSamoZaTIPoluT) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const TRasporedNacrta L = RasporedNacrta(U, R);
    const TSnimljenaSlika t = Nacrt(U, R);
    const auto* ploca = NadjiTekst(t, "ploča");
    ASSERT_NE(ploca, nullptr);
    EXPECT_EQ((std::tuple{ploca->x, ploca->y, ploca->Poravnanje, ploca->Visina}),
              (std::tuple{L.X(650) - 6, L.Y(10), 2, 14}));
    const auto slab = std::find_if(t.Pozivi.begin(), t.Pozivi.end(),
                                   [](const TPoziv& p) { return p.Stanje.Crtkano; });
    ASSERT_NE(slab, t.Pozivi.end());
    EXPECT_EQ(slab->Oblik, TOblikPoziva(poziv::Linija{L.X(0), L.Y(20), L.X(650), L.Y(20)}));

    // Setting Presjek to 0 must drop both the slab label and every dashed call.
    U.Presjek = 0;
    const TSnimljenaSlika p = Nacrt(U, R);
    EXPECT_EQ(NadjiTekst(p, "ploča"), nullptr);
    EXPECT_TRUE(std::none_of(p.Pozivi.begin(), p.Pozivi.end(),
                             [](const TPoziv& c) { return c.Stanje.Crtkano; }));
}

TEST(CrtajNacrt, OznakePozicijaNaPogledu) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const TRasporedNacrta L = RasporedNacrta(U, R);
    const TSnimljenaSlika s = Nacrt(U, R);
    // The text starts 6 units right of the circle, whose centre is on the leader.
    const struct {
        std::string tekst;
        int xLeader, y;
    } oznake[] = {
        {"2{fi}12   L = 748", L.X(0.22 * 650), 111 - 18 + 2},
        {"{fi}8   34 kom   L = 176", L.X(425), 111 - 18 + 2}, // the stirrup nearest 429 cm
        {"4{fi}16   L = 755", L.X(0.36 * 650), 354},
    };
    for (const auto& o : oznake) {
        const auto* t = NadjiTekst(s, o.tekst);
        ASSERT_NE(t, nullptr) << o.tekst;
        // 14 is the circle's radius, to which the comment's 6 is added. The labels of positions 2
        // and 3 share one row, while position 1 sits lower, at YOznakeDolje 354.
        EXPECT_EQ((std::pair{t->x, t->y}), (std::pair{o.xLeader + 14 + 6, o.y})) << o.tekst;
    }
}

TEST(CrtajNacrt, BezSponaNemaOznake3NaPogledu) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    // With no stirrups, the position-3 label leaves the elevation, while the other labels and the
    // schedule stay.
    R.xSpona.clear();
    const TSnimljenaSlika s = Nacrt(U, R);
    EXPECT_EQ(NadjiTekst(s, "{fi}8   34 kom   L = 176"), nullptr);
    EXPECT_NE(NadjiTekst(s, "2{fi}12   L = 748"), nullptr);
    EXPECT_NE(NadjiTekst(s, "ISKAZ ARMATURE (B500B)"), nullptr);
}

struct TKotaZona {
    double LZona;
    std::vector<std::string> duljine;
    std::vector<std::pair<int, std::string>> razmaci; // x of the spacing text, its text
};

class KoteZona : public testing::TestWithParam<TKotaZona> {};

TEST_P(KoteZona, SegmentiIRazmaci) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    R.LZona = GetParam().LZona;
    const TRasporedNacrta L = RasporedNacrta(U, R);
    std::vector<std::string> duljine;
    std::vector<std::pair<int, std::string>> razmaci;
    for (const auto& t : test::Tekstovi(Nacrt(U, R))) {
        // y grows downward and 18 / 2 is integer 9: lengths sit 13 units above the zone dimension
        // line and spacings 17 below it, drawn in dark red.
        if (t.y == L.YKoteZona - 18 / 2 - 4)
            duljine.push_back(t.Sadrzaj);
        if (t.y == L.YKoteZona + 18 / 2 + 8) {
            EXPECT_EQ(t.Boja, RGB(192, 0, 0));
            razmaci.emplace_back(t.x, t.Sadrzaj);
        }
    }
    // With LZona 90, each spacing is centred on its zone with the half dropped: (128 + 299) / 2 =
    // 213 and (1101 + 1272) / 2 = 1186. LZona 0 leaves one 600 cm span with one spacing at 700.
    EXPECT_EQ(duljine, GetParam().duljine);
    EXPECT_EQ(razmaci, GetParam().razmaci);
}

// X(0) = 80, X(25) = 128, X(115) = 299, X(535) = 1101, X(625) = 1272, X(650) = 1320.
INSTANTIATE_TEST_SUITE_P(
    CrtajNacrt, KoteZona,
    testing::Values(TKotaZona{90,
                              {"25", "90", "420", "90", "25"},
                              {{213, "{fi}8/10"}, {700, "{fi}8/20"}, {1186, "{fi}8/10"}}},
                    TKotaZona{0, {"25", "600", "25"}, {{700, "{fi}8/20"}}}));

TEST(CrtajNacrt, UkupnaKota) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    // A fractional support width with ',' as the separator must print as 25,5. The text uses the
    // same 13-unit offset above YKoteUkupno as the zone lengths.
    U.bsup = 25.5;
    R.Lgrede = 651;
    const TSnimljenaSlika s = Nacrt(U, R, ',');
    const auto* t = NadjiTekst(s, "L = 651   (svijetli raspon 600, ležajevi 25,5)");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->y, RasporedNacrta(U, R).YKoteUkupno - 9 - 4);
}

TEST(CrtajNacrt, RaspodjelaSponaUOznaciOblika) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    EXPECT_NE(NadjiTekst(Nacrt(U, R), "34{fi}8   L = 176 cm   (2{x}9 kom /10 + 16 kom /20)"),
              nullptr);
    // The 34 stirrups are 2 × 9 at 10 plus 16 at 20. With sLezaj set to 20, equal to the field
    // spacing, only the single spacing is written.
    R.sLezaj = 20;
    EXPECT_NE(NadjiTekst(Nacrt(U, R), "34{fi}8   L = 176 cm   (/20)"), nullptr);
}

TEST(CrtajNacrt, ObliciArmature) {
    TUlaz U;
    TRez R;
    PrimjerNacrta(U, R);
    const TSnimljenaSlika s = Nacrt(U, R);
    const auto sipke = Pozivi<poziv::Polilinija>(s, "ARMATURA", 3);
    // Top bar in the elevation, then the shapes of positions 1 (legs up) and 2 (legs down):
    // a1 = 680, a2 = 677, b1 = 58, b2 = 56; yt1 = 588 + 34, yt2 = 724 + 60.
    ASSERT_EQ(sipke.size(), 3u);
    EXPECT_EQ(sipke[1].Tocke, (std::vector<TTocka>{{80, 622}, {80, 680}, {760, 680}, {760, 622}}));
    EXPECT_EQ(sipke[2].Tocke, (std::vector<TTocka>{{80, 840}, {80, 784}, {757, 784}, {757, 840}}));
    // The stirrup: a = 91, b = 200, yt = 870 + 40, hooks k = rnd(0.7 * 200/55 * 8) = 20.
    const auto spona = Pozivi<poziv::Poligon>(s, "ARMATURA", 3);
    ASSERT_EQ(spona.size(), 1u);
    EXPECT_EQ(spona[0].Tocke,
              (std::vector<TTocka>{{120, 910}, {211, 910}, {211, 1110}, {120, 1110}}));
    const auto kuke = Pozivi<poziv::Linija>(s, "ARMATURA", 3);
    // Two 135° hooks, each running 20 units along both axes, start 6 units in from the top-left
    // corner (120, 910), one on each side of it.
    EXPECT_EQ(kuke, (std::vector<poziv::Linija>{{120, 916, 140, 936}, {126, 910, 146, 930}}));
    const auto* k = NadjiTekst(s, "kuke 2 {x} 8 (135°)");
    ASSERT_NE(k, nullptr);
    // The hook note sits 60 units right of the stirrup's right side at 211.
    EXPECT_EQ((std::tuple{k->x, k->y, k->Visina}), (std::tuple{271, 919, 15}));
    const auto* a1 = NadjiTekst(s, "645");
    ASSERT_NE(a1, nullptr);
    // The label 645 is centred over position 1, midway between 80 and 760, and 15 units below its
    // bar.
    EXPECT_EQ((std::pair{a1->x, a1->y}), (std::pair{420, 680 + 9 + 6}));
}

// Real designs: every point and text anchor of the sheet lies on the sheet.
struct TDizajn {
    const char* ime;
    std::vector<std::pair<std::string, double>> polja;
};

class SveUnutarLista : public testing::TestWithParam<TDizajn> {};

// Starts from ZadaniUlaz and overrides only the named fields; any other name is ignored. Circles
// are checked by their bounding box and texts only by their anchor, so text extent is not tested.
TEST_P(SveUnutarLista, ProracunatiNacrt) {
    TUlaz U;
    ZadaniUlaz(U);
    for (const auto& [ime, v] : GetParam().polja) {
        if (ime == "Presjek")
            U.Presjek = static_cast<uint8_t>(v);
        else if (ime == "Lsv")
            U.Lsv = v;
        else if (ime == "h")
            U.h = v;
        else if (ime == "g")
            U.g = v;
        else if (ime == "q")
            U.q = v;
    }
    TRez R;
    ProracunGrede(U, R);
    const TSnimljenaSlika s = Nacrt(U, R);
    ASSERT_EQ(s.Visina, RasporedNacrta(U, R).VisinaLista);
    for (const TPoziv& p : s.Pozivi) {
        const auto u = [&](int x, int y) {
            EXPECT_TRUE(x >= 0 && x <= s.Sirina && y >= 0 && y <= s.Visina) << Opis(p);
        };
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, poziv::Linija>) {
                    u(c.x1, c.y1);
                    u(c.x2, c.y2);
                } else if constexpr (std::is_same_v<T, poziv::Polilinija> ||
                                     std::is_same_v<T, poziv::Poligon>) {
                    for (const TTocka& t : c.Tocke)
                        u(t.x, t.y);
                } else if constexpr (std::is_same_v<T, poziv::Krug>) {
                    u(c.x - c.r, c.y - c.r);
                    u(c.x + c.r, c.y + c.r);
                } else if constexpr (std::is_same_v<T, poziv::Tekst>) {
                    u(c.x, c.y);
                }
            },
            p.Oblik);
    }
}

// The design names become the test name suffixes, so each must be a valid and unique identifier.
INSTANTIATE_TEST_SUITE_P(
    CrtajNacrt, SveUnutarLista,
    testing::Values(TDizajn{"zadani", {}}, TDizajn{"pravokutni", {{"Presjek", 0}}},
                    TDizajn{"zone", {{"Presjek", 0}, {"Lsv", 6}, {"g", 40}, {"q", 25}}},
                    TDizajn{"kratka", {{"Lsv", 1.5}}},
                    TDizajn{"duga",
                            {{"Presjek", 0}, {"Lsv", 12}, {"h", 90}, {"g", 40}, {"q", 25}}}),
    [](const auto& i) { return std::string(i.param.ime); });

} // namespace
} // namespace trabion
