/*
 * Tests how drawings are laid out on a PDF page and the PDFs that SpremiPdf writes.
 * RasporedStranice is checked against hand-computed placements in 0.25 mm units, and TekstMjerila
 * against the ratio text it prints. The PdfNacrta fixture computes the default beam once per test
 * and writes into a folder named after the test, removed afterwards. Each PDF is read back with
 * poppler tools: pdfinfo for page size and count, pdftotext for texts, pdffonts and pdfimages for
 * embedded fonts and images, and pdftocairo's SVG to measure one dimension line against the stated
 * scale.
 */
#include "drawing/qt/PdfNacrta.h"

#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "foundation/CitanjeDatoteke.h"
#include "foundation/ZapisDatoteke.h"
#include "testsupport/Naredba.h"

#include <QPageSize>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

using namespace trabion;
namespace fs = std::filesystem;

namespace {

// The standard output of a shell command (poppler-utils read the PDF back).
constexpr auto Izvrsi = &test::Izlaz;

// Gives a standard Qt paper size in millimetres, the unit RasporedStranice takes; A3 is 297 × 420.
QSizeF Milimetri(QPageSize::PageSizeId id) {
    return QPageSize(id).size(QPageSize::Millimeter);
}

// Hand-computed pages, in units of 0.25 mm: frame 20 mm from the left edge and 10 mm from the
// others, a title block of 95 mm x 7 mm per row, 5 mm between frame, picture and block.
TEST(RasporedStranice, OrientationScaleAndPlace) {
    // okvir is a QRect of x, y, width, height. On A3 (1188 × 1680 units), x 80 with width 1069
    // ends at right() = 1148 = 1188 − 40, and y 40 with height 1601 ends at bottom() = 1640 = 1680
    // − 40.
    const struct {
        const char* opis;
        QPageSize::PageSizeId papir;
        int sirina, visina, redova;
        bool polozeno;
        double mjerilo;
        QRect okvir;
    } slucajevi[] = {
        // A3 portrait: area 1028 x (1640 - 112 - 20 - 60) = 1448; landscape would give 956/1566
        {"list na A3", QPageSize::A3, 1400, 1566, 4, false, 1028.0 / 1400, {80, 40, 1069, 1601}},
        // A2: 1520 / 1400 across, 2144 / 1566 down: would be enlarged, so drawn at 1:1
        {"list na A2", QPageSize::A2, 1400, 1566, 4, false, 1, {80, 40, 1561, 2297}},
        // A4 landscape: 1028 / 760 across, 608 / 640 down; portrait would give 680 / 760
        {"presjek na A4", QPageSize::A4, 760, 640, 4, true, 608.0 / 640, {80, 40, 1069, 761}},
        // a project row makes the block higher and the area lower
        {"presjek na A4 s projektom",
         QPageSize::A4,
         760,
         640,
         5,
         true,
         580.0 / 640,
         {80, 40, 1069, 761}},
    };
    // Each case checks orientation, scale and frame. It also checks that the title block sits in
    // the frame's bottom-right corner, 380 units (95 mm) wide and 28 units (7 mm) high per row.
    for (const auto& s : slucajevi) {
        const TRasporedStranice r =
            RasporedStranice(Milimetri(s.papir), s.sirina, s.visina, s.redova);
        EXPECT_EQ(r.Polozeno, s.polozeno) << s.opis;
        EXPECT_DOUBLE_EQ(r.Mjerilo, s.mjerilo) << s.opis;
        EXPECT_EQ(r.Okvir, s.okvir) << s.opis;
        EXPECT_EQ(r.Zaglavlje.bottomRight(), r.Okvir.bottomRight()) << s.opis;
        EXPECT_EQ(r.Zaglavlje.right() - r.Zaglavlje.left(), 380) << s.opis;
        EXPECT_EQ(r.Zaglavlje.bottom() - r.Zaglavlje.top(), 28 * s.redova) << s.opis;
        EXPECT_DOUBLE_EQ(r.Slika.width(), s.sirina * s.mjerilo) << s.opis;
        EXPECT_DOUBLE_EQ(r.Slika.height(), s.visina * s.mjerilo) << s.opis;
        // centred between the frame's sides and between its top and the block
        EXPECT_DOUBLE_EQ(r.Slika.center().x(), (r.Okvir.left() + r.Okvir.right()) / 2.0) << s.opis;
        EXPECT_DOUBLE_EQ(r.Slika.center().y(), (r.Okvir.top() + r.Zaglavlje.top()) / 2.0) << s.opis;
        // The picture must leave at least 20 units, that is 5 mm, above the title block.
        EXPECT_LE(r.Slika.bottom(), r.Zaglavlje.top() - 20) << s.opis;
    }
}

TEST(TekstMjerila, RatioToTheDxfSize) {
    EXPECT_EQ(TekstMjerila(1028.0 / 1400, ','), "1:1,36 prema DXF-u");
    EXPECT_EQ(TekstMjerila(1028.0 / 1400, '.'), "1:1.36 prema DXF-u");
    EXPECT_EQ(TekstMjerila(1.0, ','), "1:1 prema DXF-u");
    EXPECT_EQ(TekstMjerila(0.5, ','), "1:2 prema DXF-u");
}

// A picture that fits at its DXF size in both orientations is turned the way it is wider.
TEST(RasporedStranice, APictureThatFitsEitherWayFollowsItsShape) {
    // On A2 (1680 × 2376 units) a 760 × 640 picture fits at 1:1 either way round, so only its
    // shape decides the orientation.
    EXPECT_TRUE(RasporedStranice(Milimetri(QPageSize::A2), 760, 640, 4).Polozeno);
    EXPECT_FALSE(RasporedStranice(Milimetri(QPageSize::A2), 640, 760, 4).Polozeno);
}

// SetUp fills the default input, computes the beam and recreates an empty folder. Because `mapa`
// is named after the running test, tests never share files.
class PdfNacrta : public testing::Test {
  protected:
    void SetUp() override {
        ZadaniUlaz(U);
        ProracunGrede(U, R);
        fs::remove_all(mapa);
        fs::create_directories(mapa);
    }
    void TearDown() override { fs::remove_all(mapa); }

