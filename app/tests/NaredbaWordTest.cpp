/*
 * Drives the Word report command of TUlaznaPloca through TLazniDijalozi and checks what ends up on
 * disk. Each test sets the fake dialogs' answers and clicks BtnWord. It then reads the recorded
 * questions, messages and opened files. DioPaketa pulls single parts out of the written .docx
 * package, so the embedded pictures can be compared byte for byte with the EMF of the pictures the
 * panel holds after the run. The fixture points TMPDIR at a folder of its own for every test and
 * restores it afterwards, so any temporary file left behind fails the test in TearDown.
 */
#include "app/UlaznaPloca.h"
#include "app/tests/DatotekeTesta.h"
#include "app/tests/LazniDijalozi.h"
#include "drawing/qt/Slike.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace trabion {
namespace {

using test::DioPaketa;

// Turns the EMF bytes of a recorded picture into a QByteArray, so they compare directly with a
// part read out of the package.
QByteArray Emf(const TSnimljenaSlika& s) {
    return QByteArray::fromStdString(EmfSlikeQt(s));
}

// The report goes where the save dialog says; the temporary folder of the process points into a
// folder of the test, which must stay empty.
struct NaredbaWord : ::testing::Test {
    QTemporaryDir mapa;
    QTemporaryDir privremena;
    // Read before SetUp changes TMPDIR. qgetenv gives a null array when the variable is unset,
    // which TearDown tells apart from a set but empty value.
    QByteArray stariTmpdir = qgetenv("TMPDIR");
    TLazniDijalozi dijalozi;
    // Members are built in declaration order, so the panel receives an already constructed fake.
    TUlaznaPloca w{dijalozi, QLocale::c()};

