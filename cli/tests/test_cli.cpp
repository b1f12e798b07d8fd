// trabion-cli as a user and the checks run it: arguments, exit codes, messages, summary, JSON.
#include "izlaz/IzlazneOpcije.h"
#include "testsupport/Naredba.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using Izlaz = trabion::test::TIzlazNaredbe;
using trabion::test::Izvrsi;
using trabion::test::Linije;

// Reads a whole file byte for byte; a file that cannot be opened gives an empty string, which then
// fails the comparison it feeds.
std::string Procitaj(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Arguments are passed single-quoted to the shell.
Izlaz Pokreni(const std::string& argumenti, const std::string& okolina = "LC_ALL=C",
              const std::string& program = TRABION_CLI) {
    // The environment prefix comes first so it applies to the tool alone; the default LC_ALL=C
    // makes '.' the tool's default separator. The program path is quoted here but the arguments
    // are not, so callers quote values with spaces or shell characters.
    return Izvrsi(okolina + " '" + program + "' " + argumenti);
}

} // namespace

TEST(TrabionCli, SazetakZadaneGrede) {
    const Izlaz iz = Pokreni("");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const auto l = Linije(iz.out);
    // At least ten lines, so the fixed indices below exist before they are read.
    ASSERT_GE(l.size(), 10u);
    // The checked lines agree as a simply supported beam: pEd = 1.35·32.25 + 1.5·10 = 58.54, MEd =
    // 58.54·5.3²/8 = 205.54, VEd = 58.54·5.3/2 = 155.12 and Mk = (32.25 + 10)·5.3²/8 = 148.35.
    EXPECT_EQ(l[2], "Leff = 5.300 m   beff = 196.0 cm   d = 45.60 cm");
    EXPECT_EQ(l[3], "g = 32.25 kN/m (vl. 2.25)   q = 10.00 kN/m   pEd = 58.54 kN/m");
    EXPECT_EQ(l[4], "MEd = 205.54 kNm   VEd = 155.12 kN   Mk = 148.35   Mqp = 123.77 kNm");
    EXPECT_EQ(l[9], "  POZ 1:  3 fi 22 U-šipka  (As = 11.40 cm2)");
    EXPECT_EQ(iz.err, "");
}

TEST(TrabionCli, DecimalniZarez) {
    const Izlaz iz = Pokreni("--decimal ,");
    ASSERT_EQ(iz.status, 0);
    const auto l = Linije(iz.out);
    EXPECT_EQ(l[2], "Leff = 5,300 m   beff = 196,0 cm   d = 45,60 cm");
    // A digit, a point and a digit anywhere in a line means a number kept its point, so every
    // summary line is searched, not only the one compared whole.
    const std::regex tockaUBroju("[0-9][.][0-9]");
    for (const std::string& x : l)
        EXPECT_FALSE(std::regex_search(x, tockaUBroju)) << x;
}

TEST(TrabionCli, PoljaNaredbeIzDatotekeIPreko) {
    const auto put = std::filesystem::temp_directory_path() / "trabion_cli_ulaz.json";
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the tool reads it; its values mix numbers and strings, one with a decimal
    // comma.
    std::ofstream(put) << R"({"Presjek": 0, "Lsv": 6, "g": "40", "q": 25.0, "bw": "30,0"})";
    // q=25 after --ulaz still overrides the file's q, here with the same value.
    const Izlaz iz = Pokreni("--json --ulaz '" + put.string() + "' q=25");
    // Removed before the assertions so a failing assertion does not leave it behind.
    std::filesystem::remove(put);
    ASSERT_EQ(iz.status, 0) << iz.err;
    const auto j = nlohmann::json::parse(iz.out);
    EXPECT_EQ(j["ulaz"]["Presjek"], 0);
    EXPECT_EQ(j["ulaz"]["Lsv"], 6.0);
    EXPECT_EQ(j["rez"]["LZona"], 155.0);
    // The count of stirrups and the list of their positions agree at 31.
    EXPECT_EQ(j["rez"]["nSpona"], 31);
    EXPECT_EQ(j["rez"]["xSpona"].size(), 31u);
    EXPECT_EQ(j["rez"]["Pozicije"].size(), 6u);
    EXPECT_EQ(j["rez"]["Pozicije"][0]["Naziv"], "donja armatura");
    EXPECT_TRUE(j["rez"]["SekIIEff"].contains("x"));
    EXPECT_TRUE(j["rez"]["SekI"].contains("yc"));
    EXPECT_TRUE(j["rez"].contains("GornjaNeStane"));
    // KlasaCementa appears neither in the file nor among the fields, and the JSON shows N.
    EXPECT_EQ(j["ulaz"]["KlasaCementa"], "N");
}

