#include "drawing/EmfRisac.h"

#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"

#include "TekstoviSlike.h"
#include "testsupport/Primjeri.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace trabion {
namespace {

// Every UTF-16 unit advances 0.55 of the height; the line is 1.15 of it (roughly Arial's).
class TMjerenjeZaTest : public TMjerenjeTeksta {
  public:
    TMjeraTeksta Izmjeri(const std::u16string& t, int visina, bool) const override {
        return {0.55 * visina * static_cast<double>(t.size()), 1.15 * visina};
    }
    std::vector<double> Pomaci(const std::u16string& t, int visina, bool) const override {
        return std::vector<double>(t.size(), 0.55 * visina);
    }
};

uint32_t U32(const std::vector<uint8_t>& b, std::size_t p) {
    uint32_t v = 0;
    std::memcpy(&v, b.data() + p, 4);
    return v;
}
int32_t I32(const std::vector<uint8_t>& b, std::size_t p) {
    return static_cast<int32_t>(U32(b, p));
}

struct TZapis {
    uint32_t Tip;
    std::size_t Pocetak;
    uint32_t Velicina;
};

// Walks the records; fails the test on a size that is not a positive multiple of 4 or runs
// past the end.
std::vector<TZapis> Zapisi(const std::vector<uint8_t>& b) {
    std::vector<TZapis> z;
    std::size_t p = 0;
    while (p + 8 <= b.size()) {
        const uint32_t velicina = U32(b, p + 4);
        EXPECT_EQ(velicina % 4, 0u) << "record " << z.size();
        EXPECT_GE(velicina, 8u);
        EXPECT_LE(p + velicina, b.size());
        if (velicina < 8 || velicina % 4 != 0 || p + velicina > b.size())
            break;
        z.push_back({U32(b, p), p, velicina});
        p += velicina;
    }
    EXPECT_EQ(p, b.size());
    return z;
}

std::vector<TZapis> Tipa(const std::vector<TZapis>& z, TEmr tip) {
    std::vector<TZapis> v;
    for (const TZapis& r : z)
        if (r.Tip == static_cast<uint32_t>(tip))
            v.push_back(r);
    return v;
}

const TMjerenjeZaTest Mjerenje;

std::vector<uint8_t> Emf(int sirina, int visina, const std::function<void(TEmfRisac&)>& crtaj) {
    TEmfRisac d(sirina, visina, Mjerenje);
    crtaj(d);
    return d.Zavrsi();
}

// Header, record sizes, counts, handles and EOF of a real picture: the sheet of the example.
TEST(Emf, ZaglavljeISlijedZapisa) {
    TUlaz U;
    TRez R;
    test::PrimjerNacrta(U, R);
    const TSnimljenaSlika slika = MetafileNacrta(U, R, '.');
    const std::vector<uint8_t> b = EmfSlike(slika, Mjerenje);
    const std::vector<TZapis> z = Zapisi(b);
    ASSERT_GE(z.size(), 3u);

    EXPECT_EQ(z.front().Tip, 1u);
    EXPECT_EQ(z.front().Velicina, 108u);
    EXPECT_EQ(U32(b, 40), 0x464D4520u); // " EMF"
    EXPECT_EQ(U32(b, 44), 0x00010000u);
    EXPECT_EQ(U32(b, 48), b.size());
    EXPECT_EQ(U32(b, 52), z.size()); // header and EOF included
    EXPECT_EQ(z.back().Tip, static_cast<uint32_t>(TEmr::Eof));
    EXPECT_EQ(z.back().Velicina, 20u);
    EXPECT_EQ(U32(b, z.back().Pocetak + 16), 20u); // SizeLast

    // Bounds in pixels inside the picture (the white background covers all of it); frame in
    // 0.01 mm at 96 dpi, inclusive; the device agrees with its millimetres.
    EXPECT_EQ((std::vector{I32(b, 8), I32(b, 12), I32(b, 16), I32(b, 20)}),
              (std::vector{0, 0, 1399, 1565}));
    EXPECT_EQ((std::vector{I32(b, 24), I32(b, 28), I32(b, 32), I32(b, 36)}),
              (std::vector{0, 0, 37042 - 1, 41434 - 1})); // 1400 and 1566 px * 2540 / 96
    EXPECT_EQ(I32(b, 72) * 254, I32(b, 80) * 960);        // pixels / mm = 96 / 25.4
    EXPECT_EQ(I32(b, 76) * 254, I32(b, 84) * 960);
    EXPECT_EQ(U32(b, 100), U32(b, 80) * 1000u);

    // Handles: highest index + 1; every object made is deleted again before the end.
    std::set<uint32_t> zivi;
    uint32_t najveci = 0;
    for (const TZapis& r : z) {
        const auto tip = static_cast<TEmr>(r.Tip);
        if (tip == TEmr::CreatePen || tip == TEmr::ExtCreatePen ||
            tip == TEmr::CreateBrushIndirect || tip == TEmr::ExtCreateFontIndirectW) {
            const uint32_t i = U32(b, r.Pocetak + 8);
            EXPECT_GT(i, 0u);
            EXPECT_TRUE(zivi.insert(i).second) << "index " << i << " reused while alive";
            najveci = std::max(najveci, i);
        } else if (tip == TEmr::DeleteObject) {
            EXPECT_EQ(zivi.erase(U32(b, r.Pocetak + 8)), 1u);
        } else if (tip == TEmr::SelectObject) {
            const uint32_t i = U32(b, r.Pocetak + 8);
            EXPECT_TRUE((i & 0x80000000u) || zivi.count(i)) << "selecting a dead object " << i;
        }
    }
    EXPECT_TRUE(zivi.empty());
    EXPECT_EQ(U32(b, 56) & 0xFFFF, najveci + 1);
    EXPECT_EQ(U32(b, 56) >> 16, 0u);

    // One text record per non-empty text of the picture.
    std::size_t tekstova = 0;
    for (const auto& t : test::Tekstovi(slika))
        tekstova += t.Sadrzaj.empty() ? 0 : 1;
    EXPECT_EQ(Tipa(z, TEmr::ExtTextOutW).size(), tekstova);
}

TEST(Emf, MapiranjeUFinijeJedinice) {
    const auto b = Emf(760, 640, [](TEmfRisac&) {});
    const auto z = Zapisi(b);
    ASSERT_GE(z.size(), 7u);
    EXPECT_EQ(z[1].Tip, static_cast<uint32_t>(TEmr::SetMapMode));
    EXPECT_EQ(U32(b, z[1].Pocetak + 8), emf::MM_ANISOTROPIC);
    EXPECT_EQ(z[2].Tip, static_cast<uint32_t>(TEmr::SetWindowExtEx));
    EXPECT_EQ((std::pair{I32(b, z[2].Pocetak + 8), I32(b, z[2].Pocetak + 12)}),
              (std::pair{760 * PodjelaEmf, 640 * PodjelaEmf}));
    EXPECT_EQ(z[3].Tip, static_cast<uint32_t>(TEmr::SetViewportExtEx));
    EXPECT_EQ((std::pair{I32(b, z[3].Pocetak + 8), I32(b, z[3].Pocetak + 12)}),
              (std::pair{760, 640}));
    EXPECT_EQ(z[4].Tip, static_cast<uint32_t>(TEmr::SetBkMode));
    EXPECT_EQ(U32(b, z[4].Pocetak + 8), emf::TRANSPARENT);
    // Nothing drawn: empty bounds.
    EXPECT_EQ((std::vector{I32(b, 8), I32(b, 12), I32(b, 16), I32(b, 20)}),
              (std::vector{0, 0, -1, -1}));
}

// A text of odd length: its UTF-16 is padded to 4 bytes, one advance per unit follows, the
// reference point is the anchored top-left corner, and the symbols are real characters.
TEST(Emf, TekstSRazmacimaIPoravnanjem) {
    const auto b = Emf(400, 300, [](TEmfRisac& d) {
        d.Tekst(200, 100, "{fi}12", 1, 20, true, false, RGB(192, 0, 0));
    });
    const auto z = Zapisi(b);
    const auto tekst = Tipa(z, TEmr::ExtTextOutW);
    ASSERT_EQ(tekst.size(), 1u);
    const std::size_t p = tekst[0].Pocetak;
    // 3 units of 11 (0.55 * 20) = 33 wide, 23 high: x = 200 - 33 div 2, y = 100 - 23 div 2.
    EXPECT_EQ(I32(b, p + 36), (200 - 16) * PodjelaEmf);
    EXPECT_EQ(I32(b, p + 40), (100 - 11) * PodjelaEmf);
    EXPECT_EQ(U32(b, p + 44), 3u);
    const uint32_t offString = U32(b, p + 48);
    const uint32_t offDx = U32(b, p + 72);
    EXPECT_EQ(offString, 76u);
    EXPECT_EQ(offDx, 76u + 8u); // 6 bytes of text padded to 8
    EXPECT_EQ(tekst[0].Velicina, 76u + 8u + 12u);
    EXPECT_EQ(b[p + offString], 0xD8); // Ø
    EXPECT_EQ(b[p + offString + 1], 0x00);
    EXPECT_EQ(b[p + offString + 2], '1');
    int32_t zbroj = 0;
    for (int i = 0; i < 3; ++i)
        zbroj += I32(b, p + offDx + 4 * i);
    EXPECT_EQ(zbroj, 33 * PodjelaEmf);

    const auto font = Tipa(z, TEmr::ExtCreateFontIndirectW);
    ASSERT_EQ(font.size(), 1u);
    EXPECT_EQ(font[0].Velicina, 332u);
    const std::size_t f = font[0].Pocetak + 12;
    EXPECT_EQ(I32(b, f), -20 * PodjelaEmf); // em height
    EXPECT_EQ(I32(b, f + 8), 0);            // escapement
    EXPECT_EQ(I32(b, f + 16), 700);         // bold
    EXPECT_EQ(b[f + 26], 4);                // antialiased
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[f + 28]), 1), "A");

    const auto boja = Tipa(z, TEmr::SetTextColor);
    ASSERT_EQ(boja.size(), 1u);
    EXPECT_EQ(U32(b, boja[0].Pocetak + 8), RGB(192, 0, 0));
}

