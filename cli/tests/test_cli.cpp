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
#include <vector>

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

Izlaz Izvrsi(const std::string& naredba) {
    const auto err = std::filesystem::temp_directory_path() /
                     ("trabion_cli_err_" + std::to_string(::getpid()) + ".txt");
    const std::string cmd = naredba + " 2>'" + err.string() + "'";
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

// Arguments are passed single-quoted to the shell.
Izlaz Pokreni(const std::string& argumenti, const std::string& okolina = "LC_ALL=C",
              const std::string& program = TRABION_CLI) {
    return Izvrsi(okolina + " '" + program + "' " + argumenti);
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
    for (const char* opcija : {"--dxf", "--ifc", "--docx", "--png-presjek"}) {
        const Izlaz iz = Pokreni(std::string(opcija) + " /nepostojeca/mapa/x");
        EXPECT_EQ(iz.status, 1) << opcija;
        EXPECT_NE(iz.err.find("/nepostojeca/mapa/x"), std::string::npos) << iz.err;
    }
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
    };
    std::string argumenti;
    for (const Datoteka& d : datoteke)
        argumenti += std::string(d.opcija) + " '" + (mapa / d.ime).string() + "' ";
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
    EXPECT_NE(elf.out.find("(NEEDED)"), std::string::npos);
    EXPECT_EQ(elf.out.find("Qt"), std::string::npos) << elf.out;

    const auto mapa =
        std::filesystem::temp_directory_path() / ("trabion_cli_sam_" + std::to_string(::getpid()));
    std::filesystem::create_directories(mapa);
    const auto sam = mapa / "trabion-cli";
    std::filesystem::copy_file(TRABION_CLI, sam);
    const Izlaz json = Pokreni("--json", "LC_ALL=C", sam.string());
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(json.out)["rez"]["nDonja"], 3);
    const Izlaz png =
        Pokreni("--png-presjek '" + (mapa / "p.png").string() + "'", "LC_ALL=C", sam.string());
    EXPECT_EQ(png.status, 1);
    EXPECT_EQ(png.err.rfind("Greška pri spremanju slike presjeka: modul za crtanje se ne može "
                            "učitati: ",
                            0),
              0u)
        << png.err;
    EXPECT_FALSE(std::filesystem::exists(mapa / "p.png"));
    std::filesystem::remove_all(mapa);
}