// Every bad input ends at once with its message and status 2, none starts a design: values that
// would hang, exhaust memory or design nonsense included (a hang would end at the time limit
// with status 124).
TEST(TrabionCli, NeispravanUlaz) {
    const std::string geometrija = "Provjerite geometriju: raspon najviše 50 m, ležaj i visina "
                                   "najviše 500 cm, bw najviše 600 cm.\n";
    const std::string koeficijenti =
        "Koeficijenti gama_c i gama_s moraju biti veći od 0, a alfa_cc između 0 i 1.\n";
    const std::string celik = "Granica popuštanja fyk i modul Es moraju biti veći od 0.\n";
    const std::string zrno = "Zrno agregata mora biti veće od 0, a zadani koeficijent puzanja i "
                             "beff ne smiju biti negativni.\n";
    const std::string oznaka = "Oznaka pozicije može imati najviše 100 znakova.\n";
    const std::string cement = "Klasa cementa mora biti S, N ili R.\n";
    // Two long-mark cases name this path as an output; it must never be created, since validation
    // fails before any file is written.
    const auto emf = std::filesystem::temp_directory_path() / "trabion_cli_neispravan.emf";
    struct Slucaj {
        std::string argumenti;
        std::string poruka;
    };
    for (const Slucaj& s : {
             // The cases cover non-numbers, a value cut to 40 characters and an ellipsis in its
             // message, bar counts too big or not whole (999.4 is refused though it would round to
             // an allowed 999), control characters in the mark, values out of range, and which
             // rule speaks first when two fail.
             Slucaj{"h=10",
                    "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm.\n"},
             Slucaj{"BrojDonjih=1 h=10",
                    "Broj šipki mora biti 0 (automatski odabir) ili najmanje 2.\n"},
             Slucaj{"bw=abc", "Neispravan broj: \"abc\" (Širina rebra bw [cm])\n"},
             Slucaj{"'bw= 1.2,3'", "Neispravan broj: \" 1.2,3\" (Širina rebra bw [cm])\n"},
             Slucaj{"Presjek=2 RazmakL=x",
                    "Neispravan broj: \"x\" (Svijetli razmak do susj. rebra [cm])\n"},
             Slucaj{"BrojDonjih=1000", "Broj šipki može biti najviše 999.\n"},
             Slucaj{"BrojGornjih=1e12", "Broj šipki može biti najviše 999.\n"},
             Slucaj{"BrojDonjih=998.6", "Broj šipki mora biti cijeli broj.\n"},
             Slucaj{"BrojDonjih=999.4", "Broj šipki mora biti cijeli broj.\n"},
             Slucaj{"'Oznaka=A\nZADOVOLJAVA'",
                    "Oznaka pozicije ne smije sadržavati kontrolne znakove.\n"},
             Slucaj{"'Oznaka=A\x1b[2J'",
                    "Oznaka pozicije ne smije sadržavati kontrolne znakove.\n"},
             Slucaj{"'bw=" + std::string(100000, '7') + "x'",
                    "Neispravan broj: \"" + std::string(40, '7') + "…\" (Širina rebra bw [cm])\n"},
             Slucaj{"--nepoznato x", "Nepoznata opcija: --nepoznato\n"},
             Slucaj{"Dubina=3", "Nepoznato polje: Dubina\n"},
             Slucaj{"gamaC=0", koeficijenti},
             Slucaj{"gamaS=0", koeficijenti},
             Slucaj{"gamaC=-1", koeficijenti},
             Slucaj{"alfaCC=0", koeficijenti},
             Slucaj{"alfaCC=1.05", koeficijenti},
             Slucaj{"psi2=-0.1", "Koeficijent psi2 mora biti između 0 i 1.\n"},
             Slucaj{"psi2=1.2", "Koeficijent psi2 mora biti između 0 i 1.\n"},
             Slucaj{"dg=0", zrno},
             Slucaj{"phiZad=-2", zrno},
             Slucaj{"Presjek=1 beffZad=-1 RazmakL=-500 RazmakD=-500", zrno},
             Slucaj{"Presjek=0 beffZad=-1", zrno},
             Slucaj{"fyk=-500", celik},
             Slucaj{"fyk=-1", celik},
             Slucaj{"fyk=0", celik},
             Slucaj{"Es=-200", celik},
             Slucaj{"Es=0", celik},
             Slucaj{"Lsv=1e7", geometrija},
             Slucaj{"Lsv=1e8", geometrija},
             Slucaj{"Lsv=50.01", geometrija},
             Slucaj{"bsup=501", geometrija},
             Slucaj{"h=500.5", geometrija},
             Slucaj{"bw=600.1", geometrija},
             Slucaj{"Presjek=0 bw=700 RazredBetona=6 fyk=400", geometrija},
             Slucaj{"gamaC=1e-300", "Koeficijenti gama_c i gama_s moraju biti između 1,0 i 2,0, "
                                    "a alfa_cc između 0,8 i 1,0.\n"},
             Slucaj{"fyk=10", "Granica popuštanja fyk mora biti između 400 i 600 MPa, a modul "
                              "Es između 150 i 250 GPa.\n"},
             Slucaj{"Lsv=0.3", "Svijetli raspon mora biti najmanje 1 m.\n"},
             Slucaj{"Pozar=45",
                    "Požarna otpornost mora biti 0, 30, 60, 90, 120, 180 ili 240 minuta.\n"},
             Slucaj{"'Oznaka=" + std::string(101, 'x') + "'", oznaka},
             Slucaj{"'Oznaka=" + std::string(16000, 'x') + "' --emf-nacrt '" + emf.string() + "'",
                    oznaka},
             Slucaj{"'Oznaka=" + std::string(100000, 'x') + "' --docx '" + emf.string() + "'",
                    oznaka},
             Slucaj{"KlasaCementa=X", cement},
             Slucaj{"KlasaCementa=SN", cement},
             Slucaj{"KlasaCementa=", cement},
             Slucaj{"'KlasaCementa=\x01'", cement},
             Slucaj{"'KlasaCementa=\x7f'", cement},
             Slucaj{"'KlasaCementa=Š'", cement},
             // the existing rules come first
             Slucaj{"fyk=-1 h=10",
                    "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm.\n"},
             Slucaj{"KlasaCementa=X gamaC=0", koeficijenti},
             Slucaj{"--papir A5 --pdf-nacrt x.pdf", "Opcija --papir prima A4, A3, A2 ili A1.\n"},
             Slucaj{"--papir", "Opcija --papir traži vrijednost.\n"},
         }) {
        // timeout follows LC_ALL=C in the prefix, so it runs the tool in that environment and
        // bounds each case at 20 seconds.
        const Izlaz iz = Pokreni(s.argumenti, "LC_ALL=C timeout 20");
        // Only the first 60 characters of the arguments label a failure, as some cases carry 100
        // 000 characters.
        const std::string opis = s.argumenti.substr(0, 60);
        EXPECT_EQ(iz.status, 2) << opis;
        EXPECT_EQ(iz.err, s.poruka) << opis;
        // Nothing reaches stdout: the summary is printed only after a successful design.
        EXPECT_EQ(iz.out, "") << opis;
    }
    EXPECT_FALSE(std::filesystem::exists(emf));
}