TEST(Emf, OkomitiTekstCentriranNaTocki) {
    const auto b = Emf(
        400, 300, [](TEmfRisac& d) { d.Tekst(100, 150, "60", 0, 20, false, true, RGB(0, 0, 0)); });
    const auto z = Zapisi(b);
    const auto font = Tipa(z, TEmr::ExtCreateFontIndirectW);
    ASSERT_EQ(font.size(), 1u);
    EXPECT_EQ(I32(b, font[0].Pocetak + 12 + 8), 900);  // escapement
    EXPECT_EQ(I32(b, font[0].Pocetak + 12 + 12), 900); // orientation
    const auto tekst = Tipa(z, TEmr::ExtTextOutW);
    ASSERT_EQ(tekst.size(), 1u);
    // 22 wide along the baseline, 23 high: x = 100 - 23 div 2, y = 150 + 22 div 2.
    EXPECT_EQ(I32(b, tekst[0].Pocetak + 36), 89 * PodjelaEmf);
    EXPECT_EQ(I32(b, tekst[0].Pocetak + 40), 161 * PodjelaEmf);
}

TEST(Emf, PrazanTekstSePreskace) {
    const auto b = Emf(100, 100, [](TEmfRisac& d) { d.Tekst(10, 10, "", 0, 20, false, false, 0); });
    const auto z = Zapisi(b);
    EXPECT_TRUE(Tipa(z, TEmr::ExtTextOutW).empty());
    EXPECT_TRUE(Tipa(z, TEmr::ExtCreateFontIndirectW).empty());
}

