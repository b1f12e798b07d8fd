// The commands on the whole project: a sheet per position into a folder, one IFC model.
#include "app/Prozor.h"
#include "app/UlaznaPloca.h"
#include "app/tests/LazniDijalozi.h"
#include "app/tests/Tipkanje.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace trabion {
namespace {

// Three positions: POZ 411 and POZ 412 valid, POZ 413 with a height the rules refuse; the last
// one is selected and its edit not yet stored.
struct NaredbeProjekta : ::testing::Test {
    QTemporaryDir mapa;
    TLazniDijalozi dijalozi;
    // Built in SetUp, after the folder is checked, rather than with the fixture.
    std::unique_ptr<TProzor> w;

    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        w = std::make_unique<TProzor>(dijalozi, QLocale::c());
        // Each click adds one position, so together with the first one the list ends with the
        // three positions the fixture comment describes.
        w->DodajPozicijuClick();
        w->DodajPozicijuClick();
        // Upisi types into the selected form without storing it, so every project command has to
        // pick up the pending edit. "-5" is a number that the rules refuse, unlike the "abc" of a
        // later test, which is not a number at all.
        Upisi(w->Forma->Polja[3], QStringLiteral("-5"));
    }

    // Counts occurrences of dio. QString::count gives qsizetype, narrowed to int to compare with
    // plain literals.
    int Broj(const QString& tekst, const QString& dio) const { return int(tekst.count(dio)); }
};

TEST_F(NaredbeProjekta, SheetPerDesignedPositionIntoTheChosenFolder) {
    dijalozi.Mapa = mapa.path();
    w->NacrtiProjektaClick();
    // entryList sorts by name. The result is a sheet and a sheet to scale for each of the two
    // valid positions, and nothing for POZ 413.
    EXPECT_EQ(QDir(mapa.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("POZ_411.dxf"), QStringLiteral("POZ_411_mjerilo.dxf"),
                           QStringLiteral("POZ_412.dxf"), QStringLiteral("POZ_412_mjerilo.dxf")}));
    // the sheets to scale are numbered among the designed positions
    QFile drugi(mapa.filePath(QStringLiteral("POZ_412_mjerilo.dxf")));
    ASSERT_TRUE(drugi.open(QIODevice::ReadOnly));
    // DXF lines end in CR LF. The second sheet to scale is numbered 2/2 because only designed
    // positions are counted, not the three in the list.
    EXPECT_TRUE(drugi.readAll().contains("\r\n2/2\r\n"));
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    const QString obavijest = dijalozi.Poruke[0].Tekst;
    // The count 2 leaves out the refused position, whose reason follows later in the same notice.
    EXPECT_TRUE(obavijest.startsWith(QStringLiteral("Nacrta spremljenih u mapu ") + mapa.path() +
                                     QStringLiteral(": 2.")))
        << obavijest.toStdString();
    EXPECT_TRUE(obavijest.contains(QStringLiteral("POZ 413: Provjerite geometriju")))
        << obavijest.toStdString();
    // Every position was designed: the list shows their signs.
    EXPECT_EQ(w->Dokument().Projekt.Pozicije[0].Stanje, StanjePozicije::Zadovoljava);
    EXPECT_EQ(w->Dokument().Projekt.Pozicije[2].Stanje, StanjePozicije::NeispravanUlaz);
}

TEST_F(NaredbeProjekta, SheetsToScaleOfEveryDesignedPositionInOnePdf) {
    const QString pdf = mapa.filePath(QStringLiteral("nacrti.pdf"));
    dijalozi.Odgovor = pdf;
    // Stavka is the index chosen in the paper question; 1 picks A4.
    dijalozi.Stavka = 1; // A4
    w->NacrtiProjektaPdfClick();
    ASSERT_EQ(dijalozi.Pitanja.size(), 1u);
    EXPECT_EQ(dijalozi.Pitanja[0].Ime, QStringLiteral("projekt_nacrti.pdf"));
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_TRUE(dijalozi.Poruke[0].Tekst.startsWith(
        QStringLiteral("Nacrti projekta su spremljeni u PDF:\n") + pdf));
    QProcess pdftotext;
    // With "-" pdftotext writes to standard output, and -raw keeps each title on one line, so
    // titles can be counted.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    // waitForFinished returns false if the tool fails to start or does not end within its default
    // timeout.
    ASSERT_TRUE(pdftotext.waitForFinished());
    const QString tekst = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The prefix matches the titles of both POZ 411 and POZ 412. Exactly 2 shows that POZ 413 got
    // no page.
    EXPECT_EQ(Broj(tekst, QStringLiteral("Armaturni nacrt grede POZ 41")), 2)
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("1/2")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("2/2")));
}