// At the limits every rule accepts; the cement class is read trimmed and in either case.
TEST(TrabionCli, GraniceNovihPravila) {
    // Each bound is taken inclusively: Lsv 12 with bsup 500, h 120, bw 600, psi2 1, alfaCC 1,
    // phiZad 0 and a 100-character mark; ' r ' with its spaces becomes R.
    const Izlaz iz = Pokreni("--json Presjek=0 Lsv=12 bsup=500 h=120 bw=600 psi2=1 alfaCC=1 "
                             "phiZad=0 'KlasaCementa= r ' 'Oznaka=" +
                             std::string(100, 'x') + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const auto j = nlohmann::json::parse(iz.out);
    EXPECT_EQ(j["ulaz"]["KlasaCementa"], "R");
    EXPECT_EQ(j["ulaz"]["Oznaka"], std::string(100, 'x'));
    // Lsv exactly 50 passes where 50.01 fails, h exactly 500 passes where 500.5 fails, and a
    // lowercase s is taken like r.
    for (const char* a : {"Lsv=50", "psi2=0 KlasaCementa=s", "h=500 Presjek=0"})
        EXPECT_EQ(Pokreni(a).status, 0) << a;
}

TEST(TrabionCli, NajviseDevetstoDevedesetDevetSipki) {
    // 999 is the largest bar count taken, and the design uses it as given.
    const Izlaz iz = Pokreni("--json BrojDonjih=999");
    ASSERT_EQ(iz.status, 0) << iz.err;
    EXPECT_EQ(nlohmann::json::parse(iz.out)["rez"]["nDonja"], 999);
}

// The regional separator reaches what the files show to a reader, never their own syntax.
TEST(TrabionCli, DecimalniZnakUDatotekama) {
    const auto put = std::filesystem::temp_directory_path() / "trabion_cli_zarez.ifc";
    // Only --decimal , sets the comma here; the IFC must show it in a value meant for readers
    // while its numeric syntax keeps points.
    const Izlaz iz =
        Pokreni("--decimal , Presjek=0 bw=20 bsup=15 g=60 --ifc '" + put.string() + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const std::string ifc = Procitaj(put);
    std::filesystem::remove(put);
    EXPECT_NE(ifc.find("12,5"), std::string::npos);
    EXPECT_NE(ifc.find("5300.0000"), std::string::npos); // the beam length keeps its point
}

TEST(TrabionCli, DatotekaKojaSeNeMozeZapisati) {
    // An output into a folder that does not exist fails after the design, hence status 1 rather
    // than 2, and its message names the path; text, model, report and picture writers are each
    // tried.
    for (const char* opcija :
         {"--dxf", "--ifc", "--docx", "--pdf", "--png-presjek", "--pdf-nacrt"}) {
        const Izlaz iz = Pokreni(std::string(opcija) + " /nepostojeca/mapa/x");
        EXPECT_EQ(iz.status, 1) << opcija;
        EXPECT_NE(iz.err.find("/nepostojeca/mapa/x"), std::string::npos) << iz.err;
    }
}

// The sheet and the section as PDF pages, on the paper --papir names (A3 when it is not given).
TEST(TrabionCli, PdfNacrtaIPresjekaNaPapiru) {
    const auto mapa = std::filesystem::temp_directory_path() / "trabion_cli_pdf";
    std::filesystem::create_directories(mapa);
    const std::string nacrt = (mapa / "nacrt.pdf").string();
    const std::string presjek = (mapa / "presjek.pdf").string();
    // The page size from pdfinfo, or its whole output when there is none, so a failing comparison
    // shows what pdfinfo printed.
    const auto velicina = [](const std::string& put) {
        const std::string info = Izvrsi("pdfinfo '" + put + "'").out;
        std::smatch m;
        return std::regex_search(info, m, std::regex("Page size: +(.*)")) ? m[1].str() : info;
    };
    // the sheet to scale: landscape, A4 portrait
    Izlaz iz = Pokreni("--pdf-nacrt '" + nacrt + "' --pdf-presjek '" + presjek + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    // Points at 72 per inch: A3 landscape is 1191 × 842.
    EXPECT_EQ(velicina(nacrt), "1191 x 842 pts (A3)");
    iz = Pokreni("--papir A4 --pdf-nacrt '" + nacrt + "' --pdf-presjek '" + presjek + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    EXPECT_EQ(velicina(nacrt), "595 x 842 pts (A4)");
    // On the same paper the section page is turned the other way from the sheet.
    EXPECT_EQ(velicina(presjek), "842 x 595 pts (A4)");
    // --papir given after --pdf-nacrt still applies, since all of argv is read before any file is
    // written.
    iz = Pokreni("--pdf-nacrt '" + nacrt + "' --papir A2");
    ASSERT_EQ(iz.status, 0) << iz.err;
    EXPECT_EQ(velicina(nacrt), "1684 x 1191 pts (A2)");
    iz = Pokreni("--pdf-nacrt '" + nacrt + "' --papir A1");
    ASSERT_EQ(iz.status, 0) << iz.err;
    EXPECT_EQ(velicina(nacrt), "2384 x 1684 pts (A1)");
    std::filesystem::remove_all(mapa);
}

namespace {

// A file in the temporary folder, removed with the object.
struct PrivremenaDatoteka {
    std::filesystem::path put;
    // The process id in the name keeps parallel test processes apart; the content is written in
    // binary so embedded NUL bytes reach the file.
    PrivremenaDatoteka(const std::string& ime, const std::string& sadrzaj)
        : put(std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + ime)) {
        std::ofstream(put, std::ios::binary) << sadrzaj;
    }
    ~PrivremenaDatoteka() { std::filesystem::remove(put); }
    // Single-quoted for the shell, as Pokreni passes arguments unquoted.
    std::string Argument() const { return "'" + put.string() + "'"; }
};

} // namespace

namespace {

// A shell command's standard output.
std::string Ispis(const std::string& naredba) {
    return Izvrsi(naredba).out;
}

// One part of a .docx package, read with Python's zipfile.
std::string DioPaketa(const std::filesystem::path& docx, const std::string& ime) {
    // The package path and the part name are quoted separately and reach the script as sys.argv[1]
    // and sys.argv[2].
    return Ispis("/usr/bin/python3 -c 'import sys, zipfile; "
                 "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' '" +
                 docx.string() + "' '" + ime + "'");
}

struct TMapa {
    // One folder per process, with tmp used as TMPDIR and rt as the runtime folder, so the cases
    // can check that nothing is left behind.
    std::filesystem::path put =
        std::filesystem::temp_directory_path() / ("trabion_cli_mapa_" + std::to_string(::getpid()));
    TMapa() {
        // Emptied first in case an earlier process with the same id left it.
        std::filesystem::remove_all(put);
        std::filesystem::create_directories(put / "tmp");
        // Qt's runtime folder, private as Qt wants it, so Qt makes none in the temporary one
        std::filesystem::create_directories(put / "rt");
        std::filesystem::permissions(put / "rt", std::filesystem::perms::owner_all);
    }
    ~TMapa() { std::filesystem::remove_all(put); }
};

} // namespace

TEST(TrabionCli, PozicijaProjekta) {
    // Four positions: the first with only a span, the second and third with more fields, and the
    // fourth with mark 1 and an h the geometry rule refuses.
    const PrivremenaDatoteka projekt("kat.trabion", R"({
  "format": "trabion-projekt", "verzija": 1, "naziv": "Kat 4",
  "pozicije": [
    {"Oznaka": "POZ 401", "Lsv": 4.5},
    {"Oznaka": "POZ 402", "Presjek": 0, "Lsv": 6, "g": 40, "q": 25, "BrojDonjih": 4},
    {"Oznaka": "POZ 403", "Presjek": 2, "RazmakL": 150, "KlasaCementa": "R"},
    {"Oznaka": "1", "h": 10}
  ]
})");
    struct Slucaj {
        std::string argumenti;
        std::string isto; // the same beam given field by field
    };
    // Without --pozicija the first position is used; 'POZ 402' by mark and 2 by number pick the
    // same one, and q=12,5 is read as 12.5 though the locale is C.
    for (const Slucaj& s : std::initializer_list<Slucaj>{
             {"", "Oznaka='POZ 401' Lsv=4.5"},
             {"--pozicija 'POZ 402'", "Oznaka='POZ 402' Presjek=0 Lsv=6 g=40 q=25 BrojDonjih=4"},
             {"--pozicija 2", "Oznaka='POZ 402' Presjek=0 Lsv=6 g=40 q=25 BrojDonjih=4"},
             {"--pozicija 3", "Oznaka='POZ 403' Presjek=2 RazmakL=150 KlasaCementa=R"},
             // The fields given apply over the position.
             {"--pozicija 'POZ 403' q=12,5 Oznaka=X",
              "Oznaka=X Presjek=2 RazmakL=150 KlasaCementa=R q=12.5"},
             // A mark wins over a number; the position's invalid value can be overridden.
             {"--pozicija 1 h=50", "Oznaka=1"},
         }) {
        // Each run through --ulaz must print exactly the JSON of the same beam given field by
        // field, so the position's values and the overrides land in the input the same way.
        const Izlaz iz = Pokreni("--json --ulaz " + projekt.Argument() + " " + s.argumenti);
        ASSERT_EQ(iz.status, 0) << s.argumenti << ": " << iz.err;
        EXPECT_EQ(iz.out, Pokreni("--json " + s.isto).out) << s.argumenti;
    }

    // Position 4 by number has h=10, so using it fails with the geometry message and status 2.
    const Izlaz nevaljana = Pokreni("--ulaz " + projekt.Argument() + " --pozicija 4");
    EXPECT_EQ(nevaljana.status, 2);
    EXPECT_EQ(nevaljana.err,
              "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm.\n");
}

TEST(TrabionCli, NeispravnaUlaznaDatoteka) {
    const PrivremenaDatoteka ostatak("ostatak.json", R"({"Lsv": 5} xyz)");
    const PrivremenaDatoteka dvaput("dvaput.json", R"({"Lsv": 5, "g": 1, "Lsv": 6})");
    // 2^63, one past the largest signed 64-bit integer.
    const PrivremenaDatoteka velik("velik.json", R"({"BrojDonjih": 9223372036854775808})");
    // The second position has a text for Presjek; asking for position C still reports it, so the
    // whole project is checked before one position is picked.
    const PrivremenaDatoteka pokvaren(
        "pokvaren.trabion",
        R"({"format": "trabion-projekt", "verzija": 1, "pozicije": [{"Oznaka": "A"},
            {"Oznaka": "B", "Presjek": "T"}]})");
    // Version 3 is refused with a message naming it, while versions 1 and 2 are read by the other
    // cases.
    const PrivremenaDatoteka noviji("noviji.trabion",
                                    R"({"format": "trabion-projekt", "verzija": 3})");
    const PrivremenaDatoteka prazan("prazan.trabion",
                                    R"({"format": "trabion-projekt", "verzija": 1})");
    // the JSON parser stops at a NUL byte; what follows is trailing data all the same
    const PrivremenaDatoteka nul("nul.json", std::string("{\"Lsv\": 5}\0xyz", 15));
    // The object is 10 characters, so a length of 11 leaves a single NUL at the end.
    const PrivremenaDatoteka nulNaKraju("nulkraj.json", std::string("{\"Lsv\": 5}\0", 11));
    const PrivremenaDatoteka nulProjekta(
        "nul.trabion", std::string(R"({"format": "trabion-projekt", "verzija": 1})") + '\0');
    // a project broken on its third line is placed as --projekt places it
    const PrivremenaDatoteka prekinut("prekinut.trabion", R"({"format": "trabion-projekt",
  "verzija": 1,
  "pozicije": [{"Oznaka": "A"},, ]})");
    // The 60-character key is shown cut to 40 characters and an ellipsis.
    const PrivremenaDatoteka dugoPolje("dugo.json", "{\"" + std::string(60, 'D') + "\": [1]}");
    // a field of no such name ends the reading at its value, before the file's later syntax and
    // keys; a big value in a known field is passed over, not kept, and they still come first
    std::string niz = R"({"Lsv": 5, "Nepoznato": [)";
    // Each repetition adds 14 bytes, so the value grows to about 2.8 MB of nested arrays and
    // objects.
    for (int i = 0; i < 200000; ++i)
        niz += "[0, {\"a\": 1}],";
    const PrivremenaDatoteka velikNiz("velikniz.json", niz + R"(0], "g": 1})");
    const PrivremenaDatoteka nizPaGreska("nizgreska.json", niz + "0], \"g\": 1,}");
    const PrivremenaDatoteka nizPaDvaput("nizdvaput.json", niz + "0], \"Lsv\": 1}");
    const PrivremenaDatoteka nizBezKraja("nizbezkraja.json", niz);
    // Which error is reported depends on what the reader meets first: here the unknown key comes
    // before the null and the trailing comma.
    const PrivremenaDatoteka nepoznatPaGreska("nepoznatgreska.json",
                                              R"({"Dubina": 3, "Lsv": null, "g": 1,})");
    // Here the null Lsv comes first and is reported before the unknown key.
    const PrivremenaDatoteka greskaPaNepoznat("greskanepoznat.json",
                                              R"({"Lsv": null, "Dubina": 3, "g": 1})");
    // With the null Lsv first and a syntax error later, the file is reported as invalid JSON
    // rather than for the null value.
    const PrivremenaDatoteka greskaPaNiz("greskaniz.json",
                                         R"({"Lsv": null, "Nepoznato": [[1], 2], "g": 1,})");
    // a project is told by its key "format" only up to a key neither kind of file has
    const PrivremenaDatoteka projektPaNepoznat(
        "projektnepoznat.json",
        R"({"format": "trabion-projekt", "verzija": 1, "autor": [1], "pozicije": []})");
    // The same keys in another order: with format first the file is a project and autor an unknown
    // project key; with autor first it is read as a field file, where autor has an invalid value.
    const PrivremenaDatoteka nepoznatPaProjekt(
        "nepoznatprojekt.json",
        R"({"autor": [1], "format": "trabion-projekt", "verzija": 1, "pozicije": []})");
    std::string poznatNiz = R"({"Lsv": [)";
    for (int i = 0; i < 200000; ++i)
        poznatNiz += "[0, {\"a\": 1}],";
    // A known field's big value is passed over and reading goes on, so the later trailing comma
    // makes the file invalid JSON.
    const PrivremenaDatoteka poznatNizPaGreska("poznatniz.json", poznatNiz + "0], \"g\": 1,}");
    const PrivremenaDatoteka nulaPolje("null.json", R"({"Lsv": null})");
    // tereti must be an array; an object there is an invalid field value.
    const PrivremenaDatoteka teretiObjekt("teretiobj.json", R"({"tereti": {"a": 1}})");
    // A top-level array is refused: the file must hold an object.
    const PrivremenaDatoteka samoNiz("niz.json", "[1]");
    const PrivremenaDatoteka teretDvaput(
        "teretdvaput.json",
        R"({"tereti": [{"djelovanje": "G", "vrsta": "sila", "iznos": 5, "a": 1, "a": 2}]})");
    const PrivremenaDatoteka losTeret("losteret.json",
                                      R"({"tereti": [{"djelovanje": "X"}], "Nepoznato": [1]})");
    // The temporary folder itself serves as a path that is a folder, not a file.
    const std::string mapa = std::filesystem::temp_directory_path().string();
    struct Slucaj {
        std::string argumenti;
        std::string poruka;
    };
    // Every case must give status 2 with exactly this stderr and nothing on stdout, whether the
    // file is missing, not a regular file, not JSON, or JSON with a bad field or load.
    for (const Slucaj& s : std::initializer_list<Slucaj>{
             {"--ulaz " + ostatak.Argument(),
              "Datoteka " + ostatak.put.string() + " nije ispravan JSON.\n"},
             {"--ulaz " + dvaput.Argument(),
              "Polje Lsv je navedeno dvaput u datoteci " + dvaput.put.string() + ".\n"},
             // read as the number it is, not wrapped round to a negative count
             {"--ulaz " + velik.Argument(), "Broj šipki može biti najviše 999.\n"},
             {"--ulaz ''", "Datoteka \"\" se ne može pročitati: datoteka ili mapa ne postoji\n"},
             {"--ulaz '" + mapa + "'",
              "Datoteka \"" + mapa + "\" se ne može pročitati: to je mapa\n"},
             {"--ulaz /dev/null",
              "Datoteka \"/dev/null\" se ne može pročitati: nije obična datoteka\n"},
             {"--ulaz " + pokvaren.Argument(),
              "Pozicija 2 (B): polje Presjek mora biti 0, 1 ili 2.\n"},
             {"--ulaz " + noviji.Argument(),
              "Datoteku je spremila novija verzija Trabiona (verzija 3).\n"},
             {"--ulaz " + prazan.Argument(),
              "Projekt u datoteci " + prazan.put.string() + " nema nijednu poziciju.\n"},
             {"--ulaz " + pokvaren.Argument() + " --pozicija C",
              "Pozicija 2 (B): polje Presjek mora biti 0, 1 ili 2.\n"},
             {"--pozicija 1", "Opcija --pozicija traži projekt (--ulaz DATOTEKA.trabion).\n"},
             {"--ulaz " + dvaput.Argument() + " --pozicija 1",
              "Opcija --pozicija traži projekt, a datoteka " + dvaput.put.string() + " to nije.\n"},
             {"--ulaz " + nul.Argument(),
              "Datoteka " + nul.put.string() + " nije ispravan JSON.\n"},
             {"--ulaz " + nulNaKraju.Argument(),
              "Datoteka " + nulNaKraju.put.string() + " nije ispravan JSON.\n"},
             {"--ulaz " + nulProjekta.Argument(),
              "Iza kraja projekta u datoteci ima još teksta (redak 1, stupac 44).\n"},
             {"--ulaz " + prekinut.Argument(),
              "Datoteka nije ispravan JSON (redak 3, stupac 32).\n"},
             {"--ulaz " + dugoPolje.Argument(), "Neispravna vrijednost polja " +
                                                    std::string(40, 'D') + "… u datoteci " +
                                                    dugoPolje.put.string() + ".\n"},
             {"--ulaz " + velikNiz.Argument(),
              "Neispravna vrijednost polja Nepoznato u datoteci " + velikNiz.put.string() + ".\n"},
             {"--ulaz " + nizPaGreska.Argument(),
              "Neispravna vrijednost polja Nepoznato u datoteci " + nizPaGreska.put.string() +
                  ".\n"},
             {"--ulaz " + nizPaDvaput.Argument(),
              "Neispravna vrijednost polja Nepoznato u datoteci " + nizPaDvaput.put.string() +
                  ".\n"},
             {"--ulaz " + nizBezKraja.Argument(),
              "Neispravna vrijednost polja Nepoznato u datoteci " + nizBezKraja.put.string() +
                  ".\n"},
             {"--ulaz " + nepoznatPaGreska.Argument(), "Nepoznato polje: Dubina\n"},
             {"--ulaz " + greskaPaNepoznat.Argument(),
              "Neispravna vrijednost polja Lsv u datoteci " + greskaPaNepoznat.put.string() +
                  ".\n"},
             {"--ulaz " + greskaPaNiz.Argument(),
              "Datoteka " + greskaPaNiz.put.string() + " nije ispravan JSON.\n"},
             {"--ulaz " + projektPaNepoznat.Argument(),
              "Nepoznat ključ \"autor\" u datoteci projekta.\n"},
             {"--ulaz " + nepoznatPaProjekt.Argument(),
              "Neispravna vrijednost polja autor u datoteci " + nepoznatPaProjekt.put.string() +
                  ".\n"},
             {"--ulaz " + poznatNizPaGreska.Argument(),
              "Datoteka " + poznatNizPaGreska.put.string() + " nije ispravan JSON.\n"},
             {"--ulaz " + nulaPolje.Argument(),
              "Neispravna vrijednost polja Lsv u datoteci " + nulaPolje.put.string() + ".\n"},
             {"--ulaz " + teretiObjekt.Argument(),
              "Neispravna vrijednost polja tereti u datoteci " + teretiObjekt.put.string() + ".\n"},
             {"--ulaz " + samoNiz.Argument(),
              "Datoteka " + samoNiz.put.string() + " mora sadržavati JSON objekt.\n"},
             {"--ulaz " + teretDvaput.Argument(), "Opterećenje 1: polje a je navedeno dvaput.\n"},
             {"--ulaz " + losTeret.Argument(), "Opterećenje 1: nedostaje polje vrsta.\n"},
         }) {
        const Izlaz iz = Pokreni(s.argumenti);
        EXPECT_EQ(iz.status, 2) << s.argumenti;
        EXPECT_EQ(iz.err, s.poruka) << s.argumenti;
        EXPECT_EQ(iz.out, "") << s.argumenti;
    }

    const PrivremenaDatoteka projekt("dva.trabion", R"({"format": "trabion-projekt",
        "verzija": 1, "pozicije": [{"Oznaka": "A"}, {"Oznaka": "B"}]})");
    // A mark that does not exist, numbers past either end, a negative one and one too big for any
    // integer all report the text as given.
    for (const char* pozicija : {"C", "3", "0", "-1", "99999999999999999999"}) {
        const Izlaz iz = Pokreni("--ulaz " + projekt.Argument() + " --pozicija '" + pozicija + "'");
        EXPECT_EQ(iz.status, 2) << pozicija;
        EXPECT_EQ(iz.err, std::string("U projektu nema pozicije ") + pozicija + ".\n");
    }
    {
        // A long position name is cut to 40 characters and an ellipsis in the message.
        const Izlaz iz =
            Pokreni("--ulaz " + projekt.Argument() + " --pozicija '" + std::string(50, 'P') + "'");
        EXPECT_EQ(iz.err, "U projektu nema pozicije " + std::string(40, 'P') + "….\n");
    }
}

