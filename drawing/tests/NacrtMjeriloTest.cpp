#include "drawing/NacrtMjerilo.h"

#include "testsupport/Naredba.h"
#include "testsupport/Primjeri.h"
#include "testsupport/PrivremenaMapa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace trabion {
namespace {

namespace fs = std::filesystem;

struct TGreda {
    const char* opis;
    double Lsv; // m
    double h;   // cm
    double bw;  // cm
};

// A short, the default and a long beam.
constexpr TGreda Grede[] = {{"2 m", 2, 30, 30}, {"5 m", 5, 50, 30}, {"14 m", 14, 100, 40}};

test::TProracun Greda(const TGreda& g) {
    test::TProracun p;
    p.U = test::Zadani([&](TUlaz& U) {
        U.Lsv = g.Lsv;
        U.h = g.h;
        U.bw = g.bw;
    });
    p.R = test::Proracunaj(p.U);
    return p;
}

TEST(RasporedListaMjerila, FrameTitleBlockAndOrientation) {
    const test::TProracun p = Greda(Grede[1]);
    const struct {
        TPapir papir;
        int sirina, visina; // 0.1 mm
    } slucajevi[] = {{TPapir::A4, 2100, 2970},
                     {TPapir::A3, 4200, 2970},
                     {TPapir::A2, 5940, 4200},
                     {TPapir::A1, 8410, 5940}};
    for (const auto& s : slucajevi) {
        const TListMjerila L = RasporedListaMjerila(p.U, p.R, MilimetriPapira(s.papir), '.');
        EXPECT_EQ(L.Sirina, s.sirina);
        EXPECT_EQ(L.Visina, s.visina);
        // ISO 5457: 20 mm on the binding side, 10 mm elsewhere; ISO 7200: 180 mm wide
        EXPECT_EQ(L.Okvir.Lijevo, 200);
        EXPECT_EQ(L.Okvir.Gore, 100);
        EXPECT_EQ(L.Okvir.Desno, s.sirina - 100);
        EXPECT_EQ(L.Okvir.Dolje, s.visina - 100);
        EXPECT_EQ(L.Zaglavlje.Desno - L.Zaglavlje.Lijevo, 1800);
        EXPECT_EQ(L.Zaglavlje.Desno, L.Okvir.Desno);
        EXPECT_EQ(L.Zaglavlje.Dolje, L.Okvir.Dolje);
    }
}

// Texts whose capitals stand 2.5, 3.5 and 5 mm high (0.72 em).
TEST(RasporedListaMjerila, TextHeights) {
    EXPECT_EQ(VisinaTekstaLista(2.5), 35);
    EXPECT_EQ(VisinaTekstaLista(3.5), 49);
    EXPECT_EQ(VisinaTekstaLista(5), 69);
    const test::TProracun p = Greda(Grede[1]);
    const TListMjerila L = RasporedListaMjerila(p.U, p.R, MilimetriPapira(TPapir::A3), '.');
    EXPECT_EQ(L.Visine.Kote, 35);
    EXPECT_EQ(L.Visine.Oznake, 49);
    EXPECT_EQ(L.Visine.Naslov, 69);
    EXPECT_EQ(L.Iskaz.th, 35);
}

// The largest standard scale whose elevation fits the frame's width less 2 x 5 mm: 370 mm on
// A3, 160 mm on A4 (portrait). Lgrede = 100 Lsv + 2 bsup (bsup 30).
TEST(RasporedListaMjerila, ElevationScale) {
    const struct {
        double Lsv;
        TPapir papir;
        int mjerilo;
    } slucajevi[] = {
        {5, TPapir::A3, 20},   // 560 cm: 280 mm at 1:20, 560 mm at 1:10
        {14, TPapir::A3, 50},  // 1460 cm: 292 mm at 1:50, 584 mm at 1:25
        {5, TPapir::A4, 50},   // 112 mm at 1:50, 224 mm at 1:25
        {14, TPapir::A4, 100}, // 146 mm at 1:100, 292 mm at 1:50
    };
    for (const auto& s : slucajevi) {
        const test::TProracun p = Greda({"", s.Lsv, 50, 30});
        const TListMjerila L = RasporedListaMjerila(p.U, p.R, MilimetriPapira(s.papir), '.');
        EXPECT_EQ(L.MjeriloPogleda, s.mjerilo) << s.Lsv;
        EXPECT_FALSE(L.Pogled.Prekinuto()) << s.Lsv;
        EXPECT_DOUBLE_EQ(L.Pogled.MjeriloPogleda, 100.0 / s.mjerilo) << s.Lsv;
        EXPECT_EQ(L.Pogled.X(p.R.Lgrede) - L.Pogled.X(0), std::lround(p.R.Lgrede * 100 / s.mjerilo))
            << s.Lsv;
    }
}

// 45 m does not fit 160 mm at 1:100: the two ends fill the width, 6 mm apart, and every place
// of a left end keeps its distance at 1:100.
TEST(RasporedListaMjerila, BreakOfALongBeam) {
    const test::TProracun p = Greda({"45 m", 45, 250, 60});
    const TListMjerila L = RasporedListaMjerila(p.U, p.R, MilimetriPapira(TPapir::A4), '.');
    const TRasporedNacrta& E = L.Pogled;
    ASSERT_TRUE(E.Prekinuto());
    EXPECT_EQ(L.MjeriloPogleda, 100);
    EXPECT_EQ(E.X(0), L.Okvir.Lijevo + 50);
    EXPECT_EQ(E.X(p.R.Lgrede), L.Okvir.Desno - 50);
    EXPECT_NEAR(E.PrekidOd, (1700 - 60) / 2.0, 1e-9); // 1 unit per cm
    EXPECT_NEAR(E.PrekidDo, p.R.Lgrede - E.PrekidOd, 1e-9);
    EXPECT_EQ(E.X(300) - E.X(0), 300);
    EXPECT_EQ(E.X(p.R.Lgrede) - E.X(p.R.Lgrede - 300), 300);
    // the marks stay on the ends
    for (double v : {0.22, 0.36, 0.5, 0.66}) {
        const double x = E.Vidljivo(v * p.R.Lgrede, p.R.Lgrede);
        EXPECT_TRUE(x < E.PrekidOd || x > E.PrekidDo) << v;
    }
}

// The to-scale DXF read by Debian's python3-ezdxf: its stated scales taken from the title block,
// the beam's length and depth and the section's depth measured in millimetres.
constexpr const char* SkriptaDxf = R"(import sys, re, ezdxf
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
assert not auditor.has_errors, [str(e) for e in auditor.errors]
assert doc.header['$DWGCODEPAGE'] == 'ANSI_1250', doc.header['$DWGCODEPAGE']
layers = {l.dxf.name for l in doc.layers if l.dxf.name != 'Defpoints'}
assert layers == {'0', 'BETON', 'ARMATURA', 'KOTE', 'TEKST', 'OZNAKE', 'TABLICA', 'OSLONCI'}
msp = doc.modelspace()
texts = {t.dxf.text: t.dxf.height for t in msp.query('TEXT')}
m = next(re.fullmatch(r'M 1:(\d+) / 1:(\d+)', t) for t in texts if t.startswith('M 1:') and '/' in t)
shapes = []
for e in msp.query('POLYLINE'):
    if e.dxf.layer == 'BETON' and e.is_closed:
        xs = [v.dxf.location.x for v in e.vertices]
        ys = [v.dxf.location.y for v in e.vertices]
        shapes.append((max(xs) - min(xs), max(ys) - min(ys)))
shapes.sort()
print(m.group(1), m.group(2), '%.2f %.2f %.2f' % (shapes[-1][0], shapes[-1][1], shapes[0][1]),
      '%.3f %.3f %.3f' % (texts['PRESJEK A-A'], texts['Poz'], texts['Sadržaj']),
      tuple(doc.header['$EXTMAX'])[:2])
)";