TEST(Emf, OlovkeIKistovi) {
    const auto b = Emf(400, 300, [](TEmfRisac& d) {
        d.PostaviOlovku(RGB(32, 32, 32), 3, "", false);
        d.Linija(10, 20, 110, 20);
        d.Linija(10, 30, 110, 30); // same pen: no new pen
        d.PostaviOlovku(RGB(80, 80, 80), 1, "", true);
        d.Linija(10, 40, 110, 40);
        d.PostaviIspunu(true, RGB(235, 235, 235));
        d.Pravokutnik(10, 50, 60, 90);
        d.PostaviIspunu(false, RGB(255, 255, 255));
        d.Krug(100, 100, 3);
        d.ZaobljeniPravokutnik(200, 200, 260, 280, 5);
    });
    const auto z = Zapisi(b);
    const auto olovke = Tipa(z, TEmr::CreatePen);
    const auto crtkane = Tipa(z, TEmr::ExtCreatePen);
    ASSERT_EQ(olovke.size(), 1u);
    EXPECT_EQ(U32(b, olovke[0].Pocetak + 12), emf::PS_SOLID);
    EXPECT_EQ(I32(b, olovke[0].Pocetak + 16), 3 * PodjelaEmf);
    EXPECT_EQ(U32(b, olovke[0].Pocetak + 24), RGB(32, 32, 32));
    ASSERT_EQ(crtkane.size(), 1u);
    EXPECT_EQ(U32(b, crtkane[0].Pocetak + 28) & 0xF, emf::PS_DASH);
    EXPECT_EQ(U32(b, crtkane[0].Pocetak + 28) & 0xF0000, emf::PS_GEOMETRIC);
    EXPECT_EQ(U32(b, crtkane[0].Pocetak + 32), 1u * PodjelaEmf);

    // Lines through pixel centres.
    const auto pomak = Tipa(z, TEmr::MoveToEx);
    ASSERT_EQ(pomak.size(), 3u);
    EXPECT_EQ(I32(b, pomak[0].Pocetak + 8), 10 * PodjelaEmf + PodjelaEmf / 2);

    const auto kist = Tipa(z, TEmr::CreateBrushIndirect);
    ASSERT_EQ(kist.size(), 1u);
    EXPECT_EQ(U32(b, kist[0].Pocetak + 12), emf::BS_SOLID);
    EXPECT_EQ(U32(b, kist[0].Pocetak + 16), RGB(235, 235, 235));
    const auto poligon = Tipa(z, TEmr::Polygon);
    ASSERT_EQ(poligon.size(), 1u);
    EXPECT_EQ(U32(b, poligon[0].Pocetak + 24), 4u);
    EXPECT_EQ(poligon[0].Velicina, 28u + 4 * 8);

    // The circle's box runs through the centres of pixels x - r and x + r; it is hollow.
    const auto elipsa = Tipa(z, TEmr::Ellipse);
    ASSERT_EQ(elipsa.size(), 1u);
    const std::size_t e = elipsa[0].Pocetak + 8;
    EXPECT_EQ((std::vector{I32(b, e), I32(b, e + 4), I32(b, e + 8), I32(b, e + 12)}),
              (std::vector{97 * 16 + 8, 97 * 16 + 8, 103 * 16 + 8, 103 * 16 + 8}));
    bool supalj = false;
    for (const TZapis& r : z) {
        if (r.Tip == static_cast<uint32_t>(TEmr::SelectObject) &&
            U32(b, r.Pocetak + 8) == emf::NULL_BRUSH)
            supalj = true;
        if (r.Tip == static_cast<uint32_t>(TEmr::Ellipse)) {
            EXPECT_TRUE(supalj);
        }
    }
    const auto zaobljeni = Tipa(z, TEmr::RoundRect);
    ASSERT_EQ(zaobljeni.size(), 1u);
    EXPECT_EQ(I32(b, zaobljeni[0].Pocetak + 24), 10 * PodjelaEmf); // corner ellipse 2r wide

    // The header bounds cover what was drawn, in pixels.
    EXPECT_EQ((std::vector{I32(b, 8), I32(b, 12), I32(b, 16), I32(b, 20)}),
              (std::vector{8, 18, 261, 281}));
}