// Parallel runs share the temporary folder; each report embeds its own beam's pictures, and no
// file is left there.
TEST(TrabionCli, IzvjestajiUsporednihPokretanjaImajuSvojeSlike) {
    const TMapa mapa;
    const int n = 8;
    std::string naredba;
    // Eight runs started in the background from one shell script share tmp and rt; each has its
    // own bw, 20 to 55 cm, so each beam's pictures differ.
    for (int i = 0; i < n; ++i) {
        const std::string p = (mapa.put / std::to_string(i)).string();
        naredba += "TMPDIR='" + (mapa.put / "tmp").string() + "' XDG_RUNTIME_DIR='" +
                   (mapa.put / "rt").string() + "' LC_ALL=C '" + TRABION_CLI +
                   "' bw=" + std::to_string(20 + 5 * i) + " --docx '" + p +
                   ".docx' --emf-presjek '" + p + "_presjek.emf' --emf-nacrt '" + p +
                   "_nacrt.emf' >/dev/null 2>&1 &\n";
    }
    // wait returns once every background run has ended, so each file is complete before it is
    // read.
    Ispis(naredba + "wait");
    for (int i = 0; i < n; ++i) {
        const auto p = mapa.put / std::to_string(i);
        const std::string presjek = Procitaj(p.string() + "_presjek.emf");
        // More than 100 bytes shows a real picture was written, so the comparisons below cannot
        // pass on two empty strings.
        ASSERT_GT(presjek.size(), 100u) << i;
        // The report's first media part must equal this run's section picture byte for byte and
        // the second its sheet, which fails if runs took each other's pictures.
        EXPECT_EQ(DioPaketa(p.string() + ".docx", "word/media/slika1.emf"), presjek) << i;
        EXPECT_EQ(DioPaketa(p.string() + ".docx", "word/media/slika2.emf"),
                  Procitaj(p.string() + "_nacrt.emf"))
            << i;
    }
    // tmp, the TMPDIR of all eight runs, must be empty once they have ended.
    EXPECT_TRUE(std::filesystem::is_empty(mapa.put / "tmp"));
}