TEST(IzvozDxfMjerila, EzdxfMeasuresTheStatedScales) {
    if (!fs::exists(TRABION_PYTHON3) ||
        std::system(TRABION_PYTHON3 " -c 'import ezdxf' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const trabion::test::TPrivremenaMapa mapa{"trabion_mjerilo_"};
    const fs::path skripta = mapa.put / "mjeri.py";
    std::ofstream(skripta) << SkriptaDxf;
    for (const TGreda& g : Grede) {
        for (TPapir papir : {TPapir::A3, TPapir::A4}) {
            const test::TProracun p = Greda(g);
            const fs::path put = mapa.put / "list.dxf";
            SpremiDxfMjerila(p.U, p.R, ZaglavljeGrede(p.U), papir, put.string(), '.');
            std::istringstream izlaz(test::Izlaz(std::string(TRABION_PYTHON3) + " " +
                                                 skripta.string() + " " + put.string() + " 2>&1"));
            int pogled = 0, presjek = 0;
            double duljina = 0, visina = 0, visinaPresjeka = 0, naslov = 0, tablica = 0,
                   zaglavlje = 0;
            std::string ekstent;
            ASSERT_TRUE(izlaz >> pogled >> presjek >> duljina >> visina >> visinaPresjeka >>
                        naslov >> tablica >> zaglavlje)
                << izlaz.str();
            std::getline(izlaz, ekstent);
            const std::string opis = std::string(g.opis) + (papir == TPapir::A3 ? " A3" : " A4");
            // cm at 1:M are 10 / M mm; every point is rounded to 0.1 mm
            EXPECT_NEAR(duljina, p.R.Lgrede * 10 / pogled, 0.11) << opis;
            EXPECT_NEAR(visina, p.U.h * 10 / pogled, 0.11) << opis;
            EXPECT_NEAR(visinaPresjeka, p.U.h * 10 / presjek, 0.11) << opis;
            EXPECT_NEAR(naslov, 5, 0.05) << opis;
            EXPECT_NEAR(tablica, 2.5, 0.05) << opis;
            EXPECT_NEAR(zaglavlje, 2.5, 0.05) << opis;
            EXPECT_EQ(ekstent, papir == TPapir::A3 ? " (420.0, 297.0)" : " (210.0, 297.0)") << opis;
        }
    }
}

} // namespace
} // namespace trabion
