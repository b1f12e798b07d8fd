#include "drawing/ShemaOpterecenja.h"

#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace trabion;

namespace {

// The default beam with a permanent 50 kN at 2 m and a variable 10 kN/m from 1 to 4 m.
TUlaz SaTeretima() {
    TUlaz U;
    ZadaniUlaz(U);
    U.tereti = {{TDjelovanje::G, TVrstaTereta::Sila, 50, 2.0, std::nullopt},
                {TDjelovanje::Q, TVrstaTereta::Dio, 10, 1.0, 4.0}};
    return U;
}

std::vector<std::string> Tekstovi(const TSnimljenaSlika& s) {
    std::vector<std::string> t;
    for (const TPoziv& p : s.Pozivi)
        if (const auto* x = std::get_if<poziv::Tekst>(&p.Oblik))
            t.push_back(x->Sadrzaj);
    return t;
}

bool Ima(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

std::vector<poziv::Poligon> Poligoni(const TSnimljenaSlika& s, const std::string& sloj) {
    std::vector<poziv::Poligon> v;
    for (const TPoziv& p : s.Pozivi)
        if (const auto* x = std::get_if<poziv::Poligon>(&p.Oblik); x && p.Stanje.Sloj == sloj)
            v.push_back(*x);
    return v;
}

// Arrow heads: the triangles among the loads.
std::vector<poziv::Poligon> Strelice(const TSnimljenaSlika& s) {
    std::vector<poziv::Poligon> v = Poligoni(s, "OPTERECENJE");
    std::erase_if(v, [](const poziv::Poligon& p) { return p.Tocke.size() != 3; });
    return v;
}

int X(const TRez& R, double x) {
    return 80 + int(std::lround(x / R.Leff * 840));
}

} // namespace

TEST(ShemaOpterecenja, TeretiKoteIVrijednosti) {
    const TUlaz U = SaTeretima();
    TRez R;
    ProracunGrede(U, R);
    const TSnimljenaSlika s = SlikaOpterecenja(U, R, ',');
    EXPECT_EQ(s.Sirina, SirinaSheme);
    EXPECT_EQ(s.Visina, VisinaSheme);
    const auto t = Tekstovi(s);
    EXPECT_TRUE(Ima(t, "g = 32,25 kN/m   q = 10 kN/m"));
    EXPECT_TRUE(Ima(t, "G 50 kN"));
    EXPECT_TRUE(Ima(t, "Q 10 kN/m"));
    EXPECT_TRUE(Ima(t, "MEd = 325,95 kNm"));
    // the reactions at the supports, the envelope's sign turned in the right half
    EXPECT_TRUE(Ima(t, "217,74"));
    EXPECT_TRUE(Ima(t, "-205,01"));
    // positions from the left face: 0, 1, 2, 4, 5 m
    EXPECT_EQ(std::count(t.begin(), t.end(), "1"), 3);
    EXPECT_EQ(std::count(t.begin(), t.end(), "2"), 1);
    // one arrow head onto the beam, at the force
    const auto strelice = Strelice(s);
    ASSERT_EQ(strelice.size(), 1u);
    EXPECT_EQ(strelice[0].Tocke[0].x, X(R, R.ai + 2.0));
}

TEST(ShemaOpterecenja, DijagramiSNajvecimVrijednostimaNaSvomMjestu) {
    const TUlaz U = SaTeretima();
    TRez R;
    ProracunGrede(U, R);
    const auto d = Poligoni(SlikaOpterecenja(U, R, '.'), "DIJAGRAM");
    ASSERT_EQ(d.size(), 2u);
    // moments below their axis at 420, MEd 180 units down at its place
    for (const TTocka& t : d[0].Tocke)
        EXPECT_LE(t.y, 600);
    const auto uMEd = std::find_if(d[0].Tocke.begin(), d[0].Tocke.end(),
                                   [&](TTocka t) { return t.x == X(R, R.ai + R.xMEd); });
    ASSERT_NE(uMEd, d[0].Tocke.end());
    EXPECT_EQ(uMEd->y, 600);
    // shear from RA (the larger reaction, 110 units) above its axis at 760
    EXPECT_EQ(d[1].Tocke[1], (TTocka{80, 650}));
    EXPECT_EQ(d[1].Tocke[d[1].Tocke.size() - 2].x, 920);
    EXPECT_EQ(d[1].Tocke[d[1].Tocke.size() - 2].y, 760 + int(std::lround(110 * R.RB / R.RA)));
}

TEST(ShemaOpterecenja, BezTeretaSamoJednoliko) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    const TSnimljenaSlika s = SlikaOpterecenja(U, R, '.');
    EXPECT_TRUE(Strelice(s).empty());
    const auto t = Tekstovi(s);
    EXPECT_TRUE(Ima(t, "MEd = 205.54 kNm"));
    EXPECT_TRUE(Ima(t, "5")); // the clear span as the only dimension
}

