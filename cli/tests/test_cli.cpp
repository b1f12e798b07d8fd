// trabion-cli as a user and the checks run it: arguments, exit codes, messages, summary, JSON.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Izlaz {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Procitaj(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Arguments are passed single-quoted to the shell.
Izlaz Pokreni(const std::string& argumenti, const std::string& okolina = "LC_ALL=C") {
    const auto err = std::filesystem::temp_directory_path() /
                     ("trabion_cli_err_" + std::to_string(::getpid()) + ".txt");
    const std::string cmd =
        okolina + " '" + TRABION_CLI + "' " + argumenti + " 2>'" + err.string() + "'";
    Izlaz iz;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        iz.out.append(buf, n);
    const int st = ::pclose(p);
    iz.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    iz.err = Procitaj(err);
    std::filesystem::remove(err);
    return iz;
}

std::vector<std::string> Linije(const std::string& s) {
    std::vector<std::string> l;
    std::istringstream in(s);
    for (std::string x; std::getline(in, x);)
        l.push_back(x);
    return l;
}

} // namespace

TEST(TrabionCli, SazetakZadaneGrede) {
    const Izlaz iz = Pokreni("");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const auto l = Linije(iz.out);
    ASSERT_GE(l.size(), 10u);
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
    const std::regex tockaUBroju("[0-9][.][0-9]");
    for (const std::string& x : l)
        EXPECT_FALSE(std::regex_search(x, tockaUBroju)) << x;
}

TEST(TrabionCli, PoljaNaredbeIzDatotekeIPreko) {
    const auto put = std::filesystem::temp_directory_path() / "trabion_cli_ulaz.json";
    std::ofstream(put) << R"({"Presjek": 0, "Lsv": 6, "g": "40", "q": 25.0, "bw": "30,0"})";
    const Izlaz iz = Pokreni("--json --ulaz '" + put.string() + "' q=25");
    std::filesystem::remove(put);
    ASSERT_EQ(iz.status, 0) << iz.err;
    const auto j = nlohmann::json::parse(iz.out);
    EXPECT_EQ(j["ulaz"]["Presjek"], 0);
    EXPECT_EQ(j["ulaz"]["Lsv"], 6.0);
    EXPECT_EQ(j["rez"]["LZona"], 155.0);
    EXPECT_EQ(j["rez"]["nSpona"], 31);
    EXPECT_EQ(j["rez"]["xSpona"].size(), 31u);
    EXPECT_EQ(j["rez"]["Pozicije"].size(), 6u);
    EXPECT_EQ(j["rez"]["Pozicije"][0]["Naziv"], "donja armatura");
    EXPECT_TRUE(j["rez"]["SekIIEff"].contains("x"));
    EXPECT_TRUE(j["rez"]["SekI"].contains("yc"));
    EXPECT_TRUE(j["rez"].contains("GornjaNeStane"));
    EXPECT_EQ(j["ulaz"]["KlasaCementa"], "N");
}

TEST(TrabionCli, NeispravanUlaz) {
    struct Slucaj {
        const char* argumenti;
        const char* poruka;
    };
    for (const Slucaj& s : {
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
             Slucaj{"--nepoznato x", "Nepoznata opcija: --nepoznato\n"},
             Slucaj{"Dubina=3", "Nepoznato polje: Dubina\n"},
         }) {
        const Izlaz iz = Pokreni(s.argumenti);
        EXPECT_EQ(iz.status, 2) << s.argumenti;
        EXPECT_EQ(iz.err, s.poruka) << s.argumenti;
        EXPECT_EQ(iz.out, "") << s.argumenti;
    }
}

TEST(TrabionCli, NajviseDevetstoDevedesetDevetSipki) {
    const Izlaz iz = Pokreni("--json BrojDonjih=999");
    ASSERT_EQ(iz.status, 0) << iz.err;
    EXPECT_EQ(nlohmann::json::parse(iz.out)["rez"]["nDonja"], 999);
}

TEST(TrabionCli, AritmetickaGreska) {
    for (const char* a : {"gamaC=0", "gamaS=0"}) {
        const Izlaz iz = Pokreni(a);
        EXPECT_EQ(iz.status, 1) << a;
        EXPECT_EQ(iz.err.rfind("Greška u proračunu: ", 0), 0u) << iz.err;
        EXPECT_EQ(iz.out, "");
        for (const char* los : {"inf", "nan", "INF", "NAN"})
            EXPECT_EQ(iz.err.find(los), std::string::npos) << iz.err;
    }
}

// The regional separator reaches what the files show to a reader, never their own syntax.
TEST(TrabionCli, DecimalniZnakUDatotekama) {
    const auto put = std::filesystem::temp_directory_path() / "trabion_cli_zarez.ifc";
    const Izlaz iz =
        Pokreni("--decimal , Presjek=0 bw=20 bsup=15 g=60 --ifc '" + put.string() + "'");
    ASSERT_EQ(iz.status, 0) << iz.err;
    const std::string ifc = Procitaj(put);
    std::filesystem::remove(put);
    EXPECT_NE(ifc.find("12,5"), std::string::npos);
    EXPECT_NE(ifc.find("5300.0000"), std::string::npos); // the beam length keeps its point
}