    // Writes the elevation with the beam's mark, an empty second field, today's date and ',' as
    // the separator. The empty second field is why no "Projekt" row appears below. Returns the
    // path.
    std::string Pdf(const char* ime, TPapir papir) {
        const fs::path put = mapa / ime;
        SpremiPdf(MetafileNacrta(U, R, ','), {U.Oznaka, "", DanasnjiDatum(), ','}, papir,
                  put.string());
        return put.string();
    }

    TUlaz U;
    TRez R;
    fs::path mapa = fs::temp_directory_path() /
                    ("trabion-pdf-" +
                     std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// Page sizes are in points, and 297 mm is 842 pt. The elevation comes out portrait on each paper,
// while the section on A4 comes out landscape. Every case overwrites nacrt.pdf.
TEST_F(PdfNacrta, OnePageOfTheChosenPaper) {
    const struct {
        TPapir papir;
        const char* velicina;
    } slucajevi[] = {
        {TPapir::A3, "842 x 1191 pts (A3)"},
        {TPapir::A4, "595 x 842 pts (A4)"},
        {TPapir::A2, "1191 x 1684 pts (A2)"},
    };
    for (const auto& s : slucajevi) {
        const std::string info = Izvrsi("pdfinfo '" + Pdf("nacrt.pdf", s.papir) + "'");
        EXPECT_NE(info.find(s.velicina), std::string::npos) << info;
        // The surrounding newlines make this match only a Pages line whose value is exactly 1.
        EXPECT_TRUE(std::regex_search(info, std::regex("\nPages: +1\n"))) << info;
    }
    const fs::path presjek = mapa / "presjek.pdf";
    SpremiPdf(MetafilePresjeka(U, R, ','), {U.Oznaka, "", DanasnjiDatum(), ','}, TPapir::A4,
              presjek.string());
    const std::string info = Izvrsi("pdfinfo '" + presjek.string() + "'");
    EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info; // landscape
}

// Texts stay selectable text in embedded fonts; lines stay vector paths, no raster image.
TEST_F(PdfNacrta, TextIsTextInEmbeddedFontsAndNoImage) {
    const std::string put = Pdf("nacrt.pdf", TPapir::A3);
    const std::string tekst = Izvrsi("pdftotext -layout '" + put + "' -");
    for (const char* s : {"ISKAZ ARMATURE (B500B)", "OBLIK ARMATURE", "PRESJEK A-A", "Pozicija",
                          "POZ 411", "Mjerilo", "1:1,36 prema DXF-u", "Program", "Trabion 0.1"})
        EXPECT_NE(tekst.find(s), std::string::npos) << s << "\n" << tekst;
    // Without a project, no "Projekt" row is printed.
    EXPECT_EQ(tekst.find("Projekt"), std::string::npos);

    const std::string fontovi = Izvrsi("pdffonts '" + put + "'");
    int redova = 0;
    std::istringstream in(fontovi);
    std::string red;
    // `i` counts lines, so the two header lines are skipped and every later line is one font row.
    for (int i = 0; std::getline(in, red); ++i) {
        if (i < 2) // the header and its underline
            continue;
        ++redova;
        EXPECT_NE(red.find(" yes "), std::string::npos) << fontovi; // the "emb" column
    }
    EXPECT_GT(redova, 0) << fontovi;

    const std::string slike = Izvrsi("pdfimages -list '" + put + "'");
    // pdfimages -list prints a two-line header; with exactly two newlines there are no image rows
    // at all.
    EXPECT_EQ(std::count(slike.begin(), slike.end(), '\n'), 2) << slike; // only the header

    // The same section, now with a project row, on A3, where it fits at its DXF size.
    const fs::path uProjektu = mapa / "projekt.pdf";
    SpremiPdf(MetafilePresjeka(U, R, ','),
              {"POZ 12", "Stambena zgrada Ilica 5", "1. 2. 2027.", ','}, TPapir::A3,
              uProjektu.string());
    const std::string projekt = Izvrsi("pdftotext -layout '" + uProjektu.string() + "' -");
    for (const char* s :
         {"Projekt", "Stambena zgrada Ilica 5", "POZ 12", "1. 2. 2027.", "1:1 prema DXF-u"})
        EXPECT_NE(projekt.find(s), std::string::npos) << s << "\n" << projekt;
}

// The elevation's overall dimension line, X(0) to X(Lgrede) at YKoteUkupno, read back from
// the page: its DXF length times the scale the title block states.
TEST_F(PdfNacrta, AKnownLineMeasuresItsDxfLengthTimesTheStatedScale) {
    const std::string put = Pdf("nacrt.pdf", TPapir::A3);
    const std::string tekst = Izvrsi("pdftotext '" + put + "' -");
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("1:(\\d+),(\\d+) prema"))
                                          .match(QString::fromStdString(tekst));
    ASSERT_TRUE(m.hasMatch()) << tekst;
    const double omjer = (m.captured(1) + "." + m.captured(2)).toDouble();

    const TRasporedNacrta L = RasporedNacrta(U, R);
    // The line's length in drawing units, converted to mm by MjeriloDxf.
    const double dxfMm = (L.X(R.Lgrede) - L.X(0)) * MjeriloDxf;
    // Page mm is the DXF length divided by the ratio, then × 72 / 25.4 gives points. For example,
    // 400 mm at 1.36 gives 294.1 mm, about 833.7 pt.
    const double ocekivanoPt = dxfMm / omjer / 25.4 * 72;

    // pdftocairo writes every stroke as an SVG path in points, with its own transform.
    const std::string svg = Izvrsi("pdftocairo -svg '" + put + "' -");
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    // Only paths made of one straight segment are measured.
    const QRegularExpression crta(
        QStringLiteral("^M ([-\\d.]+) ([-\\d.]+) L ([-\\d.]+) ([-\\d.]+) ?$"));
    const QRegularExpression matrica(QStringLiteral("matrix\\(([^)]*)\\)"));
    std::vector<double> vodoravne; // lengths of horizontal lines, pt
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"path")
            continue;
        const auto d = crta.match(xml.attributes().value("d").toString());
        if (!d.hasMatch())
            continue;
        // This starts as the identity. Only the matrix's first four entries act on the segment's
        // difference vector, so the translation drops out.
        double a = 1, b = 0, c = 0, e = 1;
        if (const auto t = matrica.match(xml.attributes().value("transform").toString());
            t.hasMatch()) {
            const QStringList v = t.captured(1).split(QRegularExpression("[ ,]+"));
            a = v[0].toDouble(), b = v[1].toDouble(), c = v[2].toDouble(), e = v[3].toDouble();
        }
        const double dx = d.captured(3).toDouble() - d.captured(1).toDouble();
        const double dy = d.captured(4).toDouble() - d.captured(2).toDouble();
        const double x = a * dx + c * dy;
        const double y = b * dx + e * dy;
        // A segment counts as horizontal if it is within 1e-3 pt of level after the transform and
        // longer than 1 pt.
        if (std::abs(y) < 1e-3 && std::abs(x) > 1)
            vodoravne.push_back(std::abs(x));
    }
    ASSERT_FALSE(vodoravne.empty()) << svg.substr(0, 2000);
    // Many horizontal lines are drawn, so the one closest to the expected length is taken.
    const double najbliza =
        *std::min_element(vodoravne.begin(), vodoravne.end(), [&](double p, double q) {
            return std::abs(p - ocekivanoPt) < std::abs(q - ocekivanoPt);
        });
    // the stated ratio has two decimals
    EXPECT_NEAR(najbliza, ocekivanoPt, ocekivanoPt * 0.005 / omjer);
}

// A stale file holding "stari" is replaced by a complete PDF. Writing into a missing folder throws
// GreskaDatoteke naming the path and creates nothing there.
TEST_F(PdfNacrta, WrittenWholeOrNotAtAll) {
    const fs::path put = mapa / "nacrt.pdf";
    { std::ofstream(put) << "stari"; }
    SpremiPdf(MetafileNacrta(U, R, ','), {U.Oznaka, "", DanasnjiDatum(), ','}, TPapir::A3,
              put.string());
    const std::string pdf = ProcitajDatoteku(put);
    // rfind with position 0 succeeds only if the content starts with "%PDF-".
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);

    const fs::path los = mapa / "nema" / "nacrt.pdf";
    try {
        SpremiPdf(MetafileNacrta(U, R, ','), {U.Oznaka, "", DanasnjiDatum(), ','}, TPapir::A3,
                  los.string());
        ADD_FAILURE() << "no error";
    } catch (const GreskaDatoteke& e) {
        EXPECT_NE(std::string(e.what()).find(los.string()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(los));
    // The folder holds only nacrt.pdf, so no temporary file is left behind by either write.
    EXPECT_EQ(std::distance(fs::directory_iterator(mapa), fs::directory_iterator()), 1);
}

} // namespace
