/*
 * Exercises the design and export commands of TUlaznaPloca through its buttons, fields and key
 * presses, with TLazniDijalozi answering every question and recording every message. Calculate is
 * checked by the summary lines and by grabbing each page of Stranice, then counting non-white
 * pixels where the recorded pictures are fitted. The DXF and IFC exports are checked for the
 * question they ask, the file they write and the message they give. Further cases cover names
 * built from the mark, cancelled questions, invalid input, write failures and design failures
 * injected by replacing ProracunajGredu with ProracunSGreskom. The last test compares a comma
 * locale with the C locale.
 */
#include "app/SlikaStranice.h"
#include "app/UlaznaPloca.h"
#include "app/tests/DatotekeTesta.h"
#include "app/tests/KontrolePloce.h"
#include "app/tests/LazniDijalozi.h"
#include "drawing/ShemaOpterecenja.h"
#include "drawing/qt/Slike.h"
#include "engine/Greska.h"
#include "engine/ProracunGrede.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trabion {
namespace {

using test::Procitaj;

// Splits at '\n' only, so an empty memo still gives one empty line. The test below also checks
// that no '\r' is left in any line.
QStringList Redovi(const TUlaznaPloca& w) {
    return w.MemoRezultati->toPlainText().split('\n');
}

// Pixels that are not white inside r.
int Obojeni(const QImage& slika, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += slika.pixelColor(x, y) != Qt::white;
    return n;
}

// The design ending as its arithmetic guard ends it, after the results are written: no valid
// input reaches the guard any more.
void ProracunSGreskom(const TUlaz& U, TRez& R) {
    // Runs the real design first, so R holds complete results when the exception leaves. The
    // window must then decide what to keep.
    ProracunGrede(U, R);
    throw GreskaProracuna("Dijeljenje s nulom.");
}

struct Naredbe : ::testing::Test {
    QTemporaryDir mapa;
    TLazniDijalozi dijalozi;
    TUlaznaPloca w{dijalozi, QLocale::c()};

    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        // A fixed size keeps the grabbed pages alike from run to run. show and processEvents lay
        // the widgets out before any grab.
        w.resize(1200, 820);
        w.show();
        QApplication::processEvents();
    }
    QString Put(const char* ime) const { return mapa.filePath(QString::fromUtf8(ime)); }
    // Switches to page i, lets the switch be processed, and grabs only that page's widget.
    QImage Stranica(int i) {
        w.Stranice->setCurrentIndex(i);
        QApplication::processEvents();
        return w.Stranice->currentWidget()->grab().toImage();
    }
};

TEST_F(Naredbe, BeforeTheFirstRunEveryPictureShowsOnlyThePrompt) {
    // Pages 1 to 3 hold the pictures. Before any run the prompt must sit in the band {20, 20, 200,
    // 20}, which is x 20..219 and y 20..39, while rows 0..18 and every row from 50 down stay
    // white.
    for (int i : {1, 2, 3}) {
        const QImage slika = Stranica(i);
        EXPECT_GT(Obojeni(slika, {20, 20, 200, 20}), 20) << i;
        EXPECT_EQ(Obojeni(slika, {0, 0, slika.width(), 19}), 0) << i;
        EXPECT_EQ(Obojeni(slika, {0, 50, slika.width(), slika.height() - 50}), 0) << i;
    }
}