TEST(Emf, PozadinaBezObruba) {
    const auto b = Emf(50, 40, [](TEmfRisac& d) { d.ObrisiPozadinu(50, 40); });
    const auto z = Zapisi(b);
    const auto p = Tipa(z, TEmr::Rectangle);
    ASSERT_EQ(p.size(), 1u);
    std::vector<uint32_t> odabrano;
    for (const TZapis& r : z)
        if (r.Tip == static_cast<uint32_t>(TEmr::SelectObject))
            odabrano.push_back(U32(b, r.Pocetak + 8));
    EXPECT_EQ(odabrano, (std::vector<uint32_t>{emf::NULL_PEN, emf::WHITE_BRUSH}));
    EXPECT_EQ(I32(b, p[0].Pocetak + 16), 51 * PodjelaEmf);
    EXPECT_EQ((std::vector{I32(b, 8), I32(b, 12), I32(b, 16), I32(b, 20)}),
              (std::vector{0, 0, 49, 39}));
}

TEST(Emf, SlikaPresjeka) {
    TUlaz U;
    TRez R;
    test::PrimjerNacrta(U, R);
    const auto b = EmfSlike(MetafilePresjeka(U, R, '.'), Mjerenje);
    const auto z = Zapisi(b);
    EXPECT_EQ(U32(b, 48), b.size());
    EXPECT_EQ(U32(b, 52), z.size());
    EXPECT_EQ((std::vector{I32(b, 32), I32(b, 36)}), (std::vector{20108 - 1, 16933 - 1}));
    EXPECT_EQ(Tipa(z, TEmr::RoundRect).size(), 1u); // the stirrup
}

