/*
 * Exports the sample beam sheet to DXF and checks the file against the drawing it came from. The
 * fixture fills the input and results with the sample, writes the file into a temporary folder
 * with '.' as the decimal separator, and reads it back whole, so each test gets a fresh export.
 * Grupe splits the text into (code, value) pairs, and Entiteti turns the ENTITIES section into one
 * record per entity for the tests to count, order and compare with the metafile calls. One test
 * exports into a missing folder, and one runs an external Python reader on the file.
 */
#include "drawing/Nacrt.h"
#include "foundation/ZapisDatoteke.h"

#include "testsupport/Primjeri.h"
#include "testsupport/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace trabion {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CRLF line ends that Grupe splits on.
std::string Procitaj(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The file as (code, value) groups.
std::vector<std::pair<std::string, std::string>> Grupe(const std::string& sadrzaj) {
    std::vector<std::pair<std::string, std::string>> g;
    std::size_t p = 0;
    // Returns the text up to the next CRLF and moves p past it, so every line, the last one
    // included, must end in CRLF.
    auto linija = [&] {
        const std::size_t k = sadrzaj.find("\r\n", p);
        std::string l = sadrzaj.substr(p, k - p);
        p = k + 2;
        return l;
    };
    // Lines are taken two at a time, code then value: "0\r\nEOF\r\n" gives ("0", "EOF"). Codes are
    // compared below as exact strings, so a padded code such as "  0" would not match.
    while (p < sadrzaj.size()) {
        std::string kod = linija();
        g.emplace_back(kod, linija());
    }
    return g;
}

// Entities of the ENTITIES section: type, layer and colour (VERTEX and SEQEND belong to their
// POLYLINE and are left out).
struct TEntitet {
    std::string Tip, Sloj, Boja, Tekst, X1, X2;
};

// Skips everything before the (2, ENTITIES) group and stops at the first (0, ENDSEC) after it.
// Each 0 group opens a record, and the groups up to the next 0 fill it; a repeated code overwrites
// the earlier one, so the last value wins.
std::vector<TEntitet> Entiteti(const std::string& sadrzaj) {
    const auto g = Grupe(sadrzaj);
    std::vector<TEntitet> e;
    bool uEntitetima = false;
    bool podentitet = false;
    for (std::size_t i = 0; i < g.size(); ++i) {
        const auto& [kod, v] = g[i];
        if (kod == "2" && v == "ENTITIES")
            uEntitetima = true;
        if (!uEntitetima)
            continue;
        if (kod == "0") {
            if (v == "ENDSEC")
                break;
            // Set afresh at every 0 group, so only the groups of a VERTEX or SEQEND are dropped,
            // and the entity after SEQEND is read normally.
            podentitet = v == "VERTEX" || v == "SEQEND";
            if (!podentitet)
                e.push_back({v, "", "", "", "", ""});
        } else if (!podentitet && !e.empty()) {
            if (kod == "8")
                e.back().Sloj = v;
            else if (kod == "62")
                e.back().Boja = v;
            else if (kod == "1")
                e.back().Tekst = v;
            else if (kod == "10")
                e.back().X1 = v;
            else if (kod == "11")
                e.back().X2 = v;
        }
    }
    return e;
}

class IzvozDxfTest : public testing::Test {
  protected:
    // The export must follow the sample and the read must follow the export, since sadrzaj is what
    // most tests inspect.
    void SetUp() override {
        test::PrimjerNacrta(U, R);
        put = mapa.put / "nacrt.dxf";
        IzvozDxf(U, R, put.string(), '.');
        sadrzaj = Procitaj(put);
    }
    TUlaz U;
    TRez R;
    trabion::test::TPrivremenaMapa mapa{"trabion_nacrt_"};
    fs::path put;
    std::string sadrzaj;
};

TEST_F(IzvozDxfTest, ZaglavljeSVelicinomLista) {
    // 1400 units by VisinaLista 1566, at 0.25 mm per unit.
    EXPECT_NE(sadrzaj.find("9\r\n$EXTMAX\r\n10\r\n350.0\r\n20\r\n391.5\r\n30\r\n0.0\r\n"),
              std::string::npos);
    // Eight characters are exactly the closing group "0", "EOF" with its two CRLFs, so nothing may
    // follow it.
    EXPECT_EQ(sadrzaj.substr(sadrzaj.size() - 8), "0\r\nEOF\r\n");
    // Only the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(mapa.put), fs::directory_iterator{}), 1);
}

// The stirrups are the upright lines on ARMATURA (the hooks of the section's stirrup slant).
TEST_F(IzvozDxfTest, JednaLinijaArmaturePoSponi) {
    // Upright means equal start and end x (groups 10 and 11), compared as text, so both must be
    // written with the same formatting.
    int spone = 0;
    for (const TEntitet& e : Entiteti(sadrzaj))
        spone += e.Tip == "LINE" && e.Sloj == "ARMATURA" && e.X1 == e.X2 ? 1 : 0;
    EXPECT_EQ(spone, static_cast<int>(R.xSpona.size()));
}

// The DXF holds the same shapes and texts as the sheet picture, one entity per call.
TEST_F(IzvozDxfTest, IstiSlijedKaoSlika) {
    // Texts with empty content and the background clear produce no DXF entity, so they are left
    // out of the picture's sequence; every other call counts as one shape on its layer.
    std::vector<std::string> izSlike;
    for (const TPoziv& p : MetafileNacrta(U, R, '.').Pozivi) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, poziv::Tekst>) {
                    if (!c.Sadrzaj.empty())
                        izSlike.push_back("TEXT " + p.Stanje.Sloj);
                } else if constexpr (!std::is_same_v<T, poziv::ObrisiPozadinu>) {
                    izSlike.push_back("shape " + p.Stanje.Sloj);
                }
            },
            p.Oblik);
    }
    // Only TEXT is told apart here; LINE, POLYLINE and the rest all count as "shape", so the check
    // covers order, count and layer, not geometry.
    std::vector<std::string> izDxf;
    for (const TEntitet& e : Entiteti(sadrzaj))
        izDxf.push_back((e.Tip == "TEXT" ? "TEXT " : "shape ") + e.Sloj);
    EXPECT_EQ(izDxf, izSlike);
}