// The report PDF as a building authority receives it: A4, fonts embedded, the pictures as
// vectors with their texts, every page numbered.
TEST(TrabionCli, IzvjestajUPdf) {
    const TMapa mapa;
    const std::string pdf = (mapa.put / "izvjestaj.pdf").string();
    const Izlaz iz = Pokreni("--decimal , --pdf '" + pdf + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    EXPECT_EQ(Procitaj(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_NE(Ispis("pdfinfo '" + pdf + "'").find("(A4)"), std::string::npos);
    // pdffonts prints two header lines; every line after them is a font that must be of the family
    // in the regex and embedded.
    const auto fontovi = Linije(Ispis("pdffonts '" + pdf + "'"));
    ASSERT_GT(fontovi.size(), 2u);
    for (std::size_t i = 2; i < fontovi.size(); ++i)
        EXPECT_TRUE(std::regex_search(fontovi[i], std::regex("^LiberationSans\\S* .* yes ")))
            << fontovi[i];
    EXPECT_EQ(Linije(Ispis("pdfimages -list '" + pdf + "'")).size(), 2u); // the header only
    const std::string tekst = Ispis("pdftotext -raw '" + pdf + "' -");
    // '5,300 m' uses the comma set by --decimal; 'stranica 1 od ' is the start of the page
    // numbering.
    for (const char* s : {"Proračun Trabion POZ 411", "PRESJEK A-A", "NACRT ARMATURE GREDE",
                          "h/2) = 5,300 m", "stranica 1 od "})
        EXPECT_NE(tekst.find(s), std::string::npos) << s;
}

TEST(TrabionCli, PdfKojiSeNeMozeZapisatiOstavljaStaruDatoteku) {
    const TMapa mapa;
    const auto pdf = mapa.put / "izvjestaj.pdf";
    // The output path is a folder, so the PDF writer must fail.
    std::filesystem::create_directory(pdf); // a folder where the file should go
    const Izlaz iz = Pokreni("--pdf '" + pdf.string() + "'");
    EXPECT_EQ(iz.status, 1);
    EXPECT_EQ(iz.err.rfind("Greška pri izvozu izvještaja u PDF: ", 0), 0u) << iz.err;
    // The folder is still a folder afterwards.
    EXPECT_TRUE(std::filesystem::is_directory(pdf));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mapa.put),
                            std::filesystem::directory_iterator()),
              3); // tmp, rt and the folder: no temporary file left
}

