/*
 * Tests the app's small helpers one at a time: turning a position mark into a file name, writing
 * numbers with a chosen decimal separator, fitting a picture into a box, centring a window on a
 * screen, and the Qt message and save dialogs. Almost every test is table driven: a local array of
 * cases is looped over, and each case's input is streamed into the failure text so a failing row
 * can be found. The dialog tests queue a zero-delay timer before calling the blocking dialog. The
 * lambda then runs inside the dialog's own event loop, inspects the active modal widget and closes
 * it.
 */
#include "app/Datoteke.h"
#include "app/Dijalozi.h"
#include "app/FormatBroja.h"
#include "app/Polozaj.h"
#include "app/SlikaStranice.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace trabion {
namespace {

// Leading and trailing whitespace is dropped before replacing. Each replaced character becomes one
// underscore, so ": " gives two. Non-ASCII letters, dots and brackets survive, and a mark that is
// blank after trimming falls back to "greda".
TEST(ImeZaDatoteku, ReplacesTheTenCharactersAndFallsBackToGreda) {
    const struct {
        const char* oznaka;
        const char* ime;
    } slucajevi[] = {
        {"POZ 411", "POZ_411"},
        {"A/B: 1", "A_B__1"},
        {"", "greda"},
        {"   ", "greda"},
        {"\t POZ 7 \r\n", "POZ_7"},
        {"a\"b*c/d:e<f>g?h\\i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"Greda č.1 (šip)", "Greda_č.1_(šip)"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(ImeZaDatoteku(s.oznaka), s.ime) << s.oznaka;
}

// 0.1 + 0.2 and 1/3 show the text is cut to 15 significant digits, so binary rounding noise never
// reaches the field. 1234567 shows a seven-digit whole number stays without exponent or fraction.
TEST(FormatBroja, GeneralFormatWithTheGivenSeparator) {
    const struct {
        double broj;
        char separator;
        const char* tekst;
    } slucajevi[] = {
        {0.3, '.', "0.3"},         {0.3, ',', "0,3"},
        {1.15, ',', "1,15"},       {300, ',', "300"},
        {1234567, '.', "1234567"}, {0.1 + 0.2, '.', "0.3"},
        {-2.5, ',', "-2,5"},       {1.0 / 3, '.', "0.333333333333333"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(BrojZaPolje(s.broj, s.separator), QString::fromUtf8(s.tekst)) << s.tekst;
}

// The separator follows the locale passed in, not the system's; QLocale::c() covers the neutral
// dot case.
TEST(FormatBroja, SeparatorOfTheLocale) {
    EXPECT_EQ(DecimalniZnak(QLocale(QLocale::Croatian, QLocale::Croatia)), ',');
    EXPECT_EQ(DecimalniZnak(QLocale(QLocale::German, QLocale::Germany)), ',');
    EXPECT_EQ(DecimalniZnak(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
    EXPECT_EQ(DecimalniZnak(QLocale::c()), '.');
}

// The expected rectangles keep a margin of 10 on each side. The scale is the smaller of (box width
// - 20) / w and (box height - 20) / h, and the leftover space is split evenly. For 1570 x 1300 the
// scale is min(1550 / 760, 1280 / 640) = 2, giving 1520 x 1280 placed at ((1570 - 1520) / 2, 10) =
// (25, 10).
TEST(PravokutnikSlike, FitsWithMarginKeepsAspectAndCentres) {
    const struct {
        int okvirW, okvirH, w, h;
        QRectF cilj;
    } slucajevi[] = {
        {780, 660, 760, 640, {10, 10, 760, 640}},   // scale 1
        {1580, 660, 760, 640, {410, 10, 760, 640}}, // height decides, centred across
        {400, 660, 760, 640, {10, 170, 380, 320}},  // width decides, centred down
        {1570, 1300, 760, 640, {25, 10, 1520, 1280}},
        {781, 700, 760, 640, {10, 29, 761, 641}}, // (680 - 641) / 2 truncated,
        {22, 100, 4, 5, {10, 49, 2, 2}},          // s = 0.5: a height of 2.5 goes to the even 2
    };
    for (const auto& s : slucajevi) {
        const auto cilj = PravokutnikSlike(s.okvirW, s.okvirH, s.w, s.h);
        ASSERT_TRUE(cilj.has_value());
        EXPECT_EQ(*cilj, s.cilj) << s.okvirW << "x" << s.okvirH;
    }
}

// There is no rectangle when the box, less its 20 pixels of margins, has zero or negative room in
// either direction, or when the picture has no width.
TEST(PravokutnikSlike, NothingToDrawWithoutArea) {
    EXPECT_FALSE(PravokutnikSlike(20, 500, 760, 640));
    EXPECT_FALSE(PravokutnikSlike(500, 15, 760, 640));
    EXPECT_FALSE(PravokutnikSlike(500, 500, 0, 640));
}

// The window here is 1200 x 820. On a 1280 x 1024 screen the free space is 80 x 204, halved to
// (40, 102). When the screen is smaller than the window, as with a height of 600, that offset is
// clamped to 0 from the screen's own corner, which may itself be negative.
TEST(PolozajNaSredini, CentredInTheFreeAreaButNeverAboveOrLeftOfIt) {
    const struct {
        QRect zaslon;
        QPoint polozaj;
    } slucajevi[] = {
        {{0, 0, 1280, 1024}, {40, 102}},
        {{0, 0, 1281, 1025}, {40, 102}}, // half a pixel is dropped
        {{1920, 24, 1280, 1000}, {1960, 114}},
        {{0, 0, 1400, 600}, {100, 0}},
        {{-800, 0, 800, 600}, {-800, 0}},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(PolozajNaSredini(s.zaslon, {1200, 820}), s.polozaj)
            << s.zaslon.width() << "x" << s.zaslon.height();
}

// The texts carry markup and entities on purpose: the box must show them exactly as typed, which
// the PlainText check confirms.
TEST(Dijalozi, MessageBoxShowsTheTextAsTypedWithOneOkButton) {
    const struct {
        VrstaPoruke vrsta;
        QString tekst;
        QMessageBox::Icon ikona;
    } slucajevi[] = {
        {VrstaPoruke::Greska, QStringLiteral("Neispravan broj: \"<b>5</b>\" (gama_c)"),
         QMessageBox::Critical},
        {VrstaPoruke::Obavijest, QStringLiteral("Greška pri izvozu u IFC: <i>/tmp/a&lt;b</i>"),
         QMessageBox::Information},
    };
    for (const auto& s : slucajevi) {
        bool vidjeno = false;
        // Queued before Poruka is called, so it runs while the modal box is open; vidjeno shows
        // afterwards that the checks really ran.
        QTimer::singleShot(0, [&] {
            auto* okvir = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(okvir, nullptr);
            vidjeno = true;
            EXPECT_EQ(okvir->windowTitle(), "Naslov");
            EXPECT_EQ(okvir->icon(), s.ikona);
            EXPECT_EQ(okvir->text(), s.tekst);
            EXPECT_EQ(okvir->textFormat(), Qt::PlainText);
            EXPECT_EQ(okvir->standardButtons(), QMessageBox::Ok);
            okvir->accept();
        });
        TQtDijalozi dijalozi;
        dijalozi.Poruka(s.vrsta, "Naslov", s.tekst);
        EXPECT_TRUE(vidjeno);
    }
}

TEST(Dijalozi, SaveDialogProposesTheNameAddsTheExtensionAndAsksBeforeOverwriting) {
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const QString staraMapa = QDir::currentPath();
    // The expected proposed path is built from the temporary folder, so the dialog's start folder
    // has to be that folder.
    QDir::setCurrent(mapa.path()); // no folder is set: the dialog starts in the current one
    const struct {
        const char* upisano; // nullptr: cancelled
        std::optional<QString> odgovor;
    } slucajevi[] = {
        {nullptr, std::nullopt},
        {"izlaz", mapa.filePath("izlaz.dxf")},
        {"crtez.dxf", mapa.filePath("crtez.dxf")},
    };
    for (const auto& s : slucajevi) {
        bool vidjeno = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            vidjeno = true;
            EXPECT_EQ(d->windowTitle(), "Izvoz nacrta armature");
            EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(d->nameFilters(), QStringList{"AutoCAD DXF (*.dxf)"});
            EXPECT_EQ(d->defaultSuffix(), "dxf");
            EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
            // The proposed file name arrives already selected, resolved against the start folder.
            EXPECT_EQ(d->selectedFiles(), QStringList{mapa.filePath("POZ_411_nacrt.dxf")});
            if (!s.upisano) {
                d->reject();
                return;
            }
            // Typing into the dialog's own name field exercises the default suffix: "izlaz" gains
            // ".dxf", while "crtez.dxf" does not get it twice.
            auto* ime = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(ime, nullptr);
            ime->setText(s.upisano);
            // accept is invoked through the meta-object, so the dialog runs its own accept path
            // with its suffix and overwrite handling.
            QMetaObject::invokeMethod(d, "accept");
        });
        TQtDijalozi dijalozi;
        const auto odgovor = dijalozi.Spremi("Izvoz nacrta armature", "AutoCAD DXF (*.dxf)|*.dxf",
                                             "POZ_411_nacrt.dxf", "dxf");
        EXPECT_TRUE(vidjeno);
        EXPECT_EQ(odgovor, s.odgovor);
    }
    QDir::setCurrent(staraMapa);
}

TEST(Dijalozi, FilterForQt) {
    // The "text|pattern" form becomes a Qt name filter. The two cases show that a text already
    // ending in its parenthesised pattern is kept as it is, and otherwise " (pattern)" is
    // appended.
    EXPECT_EQ(FiltarZaQt("AutoCAD DXF (*.dxf)|*.dxf"), "AutoCAD DXF (*.dxf)");
    EXPECT_EQ(FiltarZaQt("IFC model|*.ifc"), "IFC model (*.ifc)");
}

TEST(Dijalozi, DefaultErrorReportAddsAFullStopAfterCharactersBeyondThePoint) {
    EXPECT_EQ(PorukaGreskePrograma("Dijeljenje nulom"), "Dijeljenje nulom.");
    EXPECT_EQ(PorukaGreskePrograma("Greška 7"), "Greška 7.");
    EXPECT_EQ(PorukaGreskePrograma("Gotovo."), "Gotovo.");
    EXPECT_EQ(PorukaGreskePrograma("Što je to?"), "Što je to?."); // '?' comes after '.'
    EXPECT_EQ(PorukaGreskePrograma("Stop!"), "Stop!");            // '!' comes before '.'
    // An empty text stays empty rather than becoming a lone full stop.
    EXPECT_EQ(PorukaGreskePrograma(""), "");
}

} // namespace
} // namespace trabion