TEST_F(Naredbe, CalculateFillsSummaryAndEveryPicture) {
    w.BtnProracunaj->click();
    EXPECT_TRUE(dijalozi.Poruke.empty());
    const QStringList r = Redovi(w);
    ASSERT_GT(r.size(), 11);
    // Summary numbers use the C locale of the fixture, hence the points.
    EXPECT_EQ(r[0], QStringLiteral("TRABION POZ 411 – T-presjek, C20/25, B500B"));
    EXPECT_EQ(r[2], "Leff = 5.300 m   beff = 196.0 cm   d = 45.60 cm");
    EXPECT_EQ(r[3], "g = 32.25 kN/m (vl. 2.25)   q = 10.00 kN/m   pEd = 58.54 kN/m");
    EXPECT_EQ(r[4], "MEd = 205.54 kNm   VEd = 155.12 kN   Mk = 148.35   Mqp = 123.77 kNm");
    EXPECT_TRUE(r.contains(QStringLiteral("  POZ 1:  3 Ø22 U-šipka  (As = 11.40 cm²)")));
    for (const QString& redak : r)
        EXPECT_FALSE(redak.contains('\r'));

    ASSERT_TRUE(w.MfPresjek);
    ASSERT_TRUE(w.MfNacrt);
    // 760 x 640 is the section picture's own size. The page test below relies on it.
    EXPECT_EQ(w.MfPresjek->Sirina, 760);
    EXPECT_EQ(w.MfPresjek->Visina, 640);
    // without extra loads the load page shows the uniform loads and the diagrams
    ASSERT_TRUE(w.MfOpterecenje);
    EXPECT_EQ(w.MfOpterecenje->Sirina, SirinaSheme);
    EXPECT_EQ(w.MfOpterecenje->Visina, VisinaSheme);
    // Ordered to match pages 1, 2 and 3, hence the i - 1 index.
    const TSnimljenaSlika* slike[] = {&*w.MfPresjek, &*w.MfNacrt, &*w.MfOpterecenje};
    for (int i : {1, 2, 3}) {
        const QImage slika = Stranica(i);
        const auto* s = slike[i - 1];
        // PravokutnikSlike gives where a picture of Sirina x Visina is fitted inside the grabbed
        // page. Shrinking that rectangle by one pixel on each side keeps its edge out of the
        // count.
        const auto cilj = PravokutnikSlike(slika.width(), slika.height(), s->Sirina, s->Visina);
        ASSERT_TRUE(cilj);
        const QRect unutra = cilj->toRect().adjusted(1, 1, -1, -1);
        EXPECT_GT(Obojeni(slika, unutra), 500) << i;
        // outside the fitted picture the page stays white (no prompt any more)
        EXPECT_EQ(Obojeni(slika, {0, 0, slika.width(), unutra.top() - 2}), 0) << i;
        EXPECT_EQ(Obojeni(slika, {0, 0, unutra.left() - 2, slika.height()}), 0) << i;
    }
}

TEST_F(Naredbe, PageOf780x660ShowsTheSectionAtScaleOneAt10_10) {
    w.BtnProracunaj->click();
    ASSERT_TRUE(w.MfPresjek);
    // A bare page holding only the section. 780 x 660 leaves (780 - 760) / 2 = 10 and (660 - 640)
    // / 2 = 10 pixels on each side, so the picture is drawn unscaled at (10, 10).
    TSlikaStranice stranica(w.MfPresjek, nullptr);
    stranica.resize(780, 660);
    const QImage slika = stranica.grab().toImage();
    ASSERT_EQ(slika.size(), QSize(780, 660));
    const QImage ocekivano = SlikaUImage(*w.MfPresjek).convertToFormat(QImage::Format_RGB32);
    // Both images are converted to RGB32, so the comparison is of pixels and not of formats.
    EXPECT_TRUE(slika.copy(10, 10, 760, 640).convertToFormat(QImage::Format_RGB32) == ocekivano);
    // Each of the four margin strips is 10 pixels wide and must stay white.
    EXPECT_EQ(Obojeni(slika, {0, 0, 780, 10}), 0);
    EXPECT_EQ(Obojeni(slika, {0, 0, 10, 660}), 0);
    EXPECT_EQ(Obojeni(slika, {770, 0, 10, 660}), 0);
    EXPECT_EQ(Obojeni(slika, {0, 650, 780, 10}), 0);
}

TEST_F(Naredbe, WarningsOnePerLineAtTheEnd) {
    w.Polja[23]->setText("2"); // two bottom bars cannot carry the default load
    w.BtnProracunaj->click();
    const QStringList r = Redovi(w);
    // indexOf gives -1 when the heading is missing. Requiring more than 0 also guarantees a line
    // before it, which must be empty.
    const qsizetype naslov = r.indexOf("UPOZORENJA");
    ASSERT_GT(naslov, 0) << w.MemoRezultati->toPlainText().toStdString();
    EXPECT_EQ(r[naslov - 1], "");
    ASSERT_LT(naslov + 1, r.size());
    // Every line from the heading to the end must be a warning starting with "- ".
    for (qsizetype i = naslov + 1; i < r.size(); ++i)
        EXPECT_TRUE(r[i].startsWith("- ")) << r[i].toStdString();
    EXPECT_TRUE(w.MemoRezultati->toPlainText().contains(" - broj zadan"));
}