// Both pictures read back by an independent reader (Debian's emf2svg, built on libUEMF, which
// refuses a file with a malformed record).
TEST(Emf, Emf2svgCitaSlike) {
    namespace fs = std::filesystem;
    const fs::path konverter = "/usr/bin/emf2svg-conv";
    if (!fs::exists(konverter))
        GTEST_SKIP() << "emf2svg is not installed";
    const fs::path mapa =
        fs::temp_directory_path() / ("trabion_emf_" + std::to_string(std::random_device{}()));
    fs::create_directories(mapa);
    TUlaz U;
    TRez R;
    test::PrimjerNacrta(U, R);
    const std::pair<const char*, TSnimljenaSlika> slike[] = {
        {"presjek", MetafilePresjeka(U, R, '.')}, {"nacrt", MetafileNacrta(U, R, '.')}};
    for (const auto& [ime, slika] : slike) {
        const fs::path emf = mapa / (std::string(ime) + ".emf");
        const fs::path svg = mapa / (std::string(ime) + ".svg");
        SpremiEmf(slika, Mjerenje, emf.string());
        const std::string naredba =
            konverter.string() + " -i " + emf.string() + " -o " + svg.string() + " 2>/dev/null";
        ASSERT_EQ(std::system(naredba.c_str()), 0) << ime;
        std::ifstream f(svg);
        std::stringstream sadrzaj;
        sadrzaj << f.rdbuf();
        EXPECT_NE(sadrzaj.str().find("PRESJEK A-A"), std::string::npos) << ime;
        EXPECT_NE(sadrzaj.str().find("\xC3\x98"
                                     "16"),
                  std::string::npos)
            << ime; // Ø16
    }
    fs::remove_all(mapa);
}

// The sheet read back by LibreOffice, the strictest of the usual readers (it drops a whole
// file over one malformed record): converted to PDF, its texts come back with their symbols.
TEST(Emf, LibreOfficeCitaNacrt) {
    namespace fs = std::filesystem;
    // A picture file opens in Draw: Writer alone cannot load it.
    if (!fs::exists("/usr/bin/soffice") || !fs::exists("/usr/lib/libreoffice/program/libsdlo.so") ||
        !fs::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "LibreOffice Draw or poppler-utils is not installed";
    const struct TMapa {
        fs::path put = fs::temp_directory_path() /
                       ("trabion_emf_lo_" + std::to_string(std::random_device{}()));
        TMapa() { fs::create_directories(put); }
        ~TMapa() { fs::remove_all(put); }
    } privremena;
    const fs::path& mapa = privremena.put;
    TUlaz U;
    TRez R;
    test::PrimjerNacrta(U, R);
    SpremiEmf(MetafileNacrta(U, R, ','), Mjerenje, (mapa / "nacrt.emf").string());
    // A profile of its own, so that a LibreOffice already running elsewhere does not interfere.
    const std::string naredba =
        "cd " + mapa.string() + " && /usr/bin/soffice -env:UserInstallation=file://" +
        (mapa / "profil").string() + " --headless --convert-to pdf nacrt.emf >/dev/null 2>&1" +
        " && /usr/bin/pdftotext nacrt.pdf nacrt.txt";
    ASSERT_EQ(std::system(naredba.c_str()), 0);
    // The test's even advances make the PDF text split words apart: compare without blanks.
    std::string tekst;
    std::ifstream f(mapa / "nacrt.txt");
    for (char z; f.get(z);)
        if (!std::isspace(static_cast<unsigned char>(z)))
            tekst += z;
    for (const char* t : {"NACRTARMATUREGREDEPOZ411", "OBLIKARMATURE", "PRESJEKA-A",
                          "ISKAZARMATURE(B500B)", "Količina", "Ø16", "0,780m³", "ležajevi25"})
        EXPECT_NE(tekst.find(t), std::string::npos) << t;
}

} // namespace
} // namespace trabion