TEST(TrabionCli, DatotekaKojaSeNeMozeZapisati) {
    for (const char* opcija : {"--dxf", "--ifc", "--docx", "--png-presjek", "--pdf"}) {
        const Izlaz iz = Pokreni(std::string(opcija) + " /nepostojeca/mapa/x");
        EXPECT_EQ(iz.status, 1) << opcija;
        EXPECT_NE(iz.err.find("/nepostojeca/mapa/x"), std::string::npos) << iz.err;
    }
}

namespace {

// A shell command's standard output.
std::string Ispis(const std::string& naredba) {
    std::string izlaz;
    FILE* p = ::popen(naredba.c_str(), "r");
    char buf[4096];
    std::size_t n;
    while (p && (n = std::fread(buf, 1, sizeof buf, p)) > 0)
        izlaz.append(buf, n);
    if (p)
        ::pclose(p);
    return izlaz;
}

// One part of a .docx package, read with Python's zipfile.
std::string DioPaketa(const std::filesystem::path& docx, const std::string& ime) {
    return Ispis("/usr/bin/python3 -c 'import sys, zipfile; "
                 "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))' '" +
                 docx.string() + "' '" + ime + "'");
}

struct TMapa {
    std::filesystem::path put =
        std::filesystem::temp_directory_path() / ("trabion_cli_mapa_" + std::to_string(::getpid()));
    TMapa() {
        std::filesystem::remove_all(put);
        std::filesystem::create_directories(put / "tmp");
        // Qt's runtime folder, private as Qt wants it, so Qt makes none in the temporary one
        std::filesystem::create_directories(put / "rt");
        std::filesystem::permissions(put / "rt", std::filesystem::perms::owner_all);
    }
    ~TMapa() { std::filesystem::remove_all(put); }
};

} // namespace

// Parallel runs share the temporary folder; each report embeds its own beam's pictures, and no
// file is left there.
TEST(TrabionCli, IzvjestajiUsporednihPokretanjaImajuSvojeSlike) {
    const TMapa mapa;
    const int n = 8;
    std::string naredba;
    for (int i = 0; i < n; ++i) {
        const std::string p = (mapa.put / std::to_string(i)).string();
        naredba += "TMPDIR='" + (mapa.put / "tmp").string() + "' XDG_RUNTIME_DIR='" +
                   (mapa.put / "rt").string() + "' LC_ALL=C '" + TRABION_CLI +
                   "' bw=" + std::to_string(20 + 5 * i) + " --docx '" + p +
                   ".docx' --emf-presjek '" + p + "_presjek.emf' --emf-nacrt '" + p +
                   "_nacrt.emf' >/dev/null 2>&1 &\n";
    }
    Ispis(naredba + "wait");
    for (int i = 0; i < n; ++i) {
        const auto p = mapa.put / std::to_string(i);
        const std::string presjek = Procitaj(p.string() + "_presjek.emf");
        ASSERT_GT(presjek.size(), 100u) << i;
        EXPECT_EQ(DioPaketa(p.string() + ".docx", "word/media/slika1.emf"), presjek) << i;
        EXPECT_EQ(DioPaketa(p.string() + ".docx", "word/media/slika2.emf"),
                  Procitaj(p.string() + "_nacrt.emf"))
            << i;
    }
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
    const auto fontovi = Linije(Ispis("pdffonts '" + pdf + "'"));
    ASSERT_GT(fontovi.size(), 2u);
    for (std::size_t i = 2; i < fontovi.size(); ++i)
        EXPECT_TRUE(std::regex_search(fontovi[i], std::regex("^LiberationSans\\S* .* yes ")))
            << fontovi[i];
    EXPECT_EQ(Linije(Ispis("pdfimages -list '" + pdf + "'")).size(), 2u); // the header only
    const std::string tekst = Ispis("pdftotext -raw '" + pdf + "' -");
    for (const char* s : {"Proračun Trabion POZ 411", "PRESJEK A-A", "NACRT ARMATURE GREDE",
                          "h/2) = 5,300 m", "stranica 1 od "})
        EXPECT_NE(tekst.find(s), std::string::npos) << s;
}

TEST(TrabionCli, PdfKojiSeNeMozeZapisatiOstavljaStaruDatoteku) {
    const TMapa mapa;
    const auto pdf = mapa.put / "izvjestaj.pdf";
    std::filesystem::create_directory(pdf); // a folder where the file should go
    const Izlaz iz = Pokreni("--pdf '" + pdf.string() + "'");
    EXPECT_EQ(iz.status, 1);
    EXPECT_EQ(iz.err.rfind("Greška pri izvozu izvještaja u PDF: ", 0), 0u) << iz.err;
    EXPECT_TRUE(std::filesystem::is_directory(pdf));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mapa.put),
                            std::filesystem::directory_iterator()),
              3); // tmp, rt and the folder: no temporary file left
}
