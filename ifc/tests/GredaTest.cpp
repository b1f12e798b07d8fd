// The opening entities and the concrete beam.
#include "Entiteti.h"
#include "engine/Tablice.h"
#include "ifc/DijeloviModela.h"

#include <gtest/gtest.h>

namespace trabion {
namespace {

using test::BezGuida;
using test::Entiteti;

// Section and beam length as the design leaves them; bars play no part here.
struct TPresjekGrede {
    // The inputs and design results, filled just enough to build the beam.
    TUlaz U;
    TRez R;
};

// Starts from ZadaniUlaz and makes a 30 x 50 cm rectangle. Its length of 560 cm becomes a 5600 mm
// extrusion.
TPresjekGrede Pravokutni() {
    TPresjekGrede g;
    ZadaniUlaz(g.U);
    g.U.Presjek = 0;
    g.U.bw = 30;
    g.U.h = 50;
    g.U.bsup = 30;
    g.U.Lsv = 5;
    g.R.Lgrede = 560;
    return g;
}

// Adds a 20 cm flange to the rectangle. beff1 and beff2 are the two overhangs, and beff is the
// effective width. The expected profiles show which of these each case uses.
TPresjekGrede SPlocom(uint8_t presjek) {
    TPresjekGrede g = Pravokutni();
    g.U.Presjek = presjek;
    g.U.hf = 20;
    g.R.hfRac = 20;
    g.R.beff1 = 83;
    g.R.beff2 = 60;
    g.R.beff = 196;
    return g;
}

// Writes the opening entities and the beam into a fresh writer and returns its entities. If G is
// given, the beam's numbers are passed out through it.
std::map<int, std::string> Greda(const TPresjekGrede& g, TGredaIfc* G = nullptr) {
    TIfcPisac P;
    const TOsnova O = PocetniEntiteti(P, "Trabion " + g.U.Oznaka);
    const TGredaIfc greda = GredaIfc(P, O, g.U, g.R, O.Smjestaj);
    if (G)
        *G = greda;
    // The beam must be the last entity written, so the expected numbers below are the whole model.
    EXPECT_EQ(greda.Greda, P.Brojac()) << "the beam is the last entity";
    return Entiteti(P);
}

// Any change in order or content here shifts the numbers of every entity the other tests expect.
TEST(PocetniEntiteti, FixedOpeningEntities) {
    TPresjekGrede g = Pravokutni();
    g.U.Oznaka = "POZ 411";
    TIfcPisac P;
    const TOsnova O = PocetniEntiteti(P, "Trabion " + g.U.Oznaka);
    const std::vector<std::string> ocekivano = {
        "#1=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);",
        "#2=IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.);",
        "#3=IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.);",
        "#4=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);",
        "#5=IFCUNITASSIGNMENT((#1,#2,#3,#4));",
        "#6=IFCCARTESIANPOINT((0.0000,0.0000,0.0000));",
        "#7=IFCDIRECTION((0.,0.,1.));",
        "#8=IFCDIRECTION((1.,0.,0.));",
        "#9=IFCDIRECTION((0.,1.,0.));",
        "#10=IFCAXIS2PLACEMENT3D(#6,$,$);",
        "#11=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#10,$);",
        "#12=IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',*,*,*,*,#11,$,.MODEL_VIEW.,$);",
        "#13=IFCPROJECT('G',$,'Trabion POZ 411',$,$,$,$,(#11),#5);",
        "#14=IFCLOCALPLACEMENT($,#10);",
        "#15=IFCSITE('G',$,'Lokacija',$,$,#14,$,$,.ELEMENT.,$,$,$,$,$);",
        "#16=IFCLOCALPLACEMENT(#14,#10);",
        R"(#17=IFCBUILDING('G',$,'Gra\X2\0111\X0\evina',$,$,#16,$,$,.ELEMENT.,$,$,$);)",
        "#18=IFCLOCALPLACEMENT(#16,#10);",
        R"(#19=IFCBUILDINGSTOREY('G',$,'Eta\X2\017E\X0\a',$,$,#18,$,$,.ELEMENT.,0.);)",
        "#20=IFCRELAGGREGATES('G',$,$,$,#13,(#15));",
        "#21=IFCRELAGGREGATES('G',$,$,$,#15,(#17));",
        "#22=IFCRELAGGREGATES('G',$,$,$,#17,(#19));",
        "#23=IFCCOLOURRGB($,0.75,0.75,0.75);",
        "#24=IFCSURFACESTYLESHADING(#23,0.6);",
        "#25=IFCSURFACESTYLE('Beton',.BOTH.,(#24));",
        "#26=IFCCOLOURRGB($,0.75,0.1,0.1);",
        "#27=IFCSURFACESTYLESHADING(#26,0.);",
        "#28=IFCSURFACESTYLE('Armatura',.BOTH.,(#27));"};
    // Asserts the count first, so the loop never indexes past either list.
    ASSERT_EQ(P.Redovi().size(), ocekivano.size());
    for (size_t i = 0; i < ocekivano.size(); ++i)
        EXPECT_EQ(BezGuida(P.Redovi()[i]), ocekivano[i]);
    EXPECT_EQ(O.Ishodiste, 6);
    EXPECT_EQ(O.SmjerZ, 7);
    EXPECT_EQ(O.SmjerX, 8);
    EXPECT_EQ(O.SmjerY, 9);
    EXPECT_EQ(O.Smjestaj, 10);
    EXPECT_EQ(O.Tijelo, 12);
    EXPECT_EQ(O.PolozajEtaze, 18);
    EXPECT_EQ(O.Etaza, 19);
    EXPECT_EQ(O.StilBetona, 25);
    EXPECT_EQ(O.StilCelika, 28);
}

TEST(GredaIfc, Rectangular30x50) {
    TGredaIfc G;
    const std::map<int, std::string> e = Greda(Pravokutni(), &G);
    // The profile lies in the (u, v) plane in mm. u runs from -bw/2 to +bw/2 (±150 for 30 cm) and
    // v from 0 to h (500). It closes on its first point and is extruded along X (#8) by 5600.
    const std::map<int, std::string> ocekivano = {
        {29, "IFCCARTESIANPOINT((-150.0000,0.0000))"},
        {30, "IFCCARTESIANPOINT((150.0000,0.0000))"},
        {31, "IFCCARTESIANPOINT((150.0000,500.0000))"},
        {32, "IFCCARTESIANPOINT((-150.0000,500.0000))"},
        {33, "IFCCARTESIANPOINT((-150.0000,0.0000))"},
        {34, "IFCPOLYLINE((#29,#30,#31,#32,#33))"},
        {35, "IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,'pravokutni presjek',#34)"},
        {36, "IFCAXIS2PLACEMENT3D(#6,#8,#9)"},
        {37, "IFCEXTRUDEDAREASOLID(#35,#36,#7,5600.0000)"},
        {38, "IFCSTYLEDITEM(#37,(#25),$)"},
        {39, "IFCSHAPEREPRESENTATION(#12,'Body','SweptSolid',(#37))"},
        {40, "IFCPRODUCTDEFINITIONSHAPE($,$,(#39))"},
        {41, "IFCLOCALPLACEMENT(#18,#10)"},
        {42, "IFCBEAM('G',$,'POZ 411','Trabion, pravokutni presjek, C20/25',$,#41,#40,"
             "'POZ 411',.BEAM.)"}};
    for (const auto& [n, tekst] : ocekivano)
        EXPECT_EQ(BezGuida(e.at(n)), tekst) << "#" << n;
    EXPECT_EQ(G.Greda, 42);
    EXPECT_EQ(G.Polozaj, 41);
}

// The profile's points as (u, v) pairs, closing point included.
std::vector<std::pair<double, double>> Obris(const std::map<int, std::string>& e) {
    std::vector<std::pair<double, double>> obris;
    // Only the profile uses a polyline in the beam-only model, so the first one is the profile.
    const int crta = test::SaKljucem(e, "IFCPOLYLINE").at(0);
    for (const int t : test::Reference(e.at(crta))) {
        const std::vector<double> k = test::Koordinate(e.at(t));
        obris.push_back({k.at(0), k.at(1)});
    }
    return obris;
}

// The overhangs come from beff1 and beff2, not from beff. Towards -Y: -150 - 83 * 10 = -980.
// Towards +Y: 150 + 60 * 10 = 750. The flange spans v 300 to 500. The beam is #46 because the
// profile has 4 more points than the rectangle.
TEST(GredaIfc, TSectionFromBothOverhangs) {
    TGredaIfc G;
    const std::map<int, std::string> e = Greda(SPlocom(1), &G);
    EXPECT_EQ(G.Greda, 46);
    const std::vector<std::pair<double, double>> ocekivano = {{-150, 0},   {150, 0},    {150, 300},
                                                              {750, 300},  {750, 500},  {-980, 500},
                                                              {-980, 300}, {-150, 300}, {-150, 0}};
    EXPECT_EQ(Obris(e), ocekivano);
    EXPECT_EQ(BezGuida(e.at(46)),
              "IFCBEAM('G',$,'POZ 411','Trabion, T-presjek, C20/25',$,#45,#44,'POZ 411',.BEAM.)");
}

// With a given width the flange is symmetric, at ±beff / 2 * 10 = ±750, and the overhangs are not
// used.
TEST(GredaIfc, TSectionWithGivenWidthIsSymmetric) {
    TPresjekGrede g = SPlocom(1);
    g.U.beffZad = 150;
    g.R.beff = 150;
    const std::vector<std::pair<double, double>> ocekivano = {{-150, 0},   {150, 0},    {150, 300},
                                                              {750, 300},  {750, 500},  {-750, 500},
                                                              {-750, 300}, {-150, 300}, {-150, 0}};
    EXPECT_EQ(Obris(Greda(g)), ocekivano);
}

// The half flange starts at the web's +Y face, so beff covers the web too: 150 - 110 * 10 = -950.
// With 7 points the beam becomes #44.
TEST(GredaIfc, HalfTFlangeOnlyTowardsNegativeY) {
    TPresjekGrede g = SPlocom(2);
    g.R.beff = 110;
    TGredaIfc G;
    const std::map<int, std::string> e = Greda(g, &G);
    EXPECT_EQ(G.Greda, 44);
    const std::vector<std::pair<double, double>> ocekivano = {
        {-150, 0}, {150, 0}, {150, 500}, {-950, 500}, {-950, 300}, {-150, 300}, {-150, 0}};
    EXPECT_EQ(Obris(e), ocekivano);
    for (const auto& [u, v] : Obris(e)) {
        if (v > 300) {
            EXPECT_LE(u, 150) << "no flange beyond the web towards +Y";
        }
    }
}

TEST(GredaIfc, MarkIsEncodedInProjectBeamNameAndTag) {
    TPresjekGrede g = Pravokutni();
    g.U.Oznaka = "Greda 'Č'";
    g.U.RazredBetona = 2;
    const std::map<int, std::string> e = Greda(g);
    const std::string oznaka = R"('Greda ''\X2\010C\X0\''')";
    EXPECT_EQ(BezGuida(e.at(13)),
              R"(IFCPROJECT('G',$,'Trabion Greda ''\X2\010C\X0\''',$,$,$,$,(#11),#5))");
    EXPECT_EQ(BezGuida(e.at(42)), "IFCBEAM('G',$," + oznaka +
                                      ",'Trabion, pravokutni presjek, C30/37',$,#41,#40," + oznaka +
                                      ",.BEAM.)");
}

} // namespace
} // namespace trabion