// Each file option reaches its own writer: one run writes every file, each in its format.
TEST(TrabionCli, SveDatotekeUJednomPokretanju) {
    const auto mapa =
        std::filesystem::temp_directory_path() / ("trabion_cli_sve_" + std::to_string(::getpid()));
    std::filesystem::create_directories(mapa);
    struct Datoteka {
        const char* opcija;
        const char* ime;
        std::string pocetak;
    };
    // Each format is told by its first bytes: group code 0 with CRLF for DXF, the ISO 10303-21
    // header for IFC, PK for the ZIP package, header record type 1 as a little-endian 32-bit
    // number for EMF, the PNG signature, an XML declaration for SVG and %PDF- for PDF; the EMF
    // prefix has an explicit length because it contains NUL bytes.
    const std::vector<Datoteka> datoteke = {
        {"--dxf", "a.dxf", "0\r\nSECTION"},
        {"--ifc", "a.ifc", "ISO-10303-21;"},
        {"--docx", "a.docx", "PK"},
        {"--emf-presjek", "p.emf", std::string("\x01\0\0\0", 4)},
        {"--emf-nacrt", "n.emf", std::string("\x01\0\0\0", 4)},
        {"--png-presjek", "p.png", "\x89PNG"},
        {"--png-nacrt", "n.png", "\x89PNG"},
        {"--svg-presjek", "p.svg", "<?xml"},
        {"--svg-nacrt", "n.svg", "<?xml"},
        {"--pdf", "a.pdf", "%PDF-"},
        {"--pdf-presjek", "p.pdf", "%PDF-"},
        {"--pdf-nacrt", "n.pdf", "%PDF-"},
    };
    std::string argumenti;
    for (const Datoteka& d : datoteke)
        argumenti += std::string(d.opcija) + " '" + (mapa / d.ime).string() + "' ";
    // All twelve options in one run, so a mix-up between writers shows as a wrong prefix.
    const Izlaz iz = Pokreni(argumenti);
    EXPECT_EQ(iz.status, 0) << iz.err;
    for (const Datoteka& d : datoteke)
        EXPECT_EQ(Procitaj(mapa / d.ime).substr(0, d.pocetak.size()), d.pocetak) << d.opcija;
    std::filesystem::remove_all(mapa);
}

// A run without pictures does not load Qt: the tool links no Qt library and runs without its
// drawing module, which only the picture options (and the report with its pictures) need.
TEST(TrabionCli, BezQtaKadNemaSlika) {
    const Izlaz elf = Izvrsi(std::string("readelf -d '") + TRABION_CLI + "'");
    ASSERT_EQ(elf.status, 0) << elf.err;
    // The dynamic section lists needed libraries, but none whose name contains Qt.
    EXPECT_NE(elf.out.find("(NEEDED)"), std::string::npos);
    EXPECT_EQ(elf.out.find("Qt"), std::string::npos) << elf.out;

    const auto mapa =
        std::filesystem::temp_directory_path() / ("trabion_cli_sam_" + std::to_string(::getpid()));
    std::filesystem::create_directories(mapa);
    const auto sam = mapa / "trabion-cli";
    // The binary is copied alone into an empty folder, so nothing else lies beside it.
    std::filesystem::copy_file(TRABION_CLI, sam);
    const Izlaz json = Pokreni("--json", "LC_ALL=C", sam.string());
    EXPECT_EQ(json.status, 0) << json.err;
    // Design and JSON still work there; 3 is the default beam's count of bottom bars.
    EXPECT_EQ(nlohmann::json::parse(json.out)["rez"]["nDonja"], 3);
    const Izlaz png =
        Pokreni("--png-presjek '" + (mapa / "p.png").string() + "'", "LC_ALL=C", sam.string());
    // A picture option fails with status 1 and the loading message, and leaves no file.
    EXPECT_EQ(png.status, 1);
    EXPECT_EQ(png.err.rfind("Greška pri spremanju slike presjeka: modul za crtanje se ne može "
                            "učitati: ",
                            0),
              0u)
        << png.err;
    EXPECT_FALSE(std::filesystem::exists(mapa / "p.png"));
    std::filesystem::remove_all(mapa);
}

// The usage text lists every file output of the table, on lines a terminal shows whole.
TEST(TrabionCli, UporabaNavodiSvakiIzlaz) {
    const Izlaz iz = Pokreni("--help");
    ASSERT_EQ(iz.status, 0);
    for (const trabion::IzlaznaOpcija& o : trabion::IzlazneOpcije())
        EXPECT_NE(iz.out.find("[" + std::string(o.ime) + " F]"), std::string::npos) << o.ime;
    EXPECT_NE(iz.out.find(" [--pdf F] "), std::string::npos);
    // 92 characters is the widest line allowed.
    for (const std::string& l : Linije(iz.out))
        EXPECT_LE(l.size(), 92u) << l;
}

