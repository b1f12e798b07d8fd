// The file: header, line ends, encoding, and saving whole or not at all.
#include "ifc/IzvozIfc.h"
#include "Entiteti.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "foundation/ZapisDatoteke.h"
#include "ifc/IfcProjekta.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace trabion {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF, which Redovi checks.
std::string Procitaj(const fs::path& put) {
    std::ifstream f(put, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Splits on CR LF. If text remains after the last CR LF, the file did not end with one, and the
// check below fails.
std::vector<std::string> Redovi(const std::string& tekst) {
    std::vector<std::string> r;
    size_t pocetak = 0;
    for (size_t kraj; (kraj = tekst.find("\r\n", pocetak)) != std::string::npos; pocetak = kraj + 2)
        r.push_back(tekst.substr(pocetak, kraj - pocetak));
    EXPECT_EQ(pocetak, tekst.size()) << "the last line ends with CR LF too";
    return r;
}

class IzvozIfcTest : public testing::Test {
  protected:
    // ZadaniUlaz and ProracunGrede give a full design. The random folder name keeps runs from
    // sharing a directory, and TearDown removes it.
    void SetUp() override {
        ZadaniUlaz(U);
        ProracunGrede(U, R);
        mapa =
            fs::temp_directory_path() / ("trabion_ifc_" + std::to_string(std::random_device()()));
        fs::create_directories(mapa);
    }
    void TearDown() override { fs::remove_all(mapa); }
    // The file names left in the folder, used to show that no temporary file stays behind.
    std::set<std::string> Datoteke() const {
        std::set<std::string> imena;
        for (const auto& d : fs::directory_iterator(mapa))
            imena.insert(d.path().filename().string());
        return imena;
    }
    TUlaz U;
    TRez R;
    fs::path mapa;
};

TEST_F(IzvozIfcTest, HeaderAndDataSection) {
    const TIfcPisac P = ModelGrede(U, R, '.');
    std::ostringstream izlaz;
    PisiIfc(izlaz, P, "Građevina ž.ifc", "2024-03-05T09:07:02");
    const std::vector<std::string> r = Redovi(izlaz.str());
    // Nine lines surround the entities: the first seven up to DATA, and the last two.
    ASSERT_EQ(r.size(), P.Redovi().size() + 9);
    EXPECT_EQ(r[0], "ISO-10303-21;");
    EXPECT_EQ(r[1], "HEADER;");
    EXPECT_EQ(r[2], "FILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');");
    EXPECT_TRUE(r[3].starts_with(
        R"(FILE_NAME('Gra\X2\0111\X0\evina \X2\017E\X0\.ifc','2024-03-05T09:07:02',(''),(''),'Trabion','Trabion ()"))
        << r[3];
    EXPECT_TRUE(r[3].ends_with(")','');")) << r[3];
    EXPECT_EQ(r[4], "FILE_SCHEMA(('IFC4'));");
    EXPECT_EQ(r[5], "ENDSEC;");
    EXPECT_EQ(r[6], "DATA;");
    EXPECT_EQ(std::vector<std::string>(r.begin() + 7, r.end() - 2), P.Redovi());
    EXPECT_EQ(r[r.size() - 2], "ENDSEC;");
    EXPECT_EQ(r.back(), "END-ISO-10303-21;");
}

TEST(VrijemeIfc, LeadingZeros) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    // tm_mon counts from 0 and tm_year from 1900. Each field is padded to two digits.
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 2;
    EXPECT_EQ(VrijemeIfc(t), "2024-03-05T09:07:02");
    t.tm_hour = 23;
    EXPECT_EQ(VrijemeIfc(t), "2024-03-05T23:07:02");
}

TEST_F(IzvozIfcTest, FileIsPureAsciiWithBareFileName) {
    U.Oznaka = "Greda Č-1 {fi}";
    const fs::path put = mapa / "Greda Č.ifc";
    IzvozIfc(U, R, put.string(), '.');
    const std::string tekst = Procitaj(put);
    for (const char c : tekst)
        ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c <= 0x7E)) << int(c);
    const std::vector<std::string> r = Redovi(tekst);
    EXPECT_TRUE(r[3].starts_with(R"(FILE_NAME('Greda \X2\010C\X0\.ifc',')")) << r[3];
    EXPECT_NE(tekst.find(R"('Trabion Greda \X2\010C\X0\-1 \X2\00D8\X0\')"), std::string::npos);
    // Only the file itself is left in the folder.
    EXPECT_EQ(Datoteke(), std::set<std::string>{"Greda Č.ifc"});
}

