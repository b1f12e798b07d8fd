// The bars, their containment, materials and the property set.
#include "Entiteti.h"
#include "engine/Iskaz.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "ifc/IzvozIfc.h"
#include "testsupport/Primjeri.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trabion {
namespace {

using test::BezGuida;
using test::Entiteti;
using test::PutSipke;
using test::Reference;
using test::SaKljucem;
using test::TTockaT;

using test::TProracun;
using test::ZadaniProracun;

// Compares a bar's path with the expected points, each coordinate within 1e-9. The size check
// comes first because the loop indexes both vectors. A failed ASSERT returns only from this
// helper, so the calling test still runs its other checks.
void OcekujPut(const std::vector<TTockaT>& put, const std::vector<TTockaT>& ocekivano) {
    ASSERT_EQ(put.size(), ocekivano.size());
    for (size_t i = 0; i < put.size(); ++i) {
        EXPECT_NEAR(put[i].x, ocekivano[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(put[i].y, ocekivano[i].y, 1e-9) << "point " << i;
        EXPECT_NEAR(put[i].z, ocekivano[i].z, 1e-9) << "point " << i;
    }
}

// Fixture for every test on the default design. Each test gets the result record, the model's
// entities keyed by entity number, and the numbers of the model's IFCREINFORCINGBAR entities.
class ZadanaGreda : public testing::Test {
  protected:
    void SetUp() override {
        p = ZadaniProracun();
        // The default design the figures below come from.
        ASSERT_EQ(p.R.nRed1, 3);
        ASSERT_EQ(p.R.nRed2, 0);
        ASSERT_EQ(p.R.fiDonja, 22);
        ASSERT_EQ(p.R.nGornja, 2);
        ASSERT_EQ(p.R.fiGornja, 12);
        ASSERT_EQ(p.R.nSpona, 17);
        ASSERT_EQ(p.R.fiSpone, 8);
        // The model scales these record values by 10, so the beam runs from x = 0 to 5600, the
        // bound EveryBarInsideTheWeb uses.
        ASSERT_DOUBLE_EQ(p.R.Lgrede, 560);
        // The IFC text is built with '.' as separator and split into entities. The tests below
        // subtract neighbouring bar numbers, so they count on SaKljucem giving the bars in
        // increasing entity order.
        e = Entiteti(ModelGrede(p.U, p.R, '.'));
        sipke = SaKljucem(e, "IFCREINFORCINGBAR");
    }
    TProracun p;
    std::map<int, std::string> e;
    std::vector<int> sipke;
};

TEST_F(ZadanaGreda, TwentyTwoBarsInOrder) {
    // 22 = 3 bottom bars (nRed1) + 2 top bars (nGornja) + 17 stirrups (nSpona); there is no second
    // bottom row because nRed2 is 0.
    ASSERT_EQ(sipke.size(), 22u);
    // Bottom bars, top bars, stirrups; each bar: path points + 7 entities.
    const int prva = 46 + 1;
    EXPECT_EQ(sipke[0], prva + 4 + 6);
    // The gap before bar i is bar i's own block. Indices 1 to 4 are the other bottom bars and the
    // top bars, with 4-point paths (11 entities). From index 5 on, the stirrups have 7 points (14
    // entities).
    for (size_t i = 1; i < sipke.size(); ++i)
        EXPECT_EQ(sipke[i] - sipke[i - 1], (i < 5 ? 4 : 7) + 7) << i;
    // The bar refers to its placement and product shape, the two entities just before it. The area
    // is in m²: π·22²/4 = 380.13 mm² = 0.00038013. Likewise ⌀12 gives 113.10 mm² and ⌀8 gives
    // 50.27 mm² below.
    EXPECT_EQ(BezGuida(e.at(sipke[0])),
              R"(IFCREINFORCINGBAR('G',$,'Poz 1','Donja armatura, U-\X2\0161\X0\ipka','1',#)" +
                  std::to_string(sipke[0] - 1) + ",#" + std::to_string(sipke[0] - 2) +
                  ",'1','B500B',22.0000,0.00038013,6450.0000,.MAIN.,.TEXTURED.)");
    EXPECT_TRUE(
        BezGuida(e.at(sipke[3]))
            .starts_with(
                R"(IFCREINFORCINGBAR('G',$,'Poz 2','Gornja armatura, U-\X2\0161\X0\ipka','2',)"));
    // Only the tail is compared here, so the raw text is used without BezGuida.
    EXPECT_TRUE(
        e.at(sipke[3]).ends_with(",'2','B500B',12.0000,0.00011310,6370.0000,.MAIN.,.TEXTURED.)"));
    EXPECT_TRUE(e.at(sipke[21]).ends_with(
        ",'3','B500B',8.0000,0.00005027,1560.0000,.LIGATURE.,.TEXTURED.)"));
    // The stirrups carry .LIGATURE. where the longitudinal bars carry .MAIN..
    EXPECT_NE(e.at(sipke[21]).find("'Poz 3','Spona','3'"), std::string::npos);
}

// Checks the six entities of the first bar's block by their offset from the bar: a polyline of the
// four points, a swept solid along it, a styled item and a shape representation both of that
// solid, and a product shape of the representation.
TEST_F(ZadanaGreda, EveryBarPiece) {
    const int sipka = sipke[0];
    const auto ref = [sipka](int pomak) { return "#" + std::to_string(sipka + pomak); };
    EXPECT_EQ(e.at(sipka - 6),
              "IFCPOLYLINE((" + ref(-10) + "," + ref(-9) + "," + ref(-8) + "," + ref(-7) + "))");
    // The disk radius 11.0000 is half of the diameter 22.
    EXPECT_EQ(e.at(sipka - 5), "IFCSWEPTDISKSOLID(" + ref(-6) + ",11.0000,$,$,$)");
    EXPECT_EQ(e.at(sipka - 4), "IFCSTYLEDITEM(" + ref(-5) + ",(#28),$)");
    EXPECT_EQ(e.at(sipka - 3),
              "IFCSHAPEREPRESENTATION(#12,'Body','AdvancedSweptSolid',(" + ref(-5) + "))");
    EXPECT_EQ(e.at(sipka - 2), "IFCPRODUCTDEFINITIONSHAPE($,$,(" + ref(-3) + "))");
    // Placed relative to the beam (#45 for the default T section).
    EXPECT_EQ(e.at(sipka - 1), "IFCLOCALPLACEMENT(#45,#10)");
}

// Each bottom bar is a U opening upwards: down its leg at x = 36, along the bottom at z = 44, up
// its leg at x = 5564, which is 36 short of the beam's end 5600. The values y = -106, 0 and 106
// place the three bars symmetrically about the axis.
TEST_F(ZadanaGreda, BottomBars) {
    const double y[] = {-106, 0, 106};
    for (int i = 0; i < 3; ++i)
        OcekujPut(PutSipke(e, sipke[i]),
                  {{36, y[i], 464}, {36, y[i], 44}, {5564, y[i], 44}, {5564, y[i], 464}});
}

// Top bars are the reverse U: their legs run down from z = 461 to 51 at x = 53 and 5547, which is
// 17 further in than the bottom bars' legs at 36, so the two U's do not cross. Worked: xS3 = 5.3 →
// 53, zBot = (50 − 44.9) · 10 = 51.
TEST_F(ZadanaGreda, TopBarsInsideTheBottomBarsLegs) {
    // xS3 = (2.5 + 2.2 + 0.6) * 10, zBot = (50 - (2.5 + 43 - 0.6)) * 10, zG = (50 - 3.9) * 10
    const double y[] = {-111, 111};
    for (int i = 0; i < 2; ++i)
        OcekujPut(PutSipke(e, sipke[3 + i]),
                  {{53, y[i], 51}, {53, y[i], 461}, {5547, y[i], 461}, {5547, y[i], 51}});
}

// Every stirrup is a closed loop with two hooks. It starts at the hook end (yL + k, zT − 8 − k) =
// (−65, 407) and goes to the corner (−121, 463), down, across the bottom, up, and across the top
// to −113. It then runs k back down the diagonal to (−57, 415). The two ends are offset by 8, the
// stirrup diameter fiSpone.
TEST_F(ZadanaGreda, StirrupsWithHooks) {
    // yL = -121, zB = 29, zT = 471, k = 0.7 * min(121, 80) = 56
    for (int i = 0; i < 17; ++i) {
        // xSpona is in the record's unit, so it is scaled by 10 as the beam length is.
        const double X = p.R.xSpona[i] * 10;
        OcekujPut(PutSipke(e, sipke[5 + i]), {{X, -65, 407},
                                              {X, -121, 463},
                                              {X, -121, 29},
                                              {X, 121, 29},
                                              {X, 121, 471},
                                              {X, -113, 471},
                                              {X, -57, 415}});
    }
    // The first stirrup sits 350 from the beam's start and the last sits 350 from its end (5600 −
    // 350 = 5250).
    EXPECT_DOUBLE_EQ(PutSipke(e, sipke[5])[0].x, 350);
    EXPECT_DOUBLE_EQ(PutSipke(e, sipke[21])[0].x, 5250);
}

// Checks the single spatial containment relation and the two material associations that follow it.
// lista is "#46,#57,…": the beam, then every bar in bar order.
TEST_F(ZadanaGreda, ContainmentAndMaterials) {
    const int greda = 46;
    std::string lista = "#46";
    for (const int s : sipke)
        lista += ",#" + std::to_string(s);
    const std::vector<int> sadrzaj = SaKljucem(e, "IFCRELCONTAINEDINSPATIALSTRUCTURE");
    ASSERT_EQ(sadrzaj.size(), 1u);
    const int r = sadrzaj[0];
    // The relation comes directly after the last bar's entity.
    EXPECT_EQ(r, sipke.back() + 1);
    EXPECT_EQ(BezGuida(e.at(r)),
              "IFCRELCONTAINEDINSPATIALSTRUCTURE('G',$,$,$,(" + lista + "),#19)");
    EXPECT_EQ(e.at(r + 1), "IFCMATERIAL('C20/25',$,'Concrete')");
    EXPECT_EQ(e.at(r + 2), "IFCMATERIAL('B500B',$,'Steel')");
    EXPECT_EQ(BezGuida(e.at(r + 3)), "IFCRELASSOCIATESMATERIAL('G',$,$,$,(#" +
                                         std::to_string(greda) + "),#" + std::to_string(r + 1) +
                                         ")");
    // substr(4) drops "#46," (4 characters), so the steel is associated with the bars alone and
    // the concrete with the beam alone.
    EXPECT_EQ(BezGuida(e.at(r + 4)), "IFCRELASSOCIATESMATERIAL('G',$,$,$,(" + lista.substr(4) +
                                         "),#" + std::to_string(r + 2) + ")");
}

// The T section's property set must hold these 17 values in this order. Computed values are
// formatted with IfcBroj, so the expectation follows the design rather than fixed digits.
TEST_F(ZadanaGreda, PropertySetOfTheTSection) {
    const std::vector<int> skup = SaKljucem(e, "IFCPROPERTYSET");
    ASSERT_EQ(skup.size(), 1u);
    const std::vector<int> svojstva = Reference(e.at(skup[0]));
    ASSERT_EQ(svojstva.size(), 17u);
    std::vector<std::string> redovi;
    for (const int s : svojstva)
        redovi.push_back(e.at(s));
    const std::vector<std::string> ocekivano = {
        "IFCPROPERTYSINGLEVALUE('Presjek',$,IFCLABEL('T-presjek'),$)",
        "IFCPROPERTYSINGLEVALUE('Beton',$,IFCLABEL('C20/25'),$)",
        "IFCPROPERTYSINGLEVALUE('Armatura',$,IFCLABEL('B500B'),$)",
        "IFCPROPERTYSINGLEVALUE('bw [cm]',$,IFCREAL(30.0000),$)",
        "IFCPROPERTYSINGLEVALUE('h [cm]',$,IFCREAL(50.0000),$)",
        "IFCPROPERTYSINGLEVALUE('hf [cm]',$,IFCREAL(20.0000),$)",
        "IFCPROPERTYSINGLEVALUE('beff [cm]',$,IFCREAL(196.0000),$)",
        "IFCPROPERTYSINGLEVALUE('Svijetli raspon [m]',$,IFCREAL(5.0000),$)",
        R"(IFCPROPERTYSINGLEVALUE('Ra\X2\010D\X0\unski raspon [m]',$,IFCREAL(5.3000),$))",
        "IFCPROPERTYSINGLEVALUE('MEd [kNm]',$,IFCREAL(" + IfcBroj(p.R.MEd) + "),$)",
        "IFCPROPERTYSINGLEVALUE('VEd [kN]',$,IFCREAL(" + IfcBroj(p.R.VEd) + "),$)",
        R"(IFCPROPERTYSINGLEVALUE('Poz 1',$,IFCLABEL('3\X2\00D8\X0\22 U-\X2\0161\X0\ipka, L = 645 cm'),$))",
        R"(IFCPROPERTYSINGLEVALUE('Poz 2',$,IFCLABEL('2\X2\00D8\X0\12 U-\X2\0161\X0\ipka, L = 637 cm'),$))",
        R"(IFCPROPERTYSINGLEVALUE('Poz 3',$,IFCLABEL('17\X2\00D8\X0\8 spona, s = 30/30 cm'),$))",
        "IFCPROPERTYSINGLEVALUE('Armatura ukupno [kg]',$,IFCREAL(79.5760),$)",
        "IFCPROPERTYSINGLEVALUE('Progib [cm]',$,IFCREAL(" + IfcBroj(p.R.Progib) + "),$)",
        R"(IFCPROPERTYSINGLEVALUE('\X2\0160\X0\irina pukotina [mm]',$,IFCREAL()" + IfcBroj(p.R.wk) +
            "),$)"};
    EXPECT_EQ(redovi, ocekivano);
    // The first value sits 17 entities before the set, so the values directly precede it.
    EXPECT_EQ(svojstva.front(), skup[0] - 17);
    EXPECT_EQ(BezGuida(e.at(skup[0] + 1)),
              "IFCRELDEFINESBYPROPERTIES('G',$,$,$,(#46),#" + std::to_string(skup[0]) + ")");
    // The relation counts as last because its number equals the entity count, which holds only
    // while entities are numbered 1, 2, 3 … without gaps.
    EXPECT_EQ(skup[0] + 1, static_cast<int>(e.size())) << "the relationship is the last entity";
}

// Every path point, widened by the bar's radius, must stay inside the box 0–5600 by −150–150 by
// 0–500. The box is convex, so points that keep the radius clear of each face also keep the
// straight runs between them clear.
TEST_F(ZadanaGreda, EveryBarInsideTheWeb) {
    for (const int s : sipke) {
        // The disk radius is half the nominal diameter, the bar's 10th attribute.
        const std::string sipka = e.at(s);
        // r is read from the bar's text starting at its grade attribute, which the diameter
        // follows.
        const double r = test::Koordinate(sipka.substr(sipka.find("'B500B'"))).at(0) / 2;
        for (const TTockaT& t : PutSipke(e, s)) {
            EXPECT_GE(t.x - r, 0) << sipka;
            EXPECT_LE(t.x + r, 5600) << sipka;
            EXPECT_GE(t.y - r, -150) << sipka;
            EXPECT_LE(t.y + r, 150) << sipka;
            EXPECT_GE(t.z - r, 0) << sipka;
            EXPECT_LE(t.z + r, 500) << sipka;
        }
    }
}

// The default design with a record changed by hand.
std::map<int, std::string> Model(const TProracun& p, char separator = '.') {
    // The record p.R goes into the model as it stands, so fields changed by hand need not agree
    // with what the design would compute.
    return Entiteti(ModelGrede(p.U, p.R, separator));
}

// The description is matched with a comma on each side, so opis must be the whole quoted
// attribute, as DrugiRed and "'Spona'" are.
std::vector<int> SipkeOpisa(const std::map<int, std::string>& e, const std::string& opis) {
    std::vector<int> r;
    for (const int s : SaKljucem(e, "IFCREINFORCINGBAR"))
        if (e.at(s).find("," + opis + ",") != std::string::npos)
            r.push_back(s);
    return r;
}

const std::string DrugiRed = R"('Donja armatura (2. red), U-\X2\0161\X0\ipka')";

// First checks that the default has no second-row bars. Then, with 5 bottom bars split 3 + 2, the
// two second-row bars follow the lowest row.
TEST(SipkeIfc, SecondRowLegsStandOneDiameterPlus5mmIn) {
    TProracun p = ZadaniProracun();
    EXPECT_TRUE(SipkeOpisa(Model(p), DrugiRed).empty());
    p.R.nDonja = 5;
    p.R.nRed2 = 2;
    const std::map<int, std::string> e = Model(p);
    const std::vector<int> drugi = SipkeOpisa(e, DrugiRed);
    ASSERT_EQ(drugi.size(), 2u);
    // 24 = 5 bottom + 2 top + 17 stirrups.
    EXPECT_EQ(SaKljucem(e, "IFCREINFORCINGBAR").size(), 24u);
    // After the three bars of the lowest row, before the top bars.
    EXPECT_EQ(SaKljucem(e, "IFCREINFORCINGBAR")[3], drugi[0]);
    // xS2 = 36 + 22 + 5; y2 = 45.6 - (2.2 + 2.2) cm below the top
    const double y[] = {-106, 106};
    // Legs at x = 36 + 22 + 5 = 63 stand one diameter 22 plus 5 inside the lowest row's legs at
    // 36. The bottom run is at z = 500 − 412 = 88.
    for (int i = 0; i < 2; ++i) {
        OcekujPut(PutSipke(e, drugi[i]),
                  {{63, y[i], 464}, {63, y[i], 88}, {5537, y[i], 88}, {5537, y[i], 464}});
        // The second-row bars keep the lowest row's position '1', diameter and length.
        EXPECT_TRUE(e.at(drugi[i]).ends_with(
            ",'1','B500B',22.0000,0.00038013,6450.0000,.MAIN.,.TEXTURED.)"));
    }
}

// Narrowing the web to bw = 20 moves the stirrup's side to yL = −71 and shortens the hook run to k
// = 49.7.
TEST(SipkeIfc, HookRunLimitedByHalfTheInnerWidth) {
    TProracun p = ZadaniProracun();
    p.U.bw = 20;
    const std::map<int, std::string> e = Model(p);
    const int spona = SipkeOpisa(e, "'Spona'").at(0);
    // yL = -71, half the inner width 71 < C = 80, so k = 0.7 * 71
    const std::vector<TTockaT> put = PutSipke(e, spona);
    // The first hook end is (−71 + 49.7, 471 − 49.7 − 8) = (−21.3, 413.3). The last point is the
    // same run taken from the top corner, offset by 8.
    EXPECT_NEAR(put[0].y, -71 + 49.7, 1e-9);
    EXPECT_NEAR(put[0].z, 471 - 49.7 - 8, 1e-9);
    EXPECT_NEAR(put[6].y, -71 + 8 + 49.7, 1e-9);
    EXPECT_NEAR(put[6].z, 471 - 49.7, 1e-9);
}

// Returns the property names of the model's first property set in reference order. 24 is the
// length of "IFCPROPERTYSINGLEVALUE('", so each name runs from there up to the "',$," that closes
// it.
std::vector<std::string> ImenaSvojstava(const std::map<int, std::string>& e) {
    std::vector<std::string> imena;
    for (const int s : Reference(e.at(SaKljucem(e, "IFCPROPERTYSET").at(0)))) {
        const std::string& t = e.at(s);
        imena.push_back(t.substr(24, t.find("',$,") - 24));
    }
    return imena;
}

// Presjek 0 drops the flange rows 'hf [cm]' and 'beff [cm]', leaving 15 of the T section's 17
// names. Presjek 2 has 17 again.
TEST(OdnosiISvojstva, RectangularSectionHasNoFlangeProperties) {
    TProracun p = ZadaniProracun();
    p.U.Presjek = 0;
    const std::vector<std::string> ocekivano = {"Presjek",
                                                "Beton",
                                                "Armatura",
                                                "bw [cm]",
                                                "h [cm]",
                                                "Svijetli raspon [m]",
                                                R"(Ra\X2\010D\X0\unski raspon [m])",
                                                "MEd [kNm]",
                                                "VEd [kN]",
                                                "Poz 1",
                                                "Poz 2",
                                                "Poz 3",
                                                "Armatura ukupno [kg]",
                                                "Progib [cm]",
                                                R"(\X2\0160\X0\irina pukotina [mm])"};
    EXPECT_EQ(ImenaSvojstava(Model(p)), ocekivano);
    p.U.Presjek = 2;
    EXPECT_EQ(ImenaSvojstava(Model(p)).size(), 17u);
}

// The separator reaches the stirrup spacing label: 12.5 is written "12,5" with ',' and "12.5" with
// '.', while the whole 15 has no decimal part in either.
TEST(OdnosiISvojstva, StirrupSpacingsInTheUsersFormat) {
    TProracun p = ZadaniProracun();
    p.R.sLezaj = 12.5;
    p.R.sSredina = 15;
    const auto poz3 = [](const std::map<int, std::string>& e) {
        for (const int s : Reference(e.at(SaKljucem(e, "IFCPROPERTYSET").at(0))))
            if (e.at(s).starts_with("IFCPROPERTYSINGLEVALUE('Poz 3'"))
                return e.at(s);
        // Returns an empty string when no 'Poz 3' value is found, which then fails the comparison
        // below.
        return std::string();
    };
    EXPECT_EQ(
        poz3(Model(p, ',')),
        R"(IFCPROPERTYSINGLEVALUE('Poz 3',$,IFCLABEL('17\X2\00D8\X0\8 spona, s = 12,5/15 cm'),$))");
    EXPECT_EQ(
        poz3(Model(p, '.')),
        R"(IFCPROPERTYSINGLEVALUE('Poz 3',$,IFCLABEL('17\X2\00D8\X0\8 spona, s = 12.5/15 cm'),$))");
}

} // namespace
} // namespace trabion