// Forces 0.15 m apart: each label on a level of its own, and the short stretches' lengths below
// the dimension line, where they do not cover one another.
TEST(ShemaOpterecenja, BliskeSileNatpisiSeNePreklapaju) {
    TUlaz U;
    ZadaniUlaz(U);
    U.tereti = {{TDjelovanje::G, TVrstaTereta::Sila, 40, 1.0, std::nullopt},
                {TDjelovanje::Q, TVrstaTereta::Sila, 25, 1.15, std::nullopt},
                {TDjelovanje::G, TVrstaTereta::Sila, 35.5, 1.3, std::nullopt},
                {TDjelovanje::Q, TVrstaTereta::Sila, 20, 1.45, std::nullopt}};
    TRez R;
    ProracunGrede(U, R);
    const TSnimljenaSlika s = SlikaOpterecenja(U, R, ',');
    std::vector<poziv::Tekst> natpisi, kote;
    for (const TPoziv& p : s.Pozivi)
        if (const auto* t = std::get_if<poziv::Tekst>(&p.Oblik)) {
            if (p.Stanje.Sloj == "OPTERECENJE" && t->Sadrzaj.rfind("g = ", 0) != 0)
                natpisi.push_back(*t);
            else if (t->Visina == 14 && t->y > 300 && t->y < 400)
                kote.push_back(*t);
        }
    ASSERT_EQ(natpisi.size(), 4u);
    for (std::size_t i = 0; i < natpisi.size(); ++i)
        for (std::size_t j = i + 1; j < natpisi.size(); ++j)
            EXPECT_NE(natpisi[i].y, natpisi[j].y)
                << natpisi[i].Sadrzaj << " " << natpisi[j].Sadrzaj;
    // stretches 1, 0,15, 0,15, 0,15, 3,55: the three short ones below the line, on two rows
    std::vector<std::pair<int, std::string>> ispod;
    for (const poziv::Tekst& t : kote)
        if (!t.Sadrzaj.empty() && t.y > 360)
            ispod.push_back({t.y, t.Sadrzaj});
    ASSERT_EQ(ispod.size(), 3u);
    EXPECT_EQ(ispod[0].second, "0,15");
    EXPECT_NE(ispod[0].first, ispod[1].first);
    EXPECT_EQ(ispod[0].first, ispod[2].first);
}

// Forces 0.2 m apart: their values, the moments and the envelope at them stand on rows of their
// own instead of over one another.
TEST(ShemaOpterecenja, NatpisiBliskihSilaSeNePrekrivaju) {
    TUlaz U;
    ZadaniUlaz(U);
    U.tereti = {{TDjelovanje::G, TVrstaTereta::Sila, 60, 1.5, std::nullopt},
                {TDjelovanje::Q, TVrstaTereta::Sila, 40, 1.7, std::nullopt},
                {TDjelovanje::G, TVrstaTereta::Sila, 25, 1.9, std::nullopt},
                {TDjelovanje::G, TVrstaTereta::Dio, 8, 0.0, 2.0}};
    TRez R;
    ProracunGrede(U, R);
    std::vector<poziv::Tekst> t;
    for (const TPoziv& p : SlikaOpterecenja(U, R, '.').Pozivi)
        if (const auto* x = std::get_if<poziv::Tekst>(&p.Oblik))
            t.push_back(*x);
    // 0.2 m is 32 units here, less than any of these texts is wide
    const int korak = X(R, 0.2) - X(R, 0);
    ASSERT_LT(korak, 40);
    int parova = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            const int sirina = int(std::max(t[i].Sadrzaj.size(), t[j].Sadrzaj.size())) * 8;
            if (t[i].y == t[j].y && std::abs(t[i].x - t[j].x) < sirina)
                ADD_FAILURE() << t[i].Sadrzaj << " / " << t[j].Sadrzaj << " at y " << t[i].y;
            parova += std::abs(t[i].x - t[j].x) == korak;
        }
    // the three forces' values, moments and envelope values stand 0.2 m apart
    EXPECT_GE(parova, 6);
}