TEST_F(IzvozIfcTest, TwoExportsDifferOnlyInTimeAndIdentifiers) {
    const fs::path a = mapa / "a.ifc";
    const fs::path b = mapa / "b.ifc";
    IzvozIfc(U, R, a.string(), '.');
    IzvozIfc(U, R, b.string(), '.');
    std::vector<std::string> ra = Redovi(Procitaj(a));
    std::vector<std::string> rb = Redovi(Procitaj(b));
    ASSERT_EQ(ra.size(), rb.size());
    // FILE_NAME: the names differ by choice; the time stamp by the clock.
    const std::regex vrijeme(R"(FILE_NAME\('[ab]\.ifc','\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d',)");
    EXPECT_TRUE(std::regex_search(ra[3], vrijeme)) << ra[3];
    EXPECT_TRUE(std::regex_search(rb[3], vrijeme)) << rb[3];
    // The FILE_NAME line is blanked in both files, so the line-by-line comparison below skips it.
    ra[3] = rb[3] = "";

    // A quoted string of 22 base-64 digits starting with '0' to '3' counts as an identifier.
    const std::regex guid("'([0-3][0-9A-Za-z_$]{21})'");
    std::set<std::string> guidovi;
    size_t broj = 0;
    for (const auto* redovi : {&ra, &rb})
        for (const std::string& red : *redovi)
            for (auto it = std::sregex_iterator(red.begin(), red.end(), guid);
                 it != std::sregex_iterator(); ++it, ++broj)
                guidovi.insert((*it)[1]);
    // Project, site, building, storey, 3 aggregations, beam, 22 bars, containment, 2 material
    // associations, property set and its relationship: 35 in each file.
    EXPECT_EQ(broj, 2u * 35u);
    EXPECT_EQ(guidovi.size(), broj) << "every identifier is unique, also across the two files";

    for (size_t i = 0; i < ra.size(); ++i)
        EXPECT_EQ(test::BezGuida(ra[i]), test::BezGuida(rb[i])) << "line " << i + 1;
}

TEST_F(IzvozIfcTest, UnwritableFileNamesFileAndReason) {
    // The folder "nema" does not exist, so opening the file fails before anything is written.
    const std::string put = (mapa / "nema" / "greda.ifc").string();
    try {
        IzvozIfc(U, R, put, '.');
        FAIL() << "no error";
    } catch (const GreskaDatoteke& e) {
        const std::string poruka = e.what();
        EXPECT_NE(poruka.find(put), std::string::npos) << poruka;
        EXPECT_NE(poruka.find("datoteka ili mapa ne postoji"), std::string::npos) << poruka;
    }
    // The failed export leaves nothing behind, not even a temporary file.
    EXPECT_TRUE(Datoteke().empty());
}

TEST_F(IzvozIfcTest, FailedSaveLeavesTheOldFileUntouched) {
    // A folder in the target's place: the file is written, the rename over the target fails.
    const fs::path put = mapa / "greda.ifc";
    fs::create_directory(put);
    fs::path stara = put / "stara";
    std::ofstream(stara) << "stara";
    EXPECT_THROW(IzvozIfc(U, R, put.string(), '.'), GreskaDatoteke);
    // The folder in the target's place, with its file inside, is unchanged.
    EXPECT_EQ(Procitaj(stara), "stara");
    EXPECT_EQ(Datoteke(), std::set<std::string>{"greda.ifc"}) << "the temporary file is removed";
}

TEST_F(IzvozIfcTest, ReplacesAnExistingFile) {
    const fs::path put = mapa / "greda.ifc";
    std::ofstream(put) << "stara";
    IzvozIfc(U, R, put.string(), '.');
    EXPECT_TRUE(Procitaj(put).starts_with("ISO-10303-21;\r\n"));
    EXPECT_EQ(Datoteke(), std::set<std::string>{"greda.ifc"});
}

TEST_F(IzvozIfcTest, ModelErrorWritesNothing) {
    const fs::path put = mapa / "greda.ifc";
    std::ofstream(put) << "stara";
    // An unknown concrete class makes the model fail while it is built, so the old file must keep
    // its content.
    U.RazredBetona = 99;
    EXPECT_ANY_THROW(IzvozIfc(U, R, put.string(), '.'));
    EXPECT_EQ(Procitaj(put), "stara");
    EXPECT_EQ(Datoteke(), std::set<std::string>{"greda.ifc"});
}

// The project's entities pass through a temporary file: every line comes back once, numbered in
// order, between the header and the end, and a second save gives the same lines.
TEST_F(IzvozIfcTest, ProjectThroughATemporaryFile) {
    // Two beams, written with different decimal separators, go into one project.
    TIfcProjekta projekt("Zgrada");
    projekt.DodajGredu(U, R, '.');
    projekt.DodajGredu(U, R, ',');
    projekt.Spremi((mapa / "a.ifc").string());
    projekt.Spremi((mapa / "b.ifc").string());
    const std::vector<std::string> a = Redovi(Procitaj(mapa / "a.ifc"));
    const std::vector<std::string> b = Redovi(Procitaj(mapa / "b.ifc"));
    ASSERT_GT(a.size(), 9u);
    ASSERT_EQ(b.size(), a.size());
    EXPECT_EQ(a[6], "DATA;");
    EXPECT_EQ(std::vector<std::string>(a.end() - 2, a.end()),
              (std::vector<std::string>{"ENDSEC;", "END-ISO-10303-21;"}));
    int greda = 0;
    for (size_t i = 7; i + 2 < a.size(); ++i) {
        EXPECT_EQ(a[i].substr(0, a[i].find('=')), "#" + std::to_string(i - 6));
        greda += a[i].find("=IFCBEAM(") != std::string::npos;
        EXPECT_EQ(test::BezGuida(a[i]), test::BezGuida(b[i]));
    }
    EXPECT_EQ(greda, 2);
    EXPECT_EQ(Datoteke(), (std::set<std::string>{"a.ifc", "b.ifc"}));
}

} // namespace
} // namespace trabion