TEST_F(IzvozDxfTest, TekstoviNaSvojimSlojevimaIU1250) {
    std::map<std::string, std::string> slojTeksta;
    for (const TEntitet& e : Entiteti(sadrzaj))
        if (e.Tip == "TEXT")
            slojTeksta.emplace(e.Tekst, e.Sloj + " " + e.Boja);
    // The \x escapes are single bytes of an 8-bit code page, not UTF-8. A literal is split after
    // an escape because a following hex digit such as 'a' or 'e' would otherwise join the escape.
    // The metafile's {fi} appears here as %%c and its {x} as x.
    const std::pair<std::string, std::string> ocekivano[] = {
        {"NACRT ARMATURE GREDE  POZ 411", "TEKST 7"},
        {"OBLIK ARMATURE", "TEKST 7"},
        {"L = 650   (svijetli raspon 600, le\x9E"
         "ajevi 25)",
         "KOTE 7"},
        {"%%c8/10", "OZNAKE 1"},
        {"4%%c16   L = 755", "OZNAKE 7"},
        {"plo\xE8"
         "a",
         "BETON 8"},
        {"kuke 2 x 8 (135\xB0)", "TEKST 7"},
        {"PRESJEK A-A", "TEKST 7"},
        {"ISKAZ ARMATURE (B500B)", "TABLICA 7"},
        {"Koli\xE8ina", "TABLICA 7"},
        {"Jedini\xE8na masa [kg/m]", "TABLICA 7"},
        {"U-\x9Aipka", "TABLICA 7"},
        {"0.780 m3", "TABLICA 7"},
        {"Beton i oplata plo\xE8"
         "e obra\xE8unavaju se uz plo\xE8u.",
         "TABLICA 7"},
    };
    for (const auto& [tekst, sloj] : ocekivano) {
        const auto n = slojTeksta.find(tekst);
        ASSERT_NE(n, slojTeksta.end()) << tekst;
        EXPECT_EQ(n->second, sloj) << tekst;
    }
}

