#include "app/Datoteke.h"
#include "app/FormMain.h"
#include "app/tests/LazniDijalozi.h"
#include "drawing/EmfRisac.h"
#include "drawing/qt/CanvasRisac.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trabion {
namespace {

QByteArray Procitaj(const QString& put) {
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The temporary folder of the process points into a folder of the test while it runs.
struct NaredbaWord : ::testing::Test {
    QTemporaryDir mapa;
    QByteArray stariTmpdir = qgetenv("TMPDIR");
    TLazniDijalozi dijalozi;
    TFormMain w{dijalozi, QLocale::c()};

    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        qputenv("TMPDIR", QFile::encodeName(mapa.path()));
    }
    void TearDown() override {
        if (stariTmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", stariTmpdir);
    }
    QString Put(const char* ime) const { return mapa.filePath(QString::fromUtf8(ime)); }
};

TEST(PrivremenaMapa, EndsInADelimiter) {
    const std::string mapa = PrivremenaMapa();
    ASSERT_FALSE(mapa.empty());
    EXPECT_EQ(mapa.back(), '/');
    EXPECT_NE(mapa.substr(0, mapa.size() - 1).back(), '/');
}

TEST_F(NaredbaWord, PicturesOfThePagesAndTheReportOpened) {
    w.BtnWord->click();
    EXPECT_TRUE(dijalozi.Poruke.empty());
    ASSERT_TRUE(w.MfPresjek && w.MfNacrt);
    EXPECT_FALSE(w.MemoRezultati->toPlainText().isEmpty());

    // the files hold the very pictures the pages show
    const TQtMjerenjeTeksta mjerenje;
    const auto emf = [&](const TSnimljenaSlika& s) {
        const std::vector<uint8_t> b = EmfSlike(s, mjerenje);
        return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size()));
    };
    const QByteArray presjek = Procitaj(Put("greda_presjek.emf"));
    const QByteArray nacrt = Procitaj(Put("greda_nacrt.emf"));
    ASSERT_GT(presjek.size(), 100);
    EXPECT_EQ(presjek.mid(40, 4), " EMF");
    EXPECT_EQ(presjek, emf(*w.MfPresjek));
    EXPECT_EQ(nacrt, emf(*w.MfNacrt));

    const QString dokument = Put("POZ_411_izvjestaj.docx");
    ASSERT_EQ(dijalozi.Otvoreno, std::vector<QString>{dokument});
    EXPECT_TRUE(Procitaj(dokument).startsWith("PK\x03\x04"));
}

TEST_F(NaredbaWord, NothingToOpenItNamesTheFile) {
    dijalozi.MozeOtvoriti = false;
    w.EdOznaka->setText("A/B: 1");
    w.BtnWord->click();
    const QString dokument = Put("A_B__1_izvjestaj.docx");
    EXPECT_TRUE(QFile::exists(dokument));
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Obavijest);
    EXPECT_TRUE(dijalozi.Poruke[0].Tekst.endsWith("\n" + dokument));
}

TEST_F(NaredbaWord, ReportFailureShowsItsPrefixAfterTheRefresh) {
    // a folder where the report should go: the file cannot replace it
    ASSERT_TRUE(QDir(mapa.path()).mkdir("POZ_411_izvjestaj.docx"));
    w.BtnWord->click();
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Greska);
    EXPECT_TRUE(dijalozi.Poruke[0].Tekst.startsWith(QStringLiteral("Greška pri ispisu u Word: ")))
        << dijalozi.Poruke[0].Tekst.toStdString();
    EXPECT_TRUE(dijalozi.Otvoreno.empty());
    EXPECT_FALSE(w.MemoRezultati->toPlainText().isEmpty());
    EXPECT_TRUE(QFile::exists(Put("greda_nacrt.emf")));
}

// Valid input no longer makes the design fail; a missing temporary folder is the failure left
// before the report, named in the message.
TEST_F(NaredbaWord, MissingTemporaryFolderGoesToTheApplicationsReport) {
    for (const char* tmpdir : {"/nema/privremene/mape", "/etc/hostname"}) {
        qputenv("TMPDIR", tmpdir);
        TLazniDijalozi d;
        TFormMain f(d, QLocale::c());
        f.BtnWord->click();
        ASSERT_EQ(d.Poruke.size(), 1u) << tmpdir;
        EXPECT_EQ(d.Poruke[0].Vrsta, VrstaPoruke::Greska);
        EXPECT_EQ(d.Poruke[0].Naslov, "Trabion");
        EXPECT_EQ(d.Poruke[0].Tekst, QStringLiteral("Privremena mapa \"") + tmpdir +
                                         QStringLiteral("\" ne postoji ili nije mapa."));
        EXPECT_TRUE(d.Otvoreno.empty());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_FALSE(QFile::exists(Put("greda_presjek.emf")));
}

TEST_F(NaredbaWord, InvalidInputOnlyShowsTheRule) {
    w.Polja[13]->setText("0");
    w.BtnWord->click();
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Naslov, "Greška");
    EXPECT_EQ(dijalozi.Poruke[0].Tekst,
              QStringLiteral(
                  "Koeficijenti gama_c i gama_s moraju biti veći od 0, a alfa_cc između 0 i 1."));
    EXPECT_TRUE(dijalozi.Otvoreno.empty());
    EXPECT_FALSE(w.MfPresjek);
    EXPECT_FALSE(QFile::exists(Put("greda_presjek.emf")));
}

} // namespace
} // namespace trabion