TEST_F(NaredbeProjekta, OneModelWithEveryDesignedBeam) {
    const QString ifc = mapa.filePath(QStringLiteral("kat.ifc"));
    dijalozi.Odgovor = ifc;
    w->ModelProjektaClick();
    ASSERT_EQ(dijalozi.Pitanja.size(), 1u);
    EXPECT_EQ(dijalozi.Pitanja[0].Ime, QStringLiteral("projekt.ifc"));
    QFile f(ifc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString model = QString::fromLatin1(f.readAll());
    // One beam for each valid position, but a single storey holding them.
    EXPECT_EQ(Broj(model, QStringLiteral("=IFCBEAM(")), 2);
    EXPECT_EQ(Broj(model, QStringLiteral("=IFCBUILDINGSTOREY(")), 1);
    EXPECT_TRUE(model.contains(QStringLiteral("'POZ 412'")));
    EXPECT_FALSE(model.contains(QStringLiteral("'POZ 413'")));
}

TEST_F(NaredbeProjekta, TextThatIsNotANumberStopsBeforeAnyDialog) {
    // Unlike "-5", text that is not a number stops the command before the folder question, so
    // nothing is asked and nothing is written.
    Upisi(w->Forma->Polja[3], QStringLiteral("abc"));
    dijalozi.Mapa = mapa.path();
    w->NacrtiProjektaClick();
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Greska);
    EXPECT_TRUE(QDir(mapa.path()).isEmpty());
    EXPECT_TRUE(dijalozi.Pitanja.empty());
}

TEST_F(NaredbeProjekta, ProjectReportGoesWhereTheUserSaysAndOpensAndGoesToPdf) {
    dijalozi.Odgovor = std::nullopt; // cancelled: nothing written, nothing opened
    w->IzvjestajProjektaClick();
    ASSERT_EQ(dijalozi.Pitanja.size(), 1u);
    EXPECT_EQ(dijalozi.Pitanja[0].Ime, QStringLiteral("projekt_izvjestaj.docx"));
    EXPECT_EQ(dijalozi.Pitanja[0].Nastavak, QStringLiteral("docx"));
    EXPECT_TRUE(dijalozi.Otvoreno.empty());

    // a saved project offers its own folder and name
    dijalozi.Odgovor = mapa.filePath(QStringLiteral("kat.trabion"));
    // Spremi asks for its own file name, which becomes the second recorded question. That makes
    // the report question that follows the third.
    ASSERT_TRUE(w->Spremi());
    const QString docx = mapa.filePath(QStringLiteral("kat_izvjestaj.docx"));
    dijalozi.Odgovor = docx;
    w->IzvjestajProjektaClick();
    ASSERT_EQ(dijalozi.Pitanja.size(), 3u);
    // Once saved, the offered name is a full path built from the project file: kat.trabion gives
    // kat_izvjestaj.docx in the same folder.
    EXPECT_EQ(dijalozi.Pitanja[2].Ime, docx);
    ASSERT_EQ(dijalozi.Otvoreno, std::vector<QString>({docx}));
    QFile f(docx);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray paket = f.readAll();
    // A .docx is a zip package, so it begins with "PK". It must also contain a footer part.
    EXPECT_TRUE(paket.startsWith("PK"));
    EXPECT_TRUE(paket.contains("word/footer1.xml"));

    const QString pdf = mapa.filePath(QStringLiteral("kat.pdf"));
    dijalozi.Odgovor = pdf;
    w->IzvjestajProjektaPdfClick();
    // Poruke was never cleared, so a single message here means the Word run before it showed none.
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_TRUE(
        dijalozi.Poruke[0].Tekst.contains(QStringLiteral("POZ 413: Provjerite geometriju")));
    QFile p(pdf);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_TRUE(p.readAll().startsWith("%PDF-"));
}

} // namespace
} // namespace trabion
