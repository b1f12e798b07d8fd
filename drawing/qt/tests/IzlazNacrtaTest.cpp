/*
 * Writes the default beam's drawings as PNG, SVG, EMF and DXF files and reads them back to check
 * size, contents or record fields. The fixture fills the input with ZadaniUlaz and computes it
 * with ProracunGrede before each test. TMapa gives each test a temporary folder named after the
 * test, emptied when it is made and removed afterwards.
 */
#include "drawing/EmfRisac.h"
#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/qt/CanvasRisac.h"
#include "drawing/qt/Slike.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "markup/Tekst.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace trabion;
namespace fs = std::filesystem;

namespace {

struct TMapa {
    // The folder name comes from the running test's name, so tests do not write into one another's
    // folders.
    fs::path put = fs::temp_directory_path() /
                   ("trabion-izlaz-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    TMapa() {
        fs::remove_all(put);
        fs::create_directories(put);
    }
    ~TMapa() { fs::remove_all(put); }
};

std::vector<uint8_t> Bajtovi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Reads four bytes in the host's byte order. It expects p + 4 to lie within the file, which is not
// checked here.
uint32_t U32(const std::vector<uint8_t>& b, std::size_t p) {
    uint32_t v = 0;
    std::memcpy(&v, b.data() + p, 4);
    return v;
}

class IzlazNacrta : public testing::Test {
  protected:
    void SetUp() override {
        ZadaniUlaz(U);
        ProracunGrede(U, R);
    }
    TUlaz U;
    TRez R;
    TMapa mapa;
};

TEST_F(IzlazNacrta, PngNacrtaImaVelicinuLista) {
    const fs::path put = mapa.put / "nacrt.png";
    SpremiPng(MetafileNacrta(U, R, '.'), put.string());
    const QImage slika(QString::fromStdString(put.string()));
    // The sheet is 1400 pixels wide, and its height must match what RasporedNacrta computes for
    // the same beam.
    EXPECT_EQ(slika.width(), 1400);
    EXPECT_EQ(slika.height(), RasporedNacrta(U, R).VisinaLista);
}

TEST_F(IzlazNacrta, SvgNacrta) {
    const fs::path put = mapa.put / "nacrt.svg";
    SpremiSvg(MetafileNacrta(U, R, '.'), put.string());
    const auto b = Bajtovi(put);
    const std::string s(b.begin(), b.end());
    EXPECT_NE(s.find("<svg"), std::string::npos);
    EXPECT_NE(s.find("ISKAZ ARMATURE (B500B)"), std::string::npos);
}

TEST_F(IzlazNacrta, EmfSlikeSuCijeleDatoteke) {
    for (const auto& [ime, slika] : {std::pair{"presjek.emf", MetafilePresjeka(U, R, '.')},
                                     std::pair{"nacrt.emf", MetafileNacrta(U, R, '.')}}) {
        const fs::path put = mapa.put / ime;
        SpremiEmf(slika, TQtMjerenjeTeksta{}, put.string());
        const auto b = Bajtovi(put);
        ASSERT_GE(b.size(), 108u) << ime;
        // In the EMF header, the first record's type is 1, and the 32-bit field at offset 48 must
        // equal the file's length.
        EXPECT_EQ(U32(b, 0), 1u) << ime;
        EXPECT_EQ(U32(b, 48), b.size()) << ime;
    }
}

// The spacing of EMF text comes from the same Qt metrics as the layout: the advances of a
// text add up to its measured width, in the file's 1/16 units.
TEST_F(IzlazNacrta, RazmaciTekstaIzQtMjerenja) {
    const TQtMjerenjeTeksta mjerenje;
    TSnimajuciRisac d(400, 100);
    d.Tekst(10, 50, "L = 560   (svijetli raspon 500, ležajevi 30)", 0, 18, false, false, 0);
    const auto b = EmfSlike(d.Slika, mjerenje);
    const double sirina =
        mjerenje.Izmjeri(PretvoriTekst("L = 560   (svijetli raspon 500, ležajevi 30)"), 18, false)
            .Sirina;
    // Records are walked from the end of the 108-byte header, each one's size read at p + 4. For
    // ExtTextOutW, the character count is at p + 44 and the offset of its spacing array at p + 72,
    // both counted from the record's start.
    std::size_t p = 108;
    bool nadjen = false;
    while (p + 8 <= b.size()) {
        if (U32(b, p) == static_cast<uint32_t>(TEmr::ExtTextOutW)) {
            const uint32_t n = U32(b, p + 44);
            const uint32_t offDx = U32(b, p + 72);
            int64_t zbroj = 0;
            for (uint32_t i = 0; i < n; ++i)
                zbroj += static_cast<int32_t>(U32(b, p + offDx + 4 * i));
            // The stored spacing is compared with the Qt width after rounding to the nearest file
            // unit.
            EXPECT_EQ(zbroj, std::llround(sirina * PodjelaEmf));
            nadjen = true;
        }
        p += U32(b, p + 4);
    }
    EXPECT_TRUE(nadjen);
}

TEST_F(IzlazNacrta, DxfNacrta) {
    const fs::path put = mapa.put / "nacrt.dxf";
    IzvozDxf(U, R, put.string(), '.');
    const auto b = Bajtovi(put);
    const std::string s(b.begin(), b.end());
    // The DXF must state 350.0 as the x of $EXTMAX and must end with the EOF marker, with CR LF
    // line ends throughout.
    EXPECT_NE(s.find("$EXTMAX\r\n10\r\n350.0\r\n"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 8), "0\r\nEOF\r\n");
}

} // namespace
