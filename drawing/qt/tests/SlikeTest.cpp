/*
 * Tests the Qt side of recorded pictures. TSnimajuciRisac records drawing calls into a
 * TSnimljenaSlika; SlikaUImage paints it into a QImage, while SpremiPng, SpremiSvg and PngSlike
 * write it out. Tests check the logical size, the white background and the fill colour. They also
 * check that PNG files and bytes decode to exactly the painted image with its resolution, and that
 * the SVG keeps text with symbol markers turned into characters. Writing into a missing folder
 * must throw GreskaDatoteke.
 */
#include "drawing/qt/Slike.h"

#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "foundation/CitanjeDatoteke.h"
#include "foundation/ZapisDatoteke.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>

using namespace trabion;
namespace fs = std::filesystem;

namespace {

// A 200 × 100 picture on white holding a grey-filled rectangle inset by 10 and a text with the
// {fi}, {sigma} and {crta} markers plus Croatian letters.
TSnimljenaSlika Primjer() {
    TSnimajuciRisac d(200, 100);
    d.ObrisiPozadinu(200, 100);
    d.PostaviOlovku(RGB(0, 0, 0), 2, "BETON", false);
    d.PostaviIspunu(true, RGB(235, 235, 235));
    d.Pravokutnik(10, 10, 190, 90);
    d.Tekst(100, 50, "{fi}12 {sigma} {crta} čć", 1, 20, false, false, 0);
    return d.Slika;
}

// A per-test temporary folder, cleared first so files from an earlier run cannot satisfy a check.
fs::path Mapa() {
    const fs::path p =
        fs::temp_directory_path() /
        ("trabion-qt-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

} // namespace

TEST(Slike, ImageHasTheLogicalSizeOnWhite) {
    const QImage img = SlikaUImage(Primjer());
    EXPECT_EQ(img.width(), 200);
    EXPECT_EQ(img.height(), 100);
    // (2, 2) lies outside the rectangle, so it is white; (30, 30) lies inside, so it has the fill
    // colour.
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(30, 30), qRgb(235, 235, 235));
}

TEST(Slike, PngAndSvgFiles) {
    const fs::path mapa = Mapa();
    SpremiPng(Primjer(), (mapa / "a.png").string());
    QImage png;
    ASSERT_TRUE(png.load(QString::fromStdString((mapa / "a.png").string()), "PNG"));
    EXPECT_EQ(png.size(), QSize(200, 100));
    const QImage slika = SlikaUImage(Primjer());
    // The loaded PNG is converted to RGB32 so that it compares with the painted image pixel for
    // pixel.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), slika);
    EXPECT_EQ(png.dotsPerMeterX(), slika.dotsPerMeterX());
    SpremiSvg(Primjer(), (mapa / "a.svg").string());
    const std::string svg = ProcitajDatoteku(mapa / "a.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 200 100\""), std::string::npos);
    // Qt writes one <text> per script run.
    for (const char* dio : {">Ø12 <", ">σ – <", ">čć<"})
        EXPECT_NE(svg.find(dio), std::string::npos) << dio << "\n" << svg;
    // A missing parent folder makes SpremiPng throw GreskaDatoteke.
    EXPECT_THROW(SpremiPng(Primjer(), (mapa / "nema" / "a.png").string()), GreskaDatoteke);
    fs::remove_all(mapa);
}

TEST(Slike, SectionPictureOfTheDefaultDesign) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    const fs::path mapa = Mapa();
    SpremiPng(MetafilePresjeka(U, R, ','), (mapa / "presjek.png").string());
    QImage img;
    ASSERT_TRUE(img.load(QString::fromStdString((mapa / "presjek.png").string())));
    // The default design's section is a 760 × 640 picture whose top-left pixel is white.
    EXPECT_EQ(img.size(), QSize(760, 640));
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    SpremiSvg(MetafilePresjeka(U, R, ','), (mapa / "presjek.svg").string());
    EXPECT_NE(ProcitajDatoteku(mapa / "presjek.svg").find("PRESJEK A-A"), std::string::npos);
    fs::remove_all(mapa);
}

// The PNG is packed for speed, not by Qt: decoded again it must give every pixel of the painted
// picture, and its resolution, for both drawings of a real design (many antialiased colours).
TEST(Slike, PngOfEachDrawingDecodesToThePaintedPicture) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    // Both drawings must decode from PngSlike to exactly the image SlikaUImage paints, with RGB32
    // format and equal resolution on both axes.
    for (const TSnimljenaSlika& slika : {MetafilePresjeka(U, R, ','), MetafileNacrta(U, R, ',')}) {
        const QByteArray bajtovi = PngSlike(slika);
        QImage png;
        ASSERT_TRUE(png.loadFromData(bajtovi, "PNG"));
        EXPECT_EQ(png.format(), QImage::Format_RGB32);
        const QImage naslikana = SlikaUImage(slika);
        ASSERT_EQ(png.size(), naslikana.size());
        EXPECT_EQ(png, naslikana);
        EXPECT_EQ(png.dotsPerMeterX(), naslikana.dotsPerMeterX());
        EXPECT_EQ(png.dotsPerMeterY(), naslikana.dotsPerMeterY());
    }
}
