/*
 * Tests TDxfRisac, which records each drawing call as DXF group code and value lines in Linije and
 * wraps them in header and tables when the file is built or saved. The expected values show that
 * Risac's writer maps x to x × 0.25 and y to (1000 − y) × 0.25, flipping the y axis. Exact line
 * sequences are checked for lines, wide lines, text, circles, filled discs, rectangles and rounded
 * rectangles, along with ACI colours and the CR LF file framing. Saves are tested in a temporary
 * folder, and a whole file is finally read back by Python's ezdxf when it is installed.
 */
#include "drawing/DxfRisac.h"
#include "foundation/ZapisDatoteke.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace trabion;
namespace fs = std::filesystem;

namespace {

using Linije = std::vector<std::string>;

// Built with 1000 and 0.25; for example, y 200 is written as (1000 − 200) × 0.25 = 200.000.
TDxfRisac Risac() {
    return TDxfRisac(1000, 0.25);
}

// Read in binary mode so that the CR LF line ends stay intact.
std::string Procitaj(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The folder name includes the random seed and the test name; the folder is removed before use and
// on destruction.
struct TPrivremenaMapa {
    fs::path put;
    TPrivremenaMapa() {
        put = fs::temp_directory_path() /
              ("trabion-dxf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(put);
        fs::create_directories(put);
    }
    ~TPrivremenaMapa() { fs::remove_all(put); }
};

} // namespace

// Dark red maps to 1, greys 80 and 128 to 8, and black and near-black 32 to 7. Pure red 255,0,0
// maps to 7, not 1.
TEST(TDxfRisac, AciBoja) {
    EXPECT_EQ(AciBoja(RGB(192, 0, 0)), 1);
    EXPECT_EQ(AciBoja(RGB(80, 80, 80)), 8);
    EXPECT_EQ(AciBoja(RGB(128, 128, 128)), 8);
    EXPECT_EQ(AciBoja(RGB(0, 0, 0)), 7);
    EXPECT_EQ(AciBoja(RGB(32, 32, 32)), 7);
    EXPECT_EQ(AciBoja(RGB(255, 0, 0)), 7);
}

// The start point is written under groups 10/20/30 and the end under 11/21/31, with three decimals
// and z always "0.0". Group 62 holds the pen's ACI colour.
TEST(TDxfRisac, LineOnKote) {
    TDxfRisac d = Risac();
    d.PostaviOlovku(RGB(80, 80, 80), 1, "KOTE", false);
    d.Linija(100, 200, 300, 200);
    EXPECT_EQ(d.Linije,
              (Linije{"0", "LINE", "8", "KOTE", "62", "8", "10", "25.000", "20", "200.000", "30",
                      "0.0", "11", "75.000", "21", "200.000", "31", "0.0"}));
}

// Pen width 4 turns a line into a POLYLINE with start and end width 0.600 (groups 40 and 41).
// Group 66 1 announces the vertices, 70 0 marks it open, and SEQEND closes it.
TEST(TDxfRisac, WideLineIsAPolyline) {
    TDxfRisac d = Risac();
    d.PostaviOlovku(RGB(80, 80, 80), 4, "KOTE", false);
    d.Linija(100, 200, 300, 200);
    EXPECT_EQ(d.Linije,
              (Linije{"0",  "POLYLINE", "8",  "KOTE",  "62", "8",      "66", "1",       "70", "0",
                      "40", "0.600",    "41", "0.600", "10", "0.0",    "20", "0.0",     "30", "0.0",
                      "0",  "VERTEX",   "8",  "KOTE",  "10", "25.000", "20", "200.000", "30", "0.0",
                      "0",  "VERTEX",   "8",  "KOTE",  "10", "75.000", "20", "200.000", "30", "0.0",
                      "0",  "SEQEND"}));
}

// Stepping by 2 visits only the group codes. With width 2, neither a line, a polyline nor a
// rounded rectangle carries 40 or 41, and the plain line stays a LINE.
TEST(TDxfRisac, WidthTwoNeverWritesWidths) {
    TDxfRisac d = Risac();
    d.PostaviOlovku(0, 2, "BETON", false);
    d.Linija(0, 0, 10, 10);
    d.Polilinija({{0, 0}, {1, 1}});
    d.ZaobljeniPravokutnik(0, 0, 10, 10, 2);
    for (std::size_t i = 0; i < d.Linije.size(); i += 2)
        EXPECT_TRUE(d.Linije[i] != "40" && d.Linije[i] != "41") << i;
    EXPECT_EQ(d.Linije[1], "LINE");
}

// The text's own colour, black, gives 62 = 7 instead of the pen's red. Height 18 is written as
// 3.240. Groups 72 0 and 73 2 set the alignment, whose point is repeated under 11/21/31.
TEST(TDxfRisac, TextExample) {
    TDxfRisac d = Risac();
    d.PostaviOlovku(RGB(192, 0, 0), 2, "OZNAKE", false);
    d.Tekst(100, 200, "A", 0, 18, true, false, RGB(0, 0, 0));
    EXPECT_EQ(d.Linije, (Linije{"0",      "TEXT", "8",       "OZNAKE", "62",      "7",  "10",
                                "25.000", "20",   "200.000", "30",     "0.0",     "40", "3.240",
                                "1",      "A",    "7",       "ARIAL",  "72",      "0",  "73",
                                "2",      "11",   "25.000",  "21",     "200.000", "31", "0.0"}));
}

// The angle argument 1 writes rotation 50 = 90.0, and "{fi}" becomes "%%c". Height 20 gives 3.600,
// the same 0.18 per unit as in the previous test.
TEST(TDxfRisac, VerticalRedTextWithSymbols) {
    TDxfRisac d = Risac();
    d.PostaviOlovku(RGB(0, 0, 0), 1, "KOTE", false);
    d.Tekst(100, 200, "{fi}12", 1, 20, false, true, RGB(192, 0, 0));
    EXPECT_EQ(d.Linije,
              (Linije{"0",  "TEXT", "8",  "KOTE",  "62", "1",      "10", "25.000",  "20", "200.000",
                      "30", "0.0",  "40", "3.600", "1",  "%%c12",  "50", "90.0",    "7",  "ARIAL",
                      "72", "1",    "73", "2",     "11", "25.000", "21", "200.000", "31", "0.0"}));
}

// With no layer set, lines go on layer "0" while text goes on "TEKST". An empty text writes
// nothing at all.
TEST(TDxfRisac, EmptyLayerAndEmptyText) {
    TDxfRisac d = Risac();
    d.Linija(0, 0, 1, 1);
    EXPECT_EQ(d.Linije[3], "0");
    d.Linije.clear();
    d.Tekst(0, 0, "x", 0, 10, false, false, 0);
    EXPECT_EQ(d.Linije[3], "TEKST");
    d.Linije.clear();
    d.Tekst(0, 0, "", 0, 10, false, false, 0);
    EXPECT_TRUE(d.Linije.empty());
}

// Value index 15 is the text value after group 1. Croatian letters become single Windows-1250
// bytes, σ, which has no byte there, becomes \U+03C3, and CR LF becomes two spaces so the text
// stays on one line.
TEST(TDxfRisac, TextIsOneLineOfWindows1250) {
    TDxfRisac d = Risac();
    d.Tekst(0, 0, "ležaj {sigma}s\r\nčvor", 0, 10, false, false, 0);
    EXPECT_EQ(d.Linije[15], "le\x9E"
                            "aj \\U+03C3s  \xE8vor");
}

// The DASHED linetype (group 6) is written once, on the POLYLINE header, and on no VERTEX.
TEST(TDxfRisac, DashedPenOnEntitiesNotOnVertices) {
    TDxfRisac d = Risac();
    d.PostaviOlovku(RGB(80, 80, 80), 1, "BETON", true);
    d.Polilinija({{0, 0}, {4, 4}});
    EXPECT_EQ((Linije(d.Linije.begin(), d.Linije.begin() + 8)),
              (Linije{"0", "POLYLINE", "8", "BETON", "6", "DASHED", "62", "8"}));
    int dashed = 0;
    for (const std::string& l : d.Linije)
        dashed += l == "DASHED";
    EXPECT_EQ(dashed, 1);
}

// A filled radius-4 disc becomes a closed polyline whose two vertices, at centre ± 0.5 mm, each
// have bulge 1 (a half circle). The 1.0 width then fills out to 1 mm, that is 4 × 0.25.
TEST(TDxfRisac, FilledDiscIsAWidePolyline) {
    TDxfRisac d = Risac();
    d.PostaviOlovku(RGB(32, 32, 32), 1, "ARMATURA", false);
    d.PostaviIspunu(true, RGB(32, 32, 32));
    d.Krug(100, 200, 4);
    EXPECT_EQ(d.Linije,
              (Linije{"0",  "POLYLINE", "8",  "ARMATURA", "62", "7",      "66", "1",
                      "70", "1",        "40", "1.0000",   "41", "1.0000", "10", "0.0",
                      "20", "0.0",      "30", "0.0",      "0",  "VERTEX", "8",  "ARMATURA",
                      "10", "24.500",   "20", "200.000",  "30", "0.0",    "42", "1.000000",
                      "0",  "VERTEX",   "8",  "ARMATURA", "10", "25.500", "20", "200.000",
                      "30", "0.0",      "42", "1.000000", "0",  "SEQEND"}));
}

// A white fill or no fill gives a plain CIRCLE, with radius 15 × 0.25 = 3.750.
TEST(TDxfRisac, WhiteFilledOrHollowCircleIsACircle) {
    for (bool ispuna : {true, false}) {
        TDxfRisac d = Risac();
        d.PostaviOlovku(RGB(192, 0, 0), 2, "OZNAKE", false);
        d.PostaviIspunu(ispuna, RGB(255, 255, 255));
        d.Krug(100, 200, 15);
        EXPECT_EQ(d.Linije, (Linije{"0", "CIRCLE", "8", "OZNAKE", "62", "1", "10", "25.000", "20",
                                    "200.000", "30", "0.0", "40", "3.750"}));
    }
}

// Pen width 5 still writes no width groups here. The total is a 16-line header, 10 lines for each
// of the 4 vertices and 2 lines for SEQEND.
TEST(TDxfRisac, PolygonIsClosedOutlineWithoutWidth) {
    TDxfRisac d = Risac();
    d.PostaviOlovku(0, 5, "BETON", false);
    d.PostaviIspunu(true, RGB(235, 235, 235));
    d.Pravokutnik(0, 0, 4, 8);
    EXPECT_EQ((Linije(d.Linije.begin(), d.Linije.begin() + 16)),
              (Linije{"0", "POLYLINE", "8", "BETON", "62", "7", "66", "1", "70", "1", "10", "0.0",
                      "20", "0.0", "30", "0.0"}));
    EXPECT_EQ(d.Linije.size(), 16u + 4 * 10 + 2);
    EXPECT_EQ(d.Linije[16 + 10 + 5], "1.000");   // (4, 0) -> x 4 / 4
    EXPECT_EQ(d.Linije[16 + 20 + 7], "248.000"); // (4, 8) -> y (1000 - 8) / 4
}

// Radius 8 becomes 2 mm, and the corners fall at x 0 to 10 and y 230 to 250. Each quarter arc uses
// bulge tan(90° / 4) ≈ 0.414214.
TEST(TDxfRisac, RoundedRectangleVertices) {
    TDxfRisac d = Risac();
    d.PostaviOlovku(RGB(32, 32, 32), 4, "ARMATURA", false);
    d.ZaobljeniPravokutnik(40, 80, 0, 0, 8); // corners given in any order
    Linije vrhovi;
    for (std::size_t i = 0; i + 1 < d.Linije.size(); i += 2)
        if (d.Linije[i] == "10" || d.Linije[i] == "20" || d.Linije[i] == "42")
            vrhovi.push_back(d.Linije[i] + ":" + d.Linije[i + 1]);
    EXPECT_EQ(vrhovi,
              (Linije{"10:0.0",    "20:0.0",     // polyline's own point
                      "10:2.000",  "20:230.000", // 1 xL + R, yB
                      "10:8.000",  "20:230.000", "42:0.414214", "10:10.000", "20:232.000", // 3
                      "10:10.000", "20:248.000", "42:0.414214", "10:8.000",  "20:250.000", // 5
                      "10:2.000",  "20:250.000", "42:0.414214", "10:0.000",  "20:248.000", // 7
                      "10:0.000",  "20:232.000", "42:0.414214"}));
    EXPECT_EQ(d.Linije[11], "0.600"); // width 4 -> 0.6 mm
}

// Page height 1566 gives the EXTMAX y value 1566 × 0.25 = 391.5.
TEST(TDxfRisac, WholeFile) {
    TDxfRisac d(1566, 0.25);
    d.PostaviOlovku(0, 1, "BETON", false);
    d.Linija(0, 0, 10, 10);
    const std::vector<std::string> l = d.LinijeDatoteke();
    EXPECT_EQ((Linije(l.begin(), l.begin() + 6)),
              (Linije{"0", "SECTION", "2", "HEADER", "9", "$ACADVER"}));
    const auto extmax = std::find(l.begin(), l.end(), "$EXTMAX");
    ASSERT_NE(extmax, l.end());
    EXPECT_EQ((Linije(extmax + 1, extmax + 7)),
              (Linije{"10", "350.0", "20", "391.5", "30", "0.0"}));
    EXPECT_EQ((Linije(l.end() - 4, l.end())), (Linije{"0", "ENDSEC", "0", "EOF"}));
    const std::string s = d.Sadrzaj();
    EXPECT_EQ(s.substr(s.size() - 10), "\r\n0\r\nEOF\r\n");
    // The first LF comes straight after the first CR.
    EXPECT_EQ(s.find('\n'), s.find("\r\n") + 1);
    // Every line, the last included, ends in CR LF.
    std::size_t lf = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n') {
            ++lf;
            ASSERT_EQ(s[i - 1], '\r') << i;
        }
    // One LF per line, so the count equals the number of lines in LinijeDatoteke.
    EXPECT_EQ(lf, l.size());
    // The style table's group 4 has an empty value line.
    EXPECT_NE(s.find("3\r\narial.ttf\r\n4\r\n\r\n0\r\nENDTAB\r\n"), std::string::npos);
    // Spremi leaves Linije as they were.
    EXPECT_EQ(d.Linije.size(), 18u);
}

// An older, longer file is fully replaced, "č" is written as a single byte, and the folder still
// holds exactly one entry.
TEST(TDxfRisac, SpremiWritesTheWholeFile) {
    TPrivremenaMapa mapa;
    const fs::path put = mapa.put / "nacrt.dxf";
    {
        std::ofstream stari(put, std::ios::binary);
        stari << "stari sadrzaj koji je dulji od novoga? ne";
    }
    TDxfRisac d = Risac();
    d.Tekst(10, 10, "č", 0, 10, false, false, 0);
    d.Spremi(put.string());
    EXPECT_EQ(Procitaj(put), d.Sadrzaj());
    EXPECT_NE(Procitaj(put).find("1\r\n\xE8\r\n"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(mapa.put), fs::directory_iterator{}), 1);
}

// A missing folder yields a message naming the path and the "no such file or folder" text. A
// directory standing where the target should be is refused with its content left as it was.
TEST(TDxfRisac, SpremiFailureNamesTheFileAndLeavesTheOldOne) {
    TPrivremenaMapa mapa;
    const std::string nepostojeca = (mapa.put / "nema" / "x.dxf").string();
    TDxfRisac d = Risac();
    try {
        d.Spremi(nepostojeca);
        FAIL() << "no error";
    } catch (const GreskaDatoteke& e) {
        const std::string poruka = e.what();
        EXPECT_NE(poruka.find(nepostojeca), std::string::npos) << poruka;
        EXPECT_NE(poruka.find("datoteka ili mapa ne postoji"), std::string::npos) << poruka;
    }
    // A directory in the way of the target: refused, nothing is left behind.
    const fs::path mapaKaoCilj = mapa.put / "cilj.dxf";
    fs::create_directories(mapaKaoCilj / "unutra");
    EXPECT_THROW(d.Spremi(mapaKaoCilj.string()), GreskaDatoteke);
    EXPECT_TRUE(fs::is_directory(mapaKaoCilj / "unutra"));
    EXPECT_EQ(std::distance(fs::directory_iterator(mapa.put), fs::directory_iterator{}), 1);
}

// A whole file read back by an independent reader (Debian's python3-ezdxf).
TEST(TDxfRisac, EzdxfReadsTheFile) {
    // TRABION_PYTHON3 is the interpreter's path; the test is skipped if it is missing or ezdxf
    // cannot be imported.
    if (!fs::exists(TRABION_PYTHON3))
        GTEST_SKIP() << "no python3";
    if (std::system(TRABION_PYTHON3 " -c 'import ezdxf' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    TPrivremenaMapa mapa;
    const fs::path put = mapa.put / "sve.dxf";
    TDxfRisac d(1000, 0.25);
    d.PostaviOlovku(RGB(80, 80, 80), 1, "KOTE", false);
    d.Linija(100, 200, 300, 200);
    d.PostaviOlovku(RGB(32, 32, 32), 4, "ARMATURA", false);
    d.Linija(100, 220, 300, 220);
    d.ZaobljeniPravokutnik(100, 100, 300, 400, 12);
    d.PostaviIspunu(true, RGB(32, 32, 32));
    d.Krug(150, 380, 8);
    d.PostaviOlovku(RGB(192, 0, 0), 2, "OZNAKE", false);
    d.PostaviIspunu(true, RGB(255, 255, 255));
    d.Krug(400, 100, 15);
    d.PostaviIspunu(false, RGB(255, 255, 255));
    // The pen stays dashed for the rectangle below too, so the script expects two DASHED entities.
    d.PostaviOlovku(0, 2, "BETON", true);
    d.Polilinija({{0, 0}, {10, 10}, {20, 0}});
    d.PostaviIspunu(true, RGB(235, 235, 235));
    d.Pravokutnik(50, 50, 90, 90);
    d.PostaviIspunu(false, RGB(255, 255, 255));
    // An empty layer sends the text to "TEKST", which the script asserts.
    d.Sloj = "";
    d.Tekst(100, 200, "{fi}12 {sigma}s čćžšđ", 1, 20, true, true, RGB(192, 0, 0));
    d.Spremi(put.string());

    const fs::path skripta = mapa.put / "citaj.py";
    {
        std::ofstream f(skripta);
        // The script audits the file, then checks the entity order in the order they were drawn,
        // the layer table colours, the text's layer, colour, rotation and decoded content, EXTMAX,
        // the disc's bulges and the dashed entities, and finally prints "ok".
        f << R"(import sys, ezdxf
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
assert not auditor.has_errors, [str(e) for e in auditor.errors]
doc2 = ezdxf.readfile(sys.argv[1])
msp = doc2.modelspace()
kinds = [e.dxftype() for e in msp]
assert kinds == ['LINE', 'POLYLINE', 'POLYLINE', 'POLYLINE', 'CIRCLE', 'POLYLINE', 'POLYLINE', 'TEXT'], kinds
layers = {l.dxf.name: l.dxf.color for l in doc2.layers}
for name, col in [('0', 7), ('BETON', 7), ('ARMATURA', 5), ('KOTE', 8), ('TEKST', 7), ('OZNAKE', 1), ('TABLICA', 7), ('OSLONCI', 8)]:
    assert layers.get(name) == col, (name, layers)
t = msp.query('TEXT')[0]
assert t.dxf.layer == 'TEKST' and t.dxf.color == 1 and t.dxf.rotation == 90.0, t.dxfattribs()
assert t.dxf.text.startswith('%%c12 ') and t.dxf.text.endswith('čćžšđ'), t.dxf.text
from ezdxf.lldxf.encoding import decode_dxf_unicode
assert decode_dxf_unicode(t.dxf.text) == '%%c12 σs čćžšđ', decode_dxf_unicode(t.dxf.text)
assert doc2.header['$EXTMAX'][0] == 350.0
disc = [e for e in msp.query('POLYLINE') if e.dxf.layer == 'ARMATURA' and e.is_closed and len(e.vertices) == 2][0]
assert [v.dxf.bulge for v in disc.vertices] == [1.0, 1.0]
dashed = [e for e in msp if e.dxf.get('linetype') == 'DASHED']
assert len(dashed) == 2 and all(e.dxf.layer == 'BETON' for e in dashed), dashed
print('ok')
)";
    }
    // The script's output goes to izlaz.txt so that it can be shown if the run fails.
    const std::string naredba = std::string(TRABION_PYTHON3) + " " + skripta.string() + " " +
                                put.string() + " > " + (mapa.put / "izlaz.txt").string() + " 2>&1";
    const int rc = std::system(naredba.c_str());
    EXPECT_EQ(rc, 0) << Procitaj(mapa.put / "izlaz.txt");
    EXPECT_EQ(Procitaj(mapa.put / "izlaz.txt"), "ok\n");
}