// The folder "nema" is never created, so writing must fail. The test needs a GreskaDatoteke whose
// message contains the full path, and reaching FAIL means nothing was thrown.
TEST(IzvozDxf, GreskaImenujeDatoteku) {
    TUlaz U;
    TRez R;
    test::PrimjerNacrta(U, R);
    trabion::test::TPrivremenaMapa mapa{"trabion_nacrt_"};
    const std::string put = (mapa.put / "nema" / "nacrt.dxf").string();
    try {
        IzvozDxf(U, R, put, '.');
        FAIL() << "no error";
    } catch (const GreskaDatoteke& e) {
        EXPECT_NE(std::string(e.what()).find(put), std::string::npos) << e.what();
    }
}

// The sheet read back by an independent reader (Debian's python3-ezdxf), audited.
TEST_F(IzvozDxfTest, EzdxfCitaNacrt) {
    // TRABION_PYTHON3 is a string literal joined with the command at compile time; the test is
    // skipped when that interpreter is missing or cannot import ezdxf.
    if (!fs::exists(TRABION_PYTHON3) ||
        std::system(TRABION_PYTHON3 " -c 'import ezdxf' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const fs::path skripta = mapa.put / "citaj.py";
    // Takes the DXF path and the expected stirrup count as arguments. It fails on any audit error,
    // then checks layer colours, the 350 by 391.5 extent, the stirrup lines, some code-page texts,
    // and that every text insertion x lies within the 350 mm sheet width.
    std::ofstream(skripta) << R"(import sys, ezdxf
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
assert not auditor.has_errors, [str(e) for e in auditor.errors]
doc = ezdxf.readfile(sys.argv[1])
layers = {l.dxf.name: l.dxf.color for l in doc.layers if l.dxf.name != 'Defpoints'}
assert layers == {'0': 7, 'BETON': 7, 'ARMATURA': 5, 'KOTE': 8, 'TEKST': 7, 'OZNAKE': 1,
                  'TABLICA': 7, 'OSLONCI': 8}, layers
assert tuple(doc.header['$EXTMAX'])[:2] == (350.0, 391.5), doc.header['$EXTMAX']
msp = doc.modelspace()
stirrups = [e for e in msp.query('LINE')
            if e.dxf.layer == 'ARMATURA' and e.dxf.start.x == e.dxf.end.x]
assert len(stirrups) == int(sys.argv[2]), len(stirrups)
texts = [t.dxf.text for t in msp.query('TEXT')]
for t in ['L = 650   (svijetli raspon 600, ležajevi 25)', 'Količina', 'U-šipka', 'ploča',
          '%%c8/10', 'kuke 2 x 8 (135°)']:
    assert t in texts, t
xs = [v for e in msp for v in ([e.dxf.insert.x] if e.dxftype() == 'TEXT' else [])]
assert min(xs) >= 0 and max(xs) <= 350, (min(xs), max(xs))
print('ok')
)";
    const fs::path izlaz = mapa.put / "izlaz.txt";
    // Both stdout and stderr go to izlaz, so the message of a failing assertion is shown by the
    // check below.
    const std::string naredba = std::string(TRABION_PYTHON3) + " " + skripta.string() + " " +
                                put.string() + " " + std::to_string(R.xSpona.size()) + " > " +
                                izlaz.string() + " 2>&1";
    EXPECT_EQ(std::system(naredba.c_str()), 0) << Procitaj(izlaz);
    EXPECT_EQ(Procitaj(izlaz), "ok\n");
}

} // namespace
} // namespace trabion
