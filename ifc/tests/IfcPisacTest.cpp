/*
 * These tests check the writer's text helpers. Numbers get four decimals and strings become STEP
 * literals. Entities are numbered from 1, lines can go straight to a file, points, references and
 * labels have fixed forms, property values collect their references, and IfcObjekt adds a fresh
 * identifier.
 */
#include "ifc/IfcPisac.h"

#include <gtest/gtest.h>

#include <regex>

namespace trabion {
namespace {

struct BrojSlucaj {
    double x;
    const char* ocekivano;
};

class IfcBrojTest : public testing::TestWithParam<BrojSlucaj> {};

TEST_P(IfcBrojTest, FourDecimalsWithPoint) {
    EXPECT_EQ(IfcBroj(GetParam().x), GetParam().ocekivano);
}

// Values round to four decimals. A negative value that rounds to zero is printed without a minus
// sign.
INSTANTIATE_TEST_SUITE_P(Primjeri, IfcBrojTest,
                         testing::Values(BrojSlucaj{0, "0.0000"}, BrojSlucaj{150, "150.0000"},
                                         BrojSlucaj{-12.5, "-12.5000"},
                                         BrojSlucaj{0.00005, "0.0001"},
                                         BrojSlucaj{-0.00004, "0.0000"},
                                         BrojSlucaj{5600, "5600.0000"}));

struct TekstSlucaj {
    const char* ulaz;
    const char* ocekivano;
};

class IfcTekstTest : public testing::TestWithParam<TekstSlucaj> {};

TEST_P(IfcTekstTest, StepStringLiteral) {
    EXPECT_EQ(IfcTekst(GetParam().ulaz), GetParam().ocekivano);
}

INSTANTIATE_TEST_SUITE_P(
    Primjeri, IfcTekstTest,
    testing::Values(TekstSlucaj{"Etaža", R"('Eta\X2\017E\X0\a')"},
                    TekstSlucaj{"Građevina", R"('Gra\X2\0111\X0\evina')"},
                    TekstSlucaj{"d'Alembert", "'d''Alembert'"},
                    TekstSlucaj{R"(C:\greda)", R"('C:\\greda')"},
                    TekstSlucaj{"{fi}12", R"('\X2\00D8\X0\12')"}, TekstSlucaj{"", "''"},
                    TekstSlucaj{"\t", "''"}, TekstSlucaj{"a\r\nb", "'ab'"},
                    // one group per code unit, neighbours not merged
                    TekstSlucaj{"ČĆ", R"('\X2\010C\X0\\X2\0106\X0\')"},
                    TekstSlucaj{"~\x7f", R"('~\X2\007F\X0\')"},
                    // beyond the BMP: the two surrogates, each in its own group
                    TekstSlucaj{"\xF0\x9F\x98\x80", R"('\X2\D83D\X0\\X2\DE00\X0\')"},
                    TekstSlucaj{"{Fi}", "'{Fi}'"}));

// Brojac is the last number given out and is 0 before any entity.
TEST(TIfcPisac, NumbersEntitiesFromOneWithoutGaps) {
    TIfcPisac P;
    EXPECT_EQ(P.Brojac(), 0);
    EXPECT_EQ(P.Dodaj("IFCDIRECTION((0.,0.,1.))"), 1);
    EXPECT_EQ(P.Dodaj("IFCDIRECTION((1.,0.,0.))"), 2);
    EXPECT_EQ(P.Dodaj("IFCDIRECTION((0.,1.,0.))"), 3);
    EXPECT_EQ(P.Brojac(), 3);
    EXPECT_EQ(P.Redovi(), (std::vector<std::string>{"#1=IFCDIRECTION((0.,0.,1.));",
                                                    "#2=IFCDIRECTION((1.,0.,0.));",
                                                    "#3=IFCDIRECTION((0.,1.,0.));"}));
}

// Written to a stream, the lines are the same and end with CR LF, the numbering goes on and none
// is kept.
TEST(TIfcPisac, LinesToAStream) {
    // With a stream the lines are written at once, so Redovi stays empty while the numbering
    // continues.
    std::FILE* tok = std::tmpfile();
    ASSERT_NE(tok, nullptr);
    TIfcPisac P(tok);
    EXPECT_EQ(P.Dodaj("IFCDIRECTION((0.,0.,1.))"), 1);
    EXPECT_EQ(Tocka2D(P, -150, 0), 2);
    EXPECT_EQ(P.Brojac(), 2);
    EXPECT_TRUE(P.Redovi().empty());
    std::rewind(tok);
    char procitano[200] = {};
    const std::size_t n = std::fread(procitano, 1, sizeof procitano, tok);
    std::fclose(tok);
    EXPECT_EQ(std::string(procitano, n),
              "#1=IFCDIRECTION((0.,0.,1.));\r\n#2=IFCCARTESIANPOINT((-150.0000,0.0000));\r\n");
}

TEST(TIfcPisac, PointsLabelsAndReals) {
    TIfcPisac P;
    EXPECT_EQ(Tocka2D(P, -150, 0), 1);
    // 464.00004 rounds to 464.0000.
    EXPECT_EQ(Tocka3D(P, 36, -106, 464.00004), 2);
    EXPECT_EQ(P.Redovi()[0], "#1=IFCCARTESIANPOINT((-150.0000,0.0000));");
    EXPECT_EQ(P.Redovi()[1], "#2=IFCCARTESIANPOINT((36.0000,-106.0000,464.0000));");
    EXPECT_EQ(IfcRef(42), "#42");
    EXPECT_EQ(IfcRefs({29, 30, 31}), "#29,#30,#31");
    // An empty list gives an empty string, so "()" can be written around it.
    EXPECT_EQ(IfcRefs({}), "");
    EXPECT_EQ(IfcLabel("{fi}8 spona"), R"(IFCLABEL('\X2\00D8\X0\8 spona'))");
    EXPECT_EQ(IfcReal(79.58), "IFCREAL(79.5800)");
}

// Each call writes an IFCPROPERTYSINGLEVALUE and appends its reference to `lista`, adding a comma
// from the second one on.
TEST(TIfcPisac, PropertiesCollectTheirReferences) {
    TIfcPisac P;
    P.Dodaj("IFCDIRECTION((0.,0.,1.))");
    std::string lista;
    DodajSvojstvo(P, lista, "Beton", IfcLabel("C20/25"));
    EXPECT_EQ(lista, "#2");
    DodajSvojstvo(P, lista, "Širina pukotina [mm]", IfcReal(0.25));
    EXPECT_EQ(lista, "#2,#3");
    EXPECT_EQ(P.Redovi()[1], "#2=IFCPROPERTYSINGLEVALUE('Beton',$,IFCLABEL('C20/25'),$);");
    EXPECT_EQ(
        P.Redovi()[2],
        R"(#3=IFCPROPERTYSINGLEVALUE('\X2\0160\X0\irina pukotina [mm]',$,IFCREAL(0.2500),$);)");
}

TEST(IfcObjekt, NewIdentifierAndEmptyOwnerHistory) {
    const std::string a = IfcObjekt("IFCPROPERTYSET", "'Trabion',$,(#1)");
    const std::string b = IfcObjekt("IFCPROPERTYSET", "'Trabion',$,(#1)");
    // The pattern requires a 22-digit identifier starting with '0' to '3', then an empty owner
    // history, before the given attributes.
    const std::regex oblik(R"(IFCPROPERTYSET\('[0-3][0-9A-Za-z_$]{21}',\$,'Trabion',\$,\(#1\)\))");
    EXPECT_TRUE(std::regex_match(a, oblik)) << a;
    EXPECT_TRUE(std::regex_match(b, oblik)) << b;
    EXPECT_NE(a, b);
}

} // namespace
} // namespace trabion
