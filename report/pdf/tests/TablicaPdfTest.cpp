// Tables painted from their laid-out cells look, pixel for pixel, as Qt paints the same tables
// with collapsed borders of the same width and shaded cells.
#include "report/Izgled.h"
#include "report/Jedinice.h"
#include "report/Pisaci.h"
#include "report/pdf/PdfWord.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextTable>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Declares qt_defaultDpi from QtGui so the cell margin below can be turned from points into the
// pixels Qt's layout measures in.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT int qt_defaultDpi();
QT_END_NAMESPACE

namespace trabion {
namespace {

// 300 dots per inch over 0.0254 metres per inch gives about 11811 dots per metre.
constexpr int Tocaka = 11811; // dots per metre, 300 dpi
// The width of every image and of the test page, in device pixels.
constexpr int Sirina = 1600;

// Both renderings paint on images of the same 300 dpi resolution, and the fill gives every pixel a
// defined white start, so equal images mean equal painting.
QImage PraznaSlika(int visina) {
    QImage s(Sirina, visina, QImage::Format_RGB32);
    s.setDotsPerMeterX(Tocaka);
    s.setDotsPerMeterY(Tocaka);
    s.fill(Qt::white);
    return s;
}

// Each page painted as the report paints it: its part of the document, clipped a pixel short.
std::vector<QImage> Naslikaj(QTextDocument& doc, const std::vector<TTablicaPdf>* tablice) {
    const QSizeF stranica = doc.pageSize();
    std::vector<QImage> slike;
    for (int j = 0; j < doc.pageCount(); ++j) {
        // The height is cut to whole pixels and two rows are added, so the image is at least as
        // tall as the clipped page even when the page height is fractional.
        QImage& s = slike.emplace_back(PraznaSlika(int(stranica.height()) + 2));
        QPainter p(&s);
        // Page j covers document heights j·h to (j+1)·h; the translation moves that span to the
        // top of the image, and the clip keeps the neighbouring pages out of it.
        const QRectF dio(QPointF(0, j * stranica.height()), stranica);
        p.translate(0, -dio.top());
        p.setClipRect(dio);
        QAbstractTextDocumentLayout::PaintContext kontekst;
        // The one-pixel cut at top and bottom is the same in both passes, so lines at a page foot
        // are clipped alike.
        kontekst.clip = dio.adjusted(0, 1, 0, -1);
        kontekst.palette.setColor(QPalette::Text, Qt::black);
        // Our shading and borders go down before the layout draws the text, so text lies over
        // them; with no tables only Qt's own cell formats paint.
        if (tablice)
            CrtajTablice(p, doc, *tablice, kontekst.clip);
        doc.documentLayout()->draw(&p, kontekst);
    }
    return slike;
}

// The tables as Qt lays them out and paints them with collapsed borders: each cell with its
// borders and shading, and only the padding beside the text.
void QtoviOkviri(const std::vector<TTablicaPdf>& tablice) {
    // A length in points times the default DPI over 72 points per inch gives pixels.
    const double margina = jedinice::TockeIzTwipa(izgled::MarginaCelije) * qt_defaultDpi() / 72.0;
    for (const TTablicaPdf& t : tablice) {
        QTextTableFormat f = t.Tablica->format();
        // The table frame's side margins are cleared before the cells get Qt's borders.
        f.setLeftMargin(0);
        f.setRightMargin(0);
        t.Tablica->setFormat(f);
        for (int i = 0; i < t.Tablica->rows(); ++i)
            for (int j = 0; j < t.Tablica->columns(); ++j) {
                QTextTableCell celija = t.Tablica->cellAt(i, j);
                QTextTableCellFormat cf = celija.format().toTableCellFormat();
                // Top and bottom padding fall back to Qt's default, and the sides get the bare
                // margin: unlike our cells, no half border is added, since Qt's collapsed border
                // takes its own room.
                cf.clearProperty(QTextFormat::TableCellTopPadding);
                cf.clearProperty(QTextFormat::TableCellBottomPadding);
                cf.setLeftPadding(margina);
                cf.setRightPadding(margina);
                cf.setBorder(t.Okvir);
                cf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                // Rows past the end of Sjene, or with an invalid colour, stay unshaded, as
                // CrtajTablice treats them.
                if (size_t(i) < t.Sjene.size() && t.Sjene[size_t(i)].isValid())
                    cf.setBackground(t.Sjene[size_t(i)]);
                celija.setFormat(cf);
            }
    }
}

// Every fourth cell (i % 4 == 3) holds a long text that can wrap; the others a short label, e.g.
// cell 5 of "a" reads "a185", since 5·37 = 185.
std::vector<std::string> Celije(int redaka, int stupaca, const std::string& oznaka) {
    std::vector<std::string> c;
    for (int i = 0; i < redaka * stupaca; ++i)
        c.push_back(i % 4 == 3 ? oznaka + " " + std::to_string(i) + " i jos malo teksta u celiji"
                               : oznaka + std::to_string(i * 37 % 1000));
    return c;
}

struct TSlucaj {
    const char* Naziv;
    double VisinaStranice; // device pixels
    std::function<void(TWordVeza&, TPdfWord&)> Pisi;
};

class TablicaPdf : public ::testing::TestWithParam<TSlucaj> {};

// Our painting must come before QtoviOkviri, which rewrites the formats of the same document's
// cells; the page count is then checked unchanged so both image lists pair page by page.
TEST_P(TablicaPdf, LooksAsQtsCollapsedBorders) {
    QImage uredaj = PraznaSlika(10);
    TPdfWord word(uredaj);
    TWordVeza W = OtvoriWord(word, ',');
    word.VelicinaStranice(QSizeF(Sirina, GetParam().VisinaStranice));
    GetParam().Pisi(W, word);
    word.ScreenUpdating(true);
    ASSERT_EQ(word.Dokumenti().size(), 1u);
    QTextDocument& doc = word.Dokument();
    const int stranica = doc.pageCount();
    const std::vector<QImage> nase = Naslikaj(doc, &word.Tablice());
    QtoviOkviri(word.Tablice());
    ASSERT_EQ(doc.pageCount(), stranica);
    const std::vector<QImage> qtove = Naslikaj(doc, nullptr);
    for (size_t i = 0; i < nase.size(); ++i)
        EXPECT_TRUE(nase[i] == qtove[i]) << "stranica " << i + 1;
}

const auto JednaTablica = [](TWordVeza& W, TPdfWord&) {
    PisiOdlomak(W, "Uvod", false);
    PisiTablicu(W, Celije(4, 3, "a"), 4, 3, 2);
};

INSTANTIATE_TEST_SUITE_P(
    Slucajevi, TablicaPdf,
    ::testing::Values(TSlucaj{"Jedna", 100000, JednaTablica},
                      TSlucaj{
                          "SpojeneCelije", 100000,
                          [](TWordVeza& W, TPdfWord&) {
                              PisiOdlomak(W, "Uvod", false);
                              PisiTablicu(W, Celije(4, 4, "b"), 4, 4, 3, {{2, 1, 3}, {4, 2, 4}});
                          }},
                      TSlucaj{"JednaIspodDruge", 100000,
                              [](TWordVeza& W, TPdfWord&) {
                                  PisiOdlomak(W, "Uvod", false);
                                  PisiTablicu(W, Celije(2, 2, "c"), 2, 2, 2);
                                  PisiTablicu(W, Celije(3, 2, "d"), 3, 2, 2);
                                  PisiOdlomak(W, "Kraj", true);
                              }},
                      TSlucaj{"BezOkvira", 100000,
                              [](TWordVeza& W, TPdfWord& word) {
                                  PisiOdlomak(W, "Uvod", false);
                                  PisiTablicu(W, Celije(3, 3, "e"), 3, 3, 2);
                                  // Covers a table whose borders are turned off after it is
                                  // written.
                                  word.BordersEnable(0, false);
                              }}),
    [](const ::testing::TestParamInfo<TSlucaj>& i) { return std::string(i.param.Naziv); });

} // namespace
} // namespace trabion
