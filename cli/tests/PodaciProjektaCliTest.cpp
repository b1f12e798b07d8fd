// The project's data from the command line and from project files, at the opening of the
// reports trabion-cli writes.
#include "testsupport/Naredba.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using trabion::test::Izvrsi;
namespace fs = std::filesystem;

// A temporary folder named with the process id, emptied on construction so leftovers of an earlier
// process with the same id go, and removed with the object; mapa / "i.docx" gives a path string
// inside it.
struct TMapaPodataka {
    fs::path put = fs::temp_directory_path() / ("trabion_cli_podaci_" + std::to_string(::getpid()));
    TMapaPodataka() {
        fs::remove_all(put);
        fs::create_directories(put);
    }
    ~TMapaPodataka() { fs::remove_all(put); }
    std::string operator/(const std::string& ime) const { return (put / ime).string(); }
};

// Runs the tool under the C locale, so '.' is the default separator, and on Qt's offscreen
// platform, so reports with pictures need no display; callers quote their own arguments.
trabion::test::TIzlazNaredbe PokreniBezZaslona(const std::string& argumenti) {
    return Izvrsi("LC_ALL=C QT_QPA_PLATFORM=offscreen '" TRABION_CLI "' " + argumenti);
}

// Prints the package's word/document.xml through Python's zipfile, the part holding the report's
// text runs.
std::string DokumentDocx(const std::string& docx) {
    return trabion::test::Izlaz("python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile."
                                "ZipFile(sys.argv[1]).read(\"word/document.xml\"))' '" +
                                docx + "'");
}

// Where each text stands in the document's XML, as one run of its own; npos where it is not.
std::vector<std::size_t> Mjesta(const std::string& xml, const std::vector<std::string>& tekstovi) {
    // Looking for '>' + text + '</w:t>' matches only a run whose whole content is the text, and
    // only its first occurrence.
    std::vector<std::size_t> m;
    for (const std::string& t : tekstovi)
        m.push_back(xml.find(">" + t + "</w:t>"));
    return m;
}

// True only when every text was found and each lies strictly after the one before: {10, 40, 90}
// passes, {10, 5} and {10, npos} fail; an empty list passes.
bool RedomPrisutni(const std::vector<std::size_t>& mjesta) {
    for (std::size_t i = 0; i < mjesta.size(); ++i)
        if (mjesta[i] == std::string::npos || (i > 0 && mjesta[i] <= mjesta[i - 1]))
            return false;
    return true;
}

// Written in binary so the text reaches the file byte for byte.
void Zapisi(const std::string& put, const std::string& tekst) {
    std::ofstream(put, std::ios::binary) << tekst;
}

// A version 2 project with four data values and two positions, the second with its own span,
// shared by the cases that read a project.
const std::string Projekt = R"({"format": "trabion-projekt", "verzija": 2, "naziv": "Kat 4",
  "gradjevina": "Škola Lipa", "investitor": "Općina", "brojProjekta": "T-7",
  "pozicije": [{"Oznaka": "POZ 1"}, {"Oznaka": "POZ 2", "Lsv": 6}]})";

} // namespace