    void SetUp() override {
        ASSERT_TRUE(mapa.isValid() && privremena.isValid());
        qputenv("TMPDIR", QFile::encodeName(privremena.path()));
    }
    void TearDown() override {
        // Checked before TMPDIR is restored, while the path still names the test's own folder.
        EXPECT_TRUE(QDir(privremena.path()).isEmpty());
        if (stariTmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", stariTmpdir);
    }
    QString Put(const char* ime) const { return mapa.filePath(QString::fromUtf8(ime)); }
    QStringList Datoteke() const { return QDir(mapa.path()).entryList(QDir::Files); }
};

TEST_F(NaredbaWord, ReportEmbedsThePagesPicturesAndLeavesNoOtherFile) {
    const QString dokument = Put("POZ_411_izvjestaj.docx");
    dijalozi.Odgovor = dokument;
    // Two spans in turn over the same target file, so the second run must replace the first report
    // and embed the second beam's pictures.
    for (const char* raspon : {"5", "6.5"}) {
        w.Polja[0]->setText(raspon); // each run embeds its own beam's pictures
        // Cleared each pass so the size checks below count only this click. Poruke is not cleared,
        // so no message may appear in either pass.
        dijalozi.Otvoreno.clear();
        dijalozi.Pitanja.clear();
        w.BtnWord->click();
        EXPECT_TRUE(dijalozi.Poruke.empty());
        ASSERT_TRUE(w.MfPresjek && w.MfNacrt);
        EXPECT_FALSE(w.MemoRezultati->toPlainText().isEmpty());

        ASSERT_EQ(dijalozi.Pitanja.size(), 1u);
        EXPECT_EQ(dijalozi.Pitanja[0].Naslov, QStringLiteral("Ispis u Word"));
        EXPECT_EQ(dijalozi.Pitanja[0].Ime, QStringLiteral("POZ_411_izvjestaj.docx"));
        EXPECT_EQ(dijalozi.Pitanja[0].Nastavak, QStringLiteral("docx"));
        ASSERT_EQ(dijalozi.Otvoreno, std::vector<QString>{dokument});
        const QByteArray slika = DioPaketa(dokument, "word/media/slika1.emf");
        ASSERT_GT(slika.size(), 100);
        // Bytes 40 to 43 of an EMF header hold the ' EMF' signature. This is a cheap check that
        // the part is a metafile before the full comparison.
        EXPECT_EQ(slika.mid(40, 4), " EMF");
        EXPECT_EQ(slika, Emf(*w.MfPresjek)) << raspon;
        EXPECT_EQ(DioPaketa(dokument, "word/media/slika2.emf"), Emf(*w.MfNacrt)) << raspon;
        // Only the report remains in the target folder; no picture or scratch file is left beside
        // it.
        EXPECT_EQ(Datoteke(), QStringList{"POZ_411_izvjestaj.docx"});
    }
}

TEST_F(NaredbaWord, TheProjectsFolderIsOffered) {
    w.PutProjekta = Put("kat.trabion").toStdString();
    w.EdOznaka->setText("A/B: 1");
    w.BtnWord->click(); // cancelled
    ASSERT_EQ(dijalozi.Pitanja.size(), 1u);
    // The offered name is the project file's folder joined with the mark, where each of '/', ':'
    // and ' ' became '_': "A/B: 1" gives "A_B__1".
    EXPECT_EQ(dijalozi.Pitanja[0].Ime, Put("A_B__1_izvjestaj.docx"));
    EXPECT_TRUE(dijalozi.Poruke.empty());
    EXPECT_TRUE(dijalozi.Otvoreno.empty());
    EXPECT_TRUE(Datoteke().isEmpty());
    EXPECT_FALSE(w.MemoRezultati->toPlainText().isEmpty()); // designed before the question
}

TEST_F(NaredbaWord, NothingToOpenItNamesTheFile) {
    // With MozeOtvoriti false nothing can open the document, so the test expects a notice ending
    // with the path instead of an opened file.
    dijalozi.MozeOtvoriti = false;
    const QString dokument = Put("izvjestaj.docx");
    dijalozi.Odgovor = dokument;
    w.BtnWord->click();
    EXPECT_TRUE(QFile::exists(dokument));
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Obavijest);
    EXPECT_TRUE(dijalozi.Poruke[0].Tekst.endsWith("\n" + dokument));
}

TEST_F(NaredbaWord, ReportFailureShowsItsPrefixAfterTheRefresh) {
    // a folder where the report should go: the file cannot replace it
    ASSERT_TRUE(QDir(mapa.path()).mkdir("POZ_411_izvjestaj.docx"));
    dijalozi.Odgovor = Put("POZ_411_izvjestaj.docx");
    w.BtnWord->click();
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Greska);
    EXPECT_TRUE(dijalozi.Poruke[0].Tekst.startsWith(QStringLiteral("Greška pri ispisu u Word: ")))
        << dijalozi.Poruke[0].Tekst.toStdString();
    EXPECT_TRUE(dijalozi.Otvoreno.empty());
    EXPECT_FALSE(w.MemoRezultati->toPlainText().isEmpty());
    // The blocking directory is not counted, since entryList asks only for files; no partial
    // report may be left either.
    EXPECT_TRUE(Datoteke().isEmpty());
}

TEST_F(NaredbaWord, InvalidInputOnlyShowsTheRule) {
    // A zero in field 15 breaks the coefficient rule that the expected message states. The command
    // must stop before any design, picture or question.
    w.Polja[15]->setText("0");
    w.BtnWord->click();
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Naslov, "Greška");
    EXPECT_EQ(dijalozi.Poruke[0].Tekst,
              QStringLiteral(
                  "Koeficijenti gama_c i gama_s moraju biti veći od 0, a alfa_cc između 0 i 1."));
    EXPECT_TRUE(dijalozi.Otvoreno.empty());
    EXPECT_FALSE(w.MfPresjek);
    // No picture file may appear in the test folder either.
    EXPECT_FALSE(QFile::exists(Put("greda_presjek.emf")));
}

} // namespace
} // namespace trabion