TEST_F(Naredbe, EnterInAnInputControlCalculates) {
    // One control of each kind: line edits, a button of the section group, a check box, a combo
    // box and a list. The helpers from KontrolePloce find the controls without a public member.
    QWidget* kontrole[] = {
        w.Polja[0],       w.EdOznaka,  w.RgPresjekGumbi->button(1),  test::ChkVlastitaTezina(w),
        test::CbBeton(w), w.Polja[24], test::Lista(w, &TUlaz::Pozar)};
    for (QWidget* k : kontrole) {
        for (const Qt::Key tipka : {Qt::Key_Return, Qt::Key_Enter}) {
            // Clearing the memo first means a non-empty summary proves that this key press ran the
            // design. Both Return and the keypad Enter must work.
            w.MemoRezultati->clear();
            k->setFocus();
            QKeyEvent enter(QEvent::KeyPress, tipka, Qt::NoModifier);
            QApplication::sendEvent(k, &enter);
            EXPECT_FALSE(w.MemoRezultati->toPlainText().isEmpty())
                << k->metaObject()->className() << " " << tipka;
        }
    }
    EXPECT_TRUE(dijalozi.Poruke.empty());
}

TEST_F(Naredbe, FailedDesignShowsItsPrefixAndKeepsThePreviousRun) {
    w.BtnProracunaj->click();
    const QString prije = w.MemoRezultati->toPlainText();
    // From here on the design throws after writing its results. The checks below expect the
    // earlier summary and picture to remain and no wait cursor to be left set.
    w.ProracunajGredu = ProracunSGreskom;
    w.Polja[0]->setText("6");
    w.BtnProracunaj->click();
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    const QString& tekst = dijalozi.Poruke[0].Tekst;
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Greska);
    EXPECT_EQ(tekst, QStringLiteral("Greška u proračunu: Dijeljenje s nulom.\nProvjerite ulazne "
                                    "podatke."));
    EXPECT_EQ(w.MemoRezultati->toPlainText(), prije);
    EXPECT_TRUE(w.MfPresjek);
    // A null override cursor means every cursor override set during the failed run was removed.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Naredbe, DxfWrittenUnderTheChosenName) {
    dijalozi.Odgovor = Put("izlaz.dxf");
    w.BtnDxf->click();
    ASSERT_EQ(dijalozi.Pitanja.size(), 1u);
    EXPECT_EQ(dijalozi.Pitanja[0].Naslov, "Izvoz nacrta armature");
    // The filter holds the description and the pattern separated by '|'.
    EXPECT_EQ(dijalozi.Pitanja[0].Filtar, "AutoCAD DXF (*.dxf)|*.dxf");
    EXPECT_EQ(dijalozi.Pitanja[0].Ime, "POZ_411_nacrt.dxf");
    EXPECT_EQ(dijalozi.Pitanja[0].Nastavak, "dxf");
    // Read from the path the fake answered, since that is where the export must have written.
    const QByteArray dxf = Procitaj(*dijalozi.Odgovor);
    // The header's version code must be present, and the file must end with the EOF marker once
    // trailing whitespace is trimmed.
    EXPECT_TRUE(dxf.contains("AC1009"));
    EXPECT_TRUE(dxf.trimmed().endsWith("EOF"));
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Obavijest);
    EXPECT_EQ(dijalozi.Poruke[0].Tekst,
              "Nacrt je spremljen u DXF:\n" + *dijalozi.Odgovor +
                  QStringLiteral("\n\nList je u milimetrima (širina 350 mm), slojevi: BETON, "
                                 "ARMATURA, KOTE, TEKST, OZNAKE, TABLICA."));
    EXPECT_FALSE(w.MemoRezultati->toPlainText().isEmpty());
}

TEST_F(Naredbe, IfcWrittenUnderTheChosenName) {
    dijalozi.Odgovor = Put("model.ifc");
    w.BtnIfc->click();
    ASSERT_EQ(dijalozi.Pitanja.size(), 1u);
    EXPECT_EQ(dijalozi.Pitanja[0].Naslov, "Izvoz 3D modela");
    EXPECT_EQ(dijalozi.Pitanja[0].Filtar, "IFC model (*.ifc)|*.ifc");
    EXPECT_EQ(dijalozi.Pitanja[0].Ime, "POZ_411.ifc");
    EXPECT_EQ(dijalozi.Pitanja[0].Nastavak, "ifc");
    const QByteArray ifc = Procitaj(*dijalozi.Odgovor);
    EXPECT_TRUE(ifc.startsWith("ISO-10303-21;"));
    EXPECT_TRUE(ifc.contains("IFCBEAM"));
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Obavijest);
    EXPECT_EQ(dijalozi.Poruke[0].Tekst,
              "Model grede s armaturom spremljen je u IFC4:\n" + *dijalozi.Odgovor);
}