// No Oznaka is given, so the title carries the default beam's mark; the '&' is looked for as &amp;
// because the XML escapes it, and the data lines must come before the beam description.
TEST(PodaciProjektaCli, OtvarajuIzvjestajJedneGrede) {
    const TMapaPodataka mapa;
    const auto iz =
        PokreniBezZaslona("--naziv 'Kat 4' --gradjevina 'Škola & vrtić' --investitor Općina "
                          "--projektant 'I. Horvat' --broj-projekta T-7 --docx '" +
                          mapa / "i.docx" + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const std::string xml = DokumentDocx(mapa / "i.docx");
    EXPECT_TRUE(RedomPrisutni(
        Mjesta(xml, {"Proračun Trabion POZ 411", "Projekt: Kat 4", "Građevina: Škola &amp; vrtić",
                     "Investitor: Općina", "Projektant: I. Horvat", "Broj projekta: T-7"})))
        << xml.substr(0, 3000);
    EXPECT_LT(xml.find("Broj projekta: T-7"), xml.find("Prosta greda"));
}

// Without the data options none of their labels appears anywhere in the document.
TEST(PodaciProjektaCli, BezNjihNemaRedaka) {
    const TMapaPodataka mapa;
    ASSERT_EQ(PokreniBezZaslona("--docx '" + mapa / "i.docx" + "'").status, 0);
    const std::string xml = DokumentDocx(mapa / "i.docx");
    for (const char* t : {"Projekt:", "Građevina:", "Investitor:", "Projektant:", "Broj projekta:"})
        EXPECT_EQ(xml.find(t), std::string::npos) << t;
}

// The project of --ulaz brings its data; an option replaces one of them.
TEST(PodaciProjektaCli, IzProjektaUlazaIOpcijeIznad) {
    const TMapaPodataka mapa;
    Zapisi(mapa / "p.trabion", Projekt);
    // --pozicija 2 picks the second position by number, and --investitor replaces the file's
    // investor, whose text must then be absent from the whole document.
    const auto iz = PokreniBezZaslona("--ulaz '" + mapa / "p.trabion" +
                                      "' --pozicija 2 --investitor 'Grad Zagreb' --docx '" +
                                      mapa / "i.docx" + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const std::string xml = DokumentDocx(mapa / "i.docx");
    EXPECT_TRUE(RedomPrisutni(
        Mjesta(xml, {"Proračun Trabion POZ 2", "Projekt: Kat 4", "Građevina: Škola Lipa",
                     "Investitor: Grad Zagreb", "Broj projekta: T-7"})))
        << xml.substr(0, 3000);
    EXPECT_EQ(xml.find("Općina"), std::string::npos);
}

TEST(PodaciProjektaCli, UIzvjestajuPdf) {
    const TMapaPodataka mapa;
    const auto iz = PokreniBezZaslona("--gradjevina 'Škola Lipa' --projektant 'I. Horvat' --pdf '" +
                                      mapa / "i.pdf" + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const std::string tekst = trabion::test::Izlaz("pdftotext -raw '" + mapa / "i.pdf" + "' -");
    const auto naslov = tekst.find("Proračun Trabion POZ 411");
    const auto gradjevina = tekst.find("Građevina: Škola Lipa");
    const auto projektant = tekst.find("Projektant: I. Horvat");
    const auto opis = tekst.find("Prosta greda");
    ASSERT_NE(naslov, std::string::npos);
    // opis is checked against npos on its own because npos is the largest size_t, so projektant <
    // opis alone would pass when the description is missing.
    EXPECT_TRUE(naslov < gradjevina && gradjevina < projektant && projektant < opis &&
                opis != std::string::npos)
        << tekst.substr(0, 500);
}

// The sheet to scale's title block: the given texts in their cells, for one beam (both writers)
// and for every sheet of a project.
TEST(PodaciProjektaCli, UZaglavljuLista) {
    const TMapaPodataka mapa;
    const auto iz =
        PokreniBezZaslona("--gradjevina 'Škola Lipa' --investitor 'Općina' "
                          "--broj-projekta T-7 --pdf-nacrt '" +
                          mapa / "list.pdf" + "' --dxf-mjerilo '" + mapa / "list.dxf" + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const std::string pdf = trabion::test::Izlaz("pdftotext -raw '" + mapa / "list.pdf" + "' -");
    const std::string dxf = trabion::test::Izlaz("cat '" + mapa / "list.dxf" + "'");
    for (const char* tekst : {"Škola Lipa", "Općina", "T-7"})
        EXPECT_NE(pdf.find(tekst), std::string::npos) << tekst;
    // the DXF's texts are in its code page: its ASCII ones are compared
    for (const char* tekst : {"kola Lipa", "T-7"})
        EXPECT_NE(dxf.find(tekst), std::string::npos) << tekst;

    // The same data in a project file reach the sheets --pdf-nacrti writes for its positions.
    Zapisi(mapa / "p.trabion", Projekt);
    const auto projekt = PokreniBezZaslona("--projekt '" + mapa / "p.trabion" + "' --pdf-nacrti '" +
                                           mapa / "listovi.pdf" + "'");
    ASSERT_EQ(projekt.status, 0) << projekt.err;
    const std::string listovi =
        trabion::test::Izlaz("pdftotext -raw '" + mapa / "listovi.pdf" + "' -");
    EXPECT_NE(listovi.find("Škola Lipa"), std::string::npos);
    EXPECT_NE(listovi.find("Općina"), std::string::npos);
}

// The batch: the project report's title page, and each position's report of --izlaz.
TEST(PodaciProjektaCli, SerijaProjekta) {
    const TMapaPodataka mapa;
    Zapisi(mapa / "p.trabion", Projekt);
    // --formati docx writes one report per position into the --izlaz folder, named after the mark
    // with the space turned into an underscore: POZ 2 gives POZ_2.docx.
    const auto iz = PokreniBezZaslona("--projekt '" + mapa / "p.trabion" + "' --docx-projekt '" +
                                      mapa / "projekt.docx" + "' --izlaz '" + mapa / "izlaz" +
                                      "' --formati docx");
    ASSERT_EQ(iz.status, 0) << iz.err;
    EXPECT_TRUE(RedomPrisutni(
        Mjesta(DokumentDocx(mapa / "projekt.docx"),
               {"Kat 4", "Građevina: Škola Lipa", "Investitor: Općina", "Broj projekta: T-7"})));
    EXPECT_TRUE(RedomPrisutni(Mjesta(DokumentDocx(mapa / "izlaz/POZ_2.docx"),
                                     {"Proračun Trabion POZ 2", "Projekt: Kat 4",
                                      "Građevina: Škola Lipa", "Investitor: Općina"})));
}

TEST(PodaciProjektaCli, PogresnaUporaba) {
    const TMapaPodataka mapa;
    Zapisi(mapa / "p.trabion", Projekt);
    struct Slucaj {
        std::string argumenti;
        std::string poruka;
    };
    // The first case ends argv on an option that needs a value; the second gives a data option
    // beside --projekt, and the message names that option. Both must end with status 2 and exactly
    // that stderr.
    for (const Slucaj& s : std::initializer_list<Slucaj>{
             {"--broj-projekta", "Opcija --broj-projekta traži vrijednost.\n"},
             {"--projekt '" + mapa / "p.trabion" + "' --investitor X",
              "Opcija --investitor ide samo uz jednu gredu; projekt nosi svoje podatke.\n"},
         }) {
        const auto iz = PokreniBezZaslona(s.argumenti);
        EXPECT_EQ(iz.status, 2) << s.argumenti;
        EXPECT_EQ(iz.err, s.poruka) << s.argumenti;
    }
}

TEST(PodaciProjektaCli, UporabaIhNavodi) {
    // Each data option must appear in the usage in its bracketed form with a TEKST value.
    const std::string uporaba = PokreniBezZaslona("--help").out;
    for (const char* o : {"[--naziv TEKST]", "[--gradjevina TEKST]", "[--investitor TEKST]",
                          "[--projektant TEKST]", "[--broj-projekta TEKST]"})
        EXPECT_NE(uporaba.find(o), std::string::npos) << o;
}