// Without a runtime folder of its own, a run that draws neither warns nor leaves one behind in
// the temporary folder.
TEST(TrabionCli, SlikeBezMapeIzvodjenja) {
    const TMapa mapa;
    // env -u removes XDG_RUNTIME_DIR, so the tool runs without a runtime folder, and TMPDIR points
    // at this case's own tmp so leftovers can be seen.
    const std::string okolina =
        "env -u XDG_RUNTIME_DIR TMPDIR='" + (mapa.put / "tmp").string() + "' LC_ALL=C";
    const Izlaz iz = Pokreni("--png-presjek '" + (mapa.put / "p.png").string() + "' --pdf '" +
                                 (mapa.put / "i.pdf").string() + "'",
                             okolina);
    EXPECT_EQ(iz.status, 0);
    EXPECT_EQ(iz.err, "");
    EXPECT_TRUE(std::filesystem::exists(mapa.put / "i.pdf"));
    EXPECT_TRUE(std::filesystem::is_empty(mapa.put / "tmp"));
}

namespace {

// The same loads spelled loosely: a lowercase action, an uppercase kind and a position given as a
// string with a comma; --json must show them in their normal form.
constexpr const char* JsonTereta =
    R"([{"djelovanje": "g", "vrsta": "SILA", "iznos": 50, "a": "2,0"},
        {"djelovanje": "Q", "vrsta": "dio", "iznos": 10, "a": 1.0, "b": 4}])";

} // namespace

// The same two loads through every input give the same design, and --json shows them as read.
TEST(TrabionCli, TeretiIzSvakogUlaza) {
    // Command-line loads mix separators and letter case too: 2.0 with a point, 1,0 with a comma, q
    // and Dio.
    const Izlaz teret = Pokreni("--json Lsv=6 --teret 'G sila 50 2.0' --teret 'q Dio 10 1,0 4'");
    ASSERT_EQ(teret.status, 0) << teret.err;
    const auto j = nlohmann::json::parse(teret.out);
    EXPECT_EQ(j["ulaz"]["tereti"], nlohmann::json::parse(R"([
        {"djelovanje": "G", "vrsta": "sila", "iznos": 50.0, "a": 2.0},
        {"djelovanje": "Q", "vrsta": "dio", "iznos": 10.0, "a": 1.0, "b": 4.0}])"));
    // every load stands on the effective span: the reactions carry them all
    const auto& r = j["rez"];
    const double Leff = r["Leff"], gUk = r["gUk"];
    // The partial load of 10 from 1 m to 4 m adds 10·3 = 30 kN and the force 50 kN, next to the 10
    // kN/m of q over Leff, so the reactions carry 1.35·(gUk·Leff + 50) + 1.5·(10·Leff + 30).
    EXPECT_NEAR(double(r["RA"]) + double(r["RB"]),
                1.35 * (gUk * Leff + 50) + 1.5 * (10 * Leff + 30), 1e-9);
    // Both loads lie nearer support A, the force at 2 m of a 6 m span and the load between 1 m and
    // 4 m, so RA exceeds RB and the largest moment sits left of midspan.
    EXPECT_GT(double(r["RA"]), double(r["RB"]));
    EXPECT_LT(double(r["xMEd"]), 3.0);

    const PrivremenaDatoteka json("tereti.json",
                                  std::string(R"({"Lsv": 6, "tereti": )") + JsonTereta + "}");
    const PrivremenaDatoteka projekt(
        "tereti.trabion", std::string(R"({"format": "trabion-projekt", "verzija": 2, "pozicije": [)"
                                      R"({"Oznaka": "POZ 411", "Lsv": 6.0, "tereti": )") +
                              R"([{"djelovanje": "G", "vrsta": "sila", "iznos": 50, "a": 2},
                                  {"djelovanje": "Q", "vrsta": "dio", "iznos": 10, "a": 1,
                                   "b": 4}]}]})");
    const PrivremenaDatoteka csv("tereti.csv",
                                 "Oznaka;Lsv;tereti\nPOZ 411;6;G sila 50 2,0|Q dio 10 1 4\n");
    // A JSON field file, a project through --ulaz and through --projekt, a CSV row with its loads
    // separated by '|', and --teret over a file must all print the same JSON as the command-line
    // loads.
    for (const std::string& argumenti :
         {"--json --ulaz " + json.Argument(), "--json --ulaz " + projekt.Argument(),
          "--json --projekt " + projekt.Argument(), "--json --ulaz-csv " + csv.Argument(),
          // --teret replaces the loads of the file
          "--json --ulaz " + json.Argument() + " --teret 'G sila 50 2' --teret 'Q dio 10 1 4'"}) {
        const Izlaz iz = Pokreni(argumenti);
        EXPECT_EQ(iz.status, 0) << argumenti << ": " << iz.err;
        EXPECT_EQ(iz.out, teret.out) << argumenti;
    }
    // One --teret drops both of the file's loads.
    const Izlaz zamijenjeni = Pokreni("--json --ulaz " + json.Argument() + " --teret 'Q sila 5 1'");
    EXPECT_EQ(nlohmann::json::parse(zamijenjeni.out)["ulaz"]["tereti"].size(), 1u);

    // the summary lists them
    const auto l = Linije(Pokreni("--decimal , Lsv=6 --teret 'G sila 50 2.0'").out);
    // With --decimal , the summary lists each load with comma numbers.
    EXPECT_NE(std::find(l.begin(), l.end(), "Opterećenje 1: G sila 50,00 kN, a = 2,000 m"),
              l.end());
}