TEST_F(Naredbe, DefaultNamesFromTheMark) {
    const struct {
        const char* oznaka;
        const char* dxf;
        const char* ifc;
    } slucajevi[] = {
        {"A/B: 1", "A_B__1_nacrt.dxf", "A_B__1.ifc"},
        {"", "greda_nacrt.dxf", "greda.ifc"},
        {"   ", "greda_nacrt.dxf", "greda.ifc"},
        {"Greda č.2", "Greda_č.2_nacrt.dxf", "Greda_č.2.ifc"},
    };
    // Each case uses its own panel and a fake that answers nothing, so both clicks only record
    // their questions. '/', ':' and spaces become '_', a blank or spaces-only mark falls back to
    // "greda", and 'č' and '.' are kept.
    for (const auto& s : slucajevi) {
        TLazniDijalozi d; // cancels
        TUlaznaPloca f(d, QLocale::c());
        f.EdOznaka->setText(QString::fromUtf8(s.oznaka));
        f.BtnDxf->click();
        f.BtnIfc->click();
        ASSERT_EQ(d.Pitanja.size(), 2u);
        EXPECT_EQ(d.Pitanja[0].Ime, QString::fromUtf8(s.dxf));
        EXPECT_EQ(d.Pitanja[1].Ime, QString::fromUtf8(s.ifc));
    }
}

TEST_F(Naredbe, CancelledDialogWritesAndShowsNothingButTheDesignIsFresh) {
    // The span is changed without Calculate. Each export still designs first, so the summary shows
    // the new Leff even though the question is cancelled.
    w.Polja[0]->setText("6");
    for (QPushButton* gumb : {w.BtnDxf, w.BtnIfc}) {
        w.MemoRezultati->clear();
        gumb->click();
        EXPECT_TRUE(dijalozi.Poruke.empty());
        EXPECT_EQ(w.Ulaz.Lsv, 6);
        EXPECT_TRUE(Redovi(w)[2].startsWith("Leff = 6.300 m"));
        EXPECT_TRUE(w.MfNacrt);
    }
    EXPECT_EQ(dijalozi.Pitanja.size(), 2u);
    // Neither cancelled export wrote anything into the test folder.
    EXPECT_TRUE(QDir(mapa.path()).isEmpty());
}

TEST_F(Naredbe, DialogAsksAfterTheRefreshWithoutTheHourglass) {
    w.Polja[0]->setText("6");
    for (QPushButton* gumb : {w.BtnDxf, w.BtnIfc}) {
        w.MemoRezultati->clear();
        // MfNacrt is dropped first, so its presence during the question proves that it was drawn
        // again.
        w.MfNacrt.reset();
        bool pitano = false;
        // DokPita runs while the fake is asking, so these checks see the state at the moment of
        // the question.
        dijalozi.DokPita = [&] {
            pitano = true;
            EXPECT_TRUE(Redovi(w)[2].startsWith("Leff = 6.300 m"));
            EXPECT_TRUE(w.MfPresjek && w.MfNacrt);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        };
        gumb->click();
        EXPECT_TRUE(pitano);
    }
}

TEST_F(Naredbe, DesignFailureInAnExportShowsTheExportsPrefix) {
    // The failure text is taken from a plain Calculate run. Its prefix and suffix are stripped so
    // that each export's expected message can be built from the bare error.
    w.ProracunajGredu = ProracunSGreskom;
    w.BtnProracunaj->click();
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    const QString proracun = dijalozi.Poruke[0].Tekst;
    const QString pocetak = QStringLiteral("Greška u proračunu: ");
    const QString kraj = QStringLiteral("\nProvjerite ulazne podatke.");
    ASSERT_TRUE(proracun.startsWith(pocetak) && proracun.endsWith(kraj));
    const QString poruka =
        proracun.mid(pocetak.size(), proracun.size() - pocetak.size() - kraj.size());
    ASSERT_FALSE(poruka.isEmpty());

    const struct {
        QPushButton* gumb;
        QString prefiks;
    } slucajevi[] = {
        {w.BtnDxf, QStringLiteral("Greška pri izvozu u DXF: ")},
        {w.BtnIfc, QStringLiteral("Greška pri izvozu u IFC: ")},
    };
    for (const auto& s : slucajevi) {
        dijalozi.Poruke.clear();
        s.gumb->click();
        ASSERT_EQ(dijalozi.Poruke.size(), 1u);
        EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Greska);
        EXPECT_EQ(dijalozi.Poruke[0].Tekst, s.prefiks + poruka);
    }
    // No question is recorded: the design fails before either export asks for a name.
    EXPECT_TRUE(dijalozi.Pitanja.empty());
}