// A bad load through every input: its message, naming the load, and status 2.
TEST(TrabionCli, NeispravniTereti) {
    const std::string sila = R"({"djelovanje": "G", "vrsta": "sila", "iznos": 5, "a": 1)";
    const auto json = [](const std::string& tereti) { return R"({"tereti": )" + tereti + "}"; };
    const PrivremenaDatoteka dvaput("dvaput.json", json("[" + sila + ", \"a\": 2}]"));
    const PrivremenaDatoteka nepoznat("nepoznat.json",
                                      json("[" + sila + "}, " + sila + ", \"c\": 1}]"));
    const PrivremenaDatoteka tip("tip.json", json(R"([{"djelovanje": "G", "vrsta": "sila",
                                              "iznos": [5], "a": 1}])"));
    // b given for a force is refused in a file as on the command line.
    const PrivremenaDatoteka bZaSilu("bsila.json", json("[" + sila + ", \"b\": 2}]"));
    // A single load object instead of an array is an invalid field value.
    const PrivremenaDatoteka nijeNiz("niz.json", json(sila + "}"));
    const PrivremenaDatoteka projekt(
        "tereti.trabion",
        R"({"format": "trabion-projekt", "verzija": 2, "pozicije": [{"Oznaka": "A",
            "tereti": [{"djelovanje": "G", "vrsta": "sila", "iznos": "5", "a": 1}]}]})");
    const PrivremenaDatoteka projektB(
        "b.trabion", R"({"format": "trabion-projekt", "verzija": 2, "pozicije": [{"Oznaka": "A",
            "tereti": [{"djelovanje": "G", "vrsta": "dio", "iznos": 5, "a": 1}]}]})");
    // This CSV separates columns with commas where the other used semicolons; its second load
    // lacks a, and the message names the data line as row 2.
    const PrivremenaDatoteka csv("tereti.csv", "Oznaka,tereti\nA,G sila 5 1|G sila 5\n");
    const std::string oblik =
        "Opterećenje 2: \"G sila 5\" nije opterećenje: zadajte djelovanje (G "
        "ili Q), vrstu (sila ili dio), iznos, a i za opterećenje na dijelu b, "
        "npr. \"G sila 50 2,0\".\n";
    struct Slucaj {
        std::string argumenti;
        std::string poruka;
    };
    // The same missing b is reported without a position under --ulaz and with 'Pozicija 1 (A): '
    // under --projekt, while a wrong type names the position either way.
    for (const Slucaj& s : std::initializer_list<Slucaj>{
             {"--teret 'G sila 5 1' --teret 'G sila 5'", oblik},
             {"--teret 'G sila 5 1' --teret 'X sila 5 1'",
              "Opterećenje 2: djelovanje mora biti G ili Q.\n"},
             {"--teret 'G točka 5 1'", "Opterećenje 1: vrsta mora biti sila ili dio.\n"},
             {"--teret 'G sila 5kN 1'", "Opterećenje 1: Neispravan broj: \"5kN\" (iznos)\n"},
             {"--teret 'G sila 0 1'",
              "Opterećenje 1: iznos mora biti veći od 0 i najviše 100 000.\n"},
             {"--teret 'G sila 5 1 2'", "Opterećenje 1: za silu se ne zadaje kraj b.\n"},
             {"--teret 'Q dio 5 1'",
              "Opterećenje 1: zadajte kraj b opterećenja na dijelu raspona.\n"},
             {"Lsv=4 --teret 'Q dio 5 1 4,5'",
              "Opterećenje 1: kraj b mora biti veći od a i najviše svijetli raspon Lsv.\n"},
             {"Lsv=4 --teret 'Q sila 5 4.01'",
              "Opterećenje 1: položaj a mora biti između 0 i svijetlog raspona Lsv.\n"},
             // the loads' rules come after the others
             {"h=10 --teret 'G sila 0 1'",
              "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm.\n"},
             {"--teret", "Opcija --teret traži vrijednost.\n"},
             {"--ulaz " + dvaput.Argument(), "Opterećenje 1: polje a je navedeno dvaput.\n"},
             {"--ulaz " + nepoznat.Argument(), "Opterećenje 2: nepoznato polje \"c\".\n"},
             {"--ulaz " + tip.Argument(), "Opterećenje 1: polje iznos mora biti broj.\n"},
             {"--ulaz " + bZaSilu.Argument(), "Opterećenje 1: za silu se ne zadaje kraj b.\n"},
             {"--ulaz " + nijeNiz.Argument(),
              "Neispravna vrijednost polja tereti u datoteci " + nijeNiz.put.string() + ".\n"},
             {"--ulaz " + projekt.Argument(),
              "Pozicija 1 (A): Opterećenje 1: polje iznos mora biti broj.\n"},
             {"--projekt " + projekt.Argument(),
              "Pozicija 1 (A): Opterećenje 1: polje iznos mora biti broj.\n"},
             {"--ulaz " + projektB.Argument(),
              "Opterećenje 1: zadajte kraj b opterećenja na dijelu raspona.\n"},
             {"--projekt " + projektB.Argument() + " --json",
              "Pozicija 1 (A): Opterećenje 1: zadajte kraj b opterećenja na dijelu raspona.\n"},
             {"--ulaz-csv " + csv.Argument() + " --json", "Red 2 (A): " + oblik},
             {"--projekt " + projektB.Argument() + " --teret 'G sila 5 1'",
              "Uz --projekt i --ulaz-csv ne idu polja, --ulaz, --pozicija ni izlazi jedne grede "
              "(za njih je --izlaz s --formati).\n"},
         }) {
        const Izlaz iz = Pokreni(s.argumenti);
        EXPECT_EQ(iz.status, 2) << s.argumenti;
        EXPECT_EQ(iz.err, s.poruka) << s.argumenti;
        if (s.argumenti.find("--json") == std::string::npos) {
            EXPECT_EQ(iz.out, "") << s.argumenti;
        }
    }
}

TEST(TrabionCli, UporabaNavodiTerete) {
    const Izlaz iz = Pokreni("--help");
    EXPECT_NE(iz.out.find("[--teret \"G|Q sila|dio IZNOS a [b]\" ...]"), std::string::npos)
        << iz.out;
}

// Every designed position's sheet to scale, one page each, numbered N/M among the designed
// positions; the project's name in the title block.
TEST(TrabionCli, NacrtiProjektaUPdf) {
    const PrivremenaDatoteka projekt("nacrti.trabion", R"({
  "format": "trabion-projekt", "verzija": 1, "naziv": "Kat 4",
  "pozicije": [
    {"Oznaka": "POZ 401", "Lsv": 2},
    {"Oznaka": "POZ 402", "h": 10},
    {"Oznaka": "POZ 403", "Lsv": 5},
    {"Oznaka": "POZ 404", "Lsv": 14, "h": 100, "bw": 40}
  ]
})");
    const auto pdf =
        std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_nacrti.pdf");
    // POZ 402 is refused, so the run ends with status 2, yet the PDF is written with a page for
    // each of the other three positions.
    const Izlaz iz = Pokreni("--projekt " + projekt.Argument() + " --papir A4 --pdf-nacrti '" +
                             pdf.string() + "'");
    EXPECT_EQ(iz.status, 2) << iz.err; // POZ 402 is not a valid input
    EXPECT_TRUE(
        std::regex_search(Ispis("pdfinfo '" + pdf.string() + "'"), std::regex("Pages: +3\n")));
    const struct {
        int stranica;
        const char* oznaka;
    } listovi[] = {{1, "POZ 401"}, {2, "POZ 403"}, {3, "POZ 404"}};
    for (const auto& l : listovi) {
        const std::string n = std::to_string(l.stranica);
        const std::string tekst =
            Ispis("pdftotext -raw -f " + n + " -l " + n + " '" + pdf.string() + "' -");
        // The page label counts only the designed positions, so POZ 403 is page 2/3 though it is
        // the project's third position.
        EXPECT_NE(tekst.find(n + "/3"), std::string::npos) << tekst;
        EXPECT_NE(tekst.find(std::string("Armaturni nacrt grede ") + l.oznaka), std::string::npos)
            << tekst;
        EXPECT_NE(tekst.find("Kat 4"), std::string::npos) << tekst;
    }
    std::filesystem::remove(pdf);
}

// The sheet to scale as DXF R12 in paper millimetres: the extents of A3 landscape.
TEST(TrabionCli, DxfUMjerilu) {
    const auto dxf =
        std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_mjerilo.dxf");
    const Izlaz iz = Pokreni("--dxf-mjerilo '" + dxf.string() + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const std::string sadrzaj = Procitaj(dxf);
    // $EXTMAX of 420 × 297 mm is A3 landscape, written as group codes 10 and 20 with CRLF line
    // ends.
    EXPECT_NE(sadrzaj.find("$EXTMAX\r\n10\r\n420.0\r\n20\r\n297.0\r\n"), std::string::npos);
    // ANSI_1250 names the code page of the DXF's texts.
    EXPECT_NE(sadrzaj.find("ANSI_1250"), std::string::npos);
    EXPECT_NE(sadrzaj.find("Armaturni nacrt grede POZ 411"), std::string::npos);
    std::filesystem::remove(dxf);
}