TEST_F(Naredbe, InvalidInputOpensNoDialog) {
    // A value of 10 in Polja[3] breaks the geometry rule. Each of the three buttons shows the same
    // rule and stops, so the memo stays empty.
    w.Polja[3]->setText("10");
    for (QPushButton* gumb : {w.BtnDxf, w.BtnIfc, w.BtnWord})
        gumb->click();
    EXPECT_TRUE(dijalozi.Pitanja.empty());
    EXPECT_TRUE(dijalozi.Otvoreno.empty());
    ASSERT_EQ(dijalozi.Poruke.size(), 3u);
    for (const auto& p : dijalozi.Poruke)
        EXPECT_EQ(p.Tekst, "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm.");
    EXPECT_TRUE(w.MemoRezultati->toPlainText().isEmpty());
}

TEST_F(Naredbe, ExportFailureShowsItsPrefixAndTheFile) {
    // A path under a folder that does not exist, so the write fails after the question. The
    // message must name that file.
    const QString nema = Put("nema/mape");
    const struct {
        QPushButton* gumb;
        QString put;
        QString prefiks;
    } slucajevi[] = {
        {w.BtnDxf, nema + "/x.dxf", QStringLiteral("Greška pri izvozu u DXF: ")},
        {w.BtnIfc, nema + "/x.ifc", QStringLiteral("Greška pri izvozu u IFC: ")},
    };
    for (const auto& s : slucajevi) {
        dijalozi.Poruke.clear();
        dijalozi.Odgovor = s.put;
        s.gumb->click();
        ASSERT_EQ(dijalozi.Poruke.size(), 1u);
        EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Greska);
        EXPECT_TRUE(dijalozi.Poruke[0].Tekst.startsWith(s.prefiks));
        EXPECT_TRUE(dijalozi.Poruke[0].Tekst.contains(s.put))
            << dijalozi.Poruke[0].Tekst.toStdString();
    }
}

TEST_F(Naredbe, CommaLocaleInTheSummaryPointsInTheFiles) {
    TLazniDijalozi d;
    // The Croatian locale writes commas in the summary. The fixture's C-locale panel serves as the
    // comparison.
    TUlaznaPloca hr(d, QLocale(QLocale::Croatian, QLocale::Croatia));
    hr.BtnProracunaj->click();
    const QStringList r = Redovi(hr);
    ASSERT_GT(r.size(), 4);
    EXPECT_EQ(r[2], "Leff = 5,300 m   beff = 196,0 cm   d = 45,60 cm");
    EXPECT_EQ(r[4], "MEd = 205,54 kNm   VEd = 155,12 kN   Mk = 148,35   Mqp = 123,77 kNm");

    // the same design in the '.' window: the DXF files agree byte for byte but for numbers
    // that the sheet shows as text
    d.Odgovor = Put("hr.dxf");
    hr.BtnDxf->click();
    dijalozi.Odgovor = Put("c.dxf");
    w.BtnDxf->click();
    const QByteArray zarez = Procitaj(Put("hr.dxf"));
    const QByteArray tocka = Procitaj(Put("c.dxf"));
    ASSERT_FALSE(zarez.isEmpty());
    // Equal sizes: swapping a comma for a point leaves each shown number the same length.
    EXPECT_EQ(zarez.size(), tocka.size());
    // the x coordinates (group 10) are numbers the file always writes with a point
    const QList<QByteArray> linije = zarez.split('\n');
    int koordinata = 0;
    // DXF alternates group-code lines and value lines, so stepping by two reads each pair. i + 1 <
    // size keeps the value line in range, and trimmed drops the '\r' left by splitting CR LF lines
    // at '\n'.
    for (qsizetype i = 0; i + 1 < linije.size(); i += 2) {
        if (linije[i].trimmed() != "10")
            continue;
        ++koordinata;
        EXPECT_TRUE(linije[i + 1].contains('.')) << linije[i + 1].toStdString();
        EXPECT_FALSE(linije[i + 1].contains(',')) << linije[i + 1].toStdString();
    }
    // More than 100 coordinates shows that the loop really met the drawing's entities.
    EXPECT_GT(koordinata, 100);
}

} // namespace
} // namespace trabion
