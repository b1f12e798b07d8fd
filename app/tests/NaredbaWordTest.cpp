#include "app/Datoteke.h"
#include "app/UlaznaPloca.h"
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

// One part of a .docx package; empty when there is none.
QByteArray DioPaketa(const QString& put, const char* ime) {
    QByteArray dio;
    zip_t* z = zip_open(QFile::encodeName(put).constData(), ZIP_RDONLY, nullptr);
    if (!z)
        return dio;
    zip_stat_t st;
    if (zip_stat(z, ime, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, ime, 0)) {
            dio.resize(qsizetype(st.size));
            if (zip_fread(f, dio.data(), st.size) != zip_int64_t(st.size))
                dio.clear();
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return dio;
}

QByteArray Emf(const TSnimljenaSlika& s) {
    return QByteArray::fromStdString(EmfSlikeQt(s));
}

// The temporary folder of the process points into a folder of the test while it runs.
struct NaredbaWord : ::testing::Test {
    QTemporaryDir mapa;
    QByteArray stariTmpdir = qgetenv("TMPDIR");
    TLazniDijalozi dijalozi;
    TUlaznaPloca w{dijalozi, QLocale::c()};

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
    QStringList Datoteke() const { return QDir(mapa.path()).entryList(QDir::Files); }
};

TEST(PrivremenaMapa, EndsInADelimiter) {
    const std::string mapa = PrivremenaMapa();
    ASSERT_FALSE(mapa.empty());
    EXPECT_EQ(mapa.back(), '/');
    EXPECT_NE(mapa.substr(0, mapa.size() - 1).back(), '/');
}

TEST_F(NaredbaWord, ReportEmbedsThePagesPicturesAndLeavesNoOtherFile) {
    for (const char* raspon : {"5", "6.5"}) {
        w.Polja[0]->setText(raspon); // each run embeds its own beam's pictures
        dijalozi.Otvoreno.clear();
        w.BtnWord->click();
        EXPECT_TRUE(dijalozi.Poruke.empty());
        ASSERT_TRUE(w.MfPresjek && w.MfNacrt);
        EXPECT_FALSE(w.MemoRezultati->toPlainText().isEmpty());

        const QString dokument = Put("POZ_411_izvjestaj.docx");
        ASSERT_EQ(dijalozi.Otvoreno, std::vector<QString>{dokument});
        const QByteArray slika = DioPaketa(dokument, "word/media/slika1.emf");
        ASSERT_GT(slika.size(), 100);
        EXPECT_EQ(slika.mid(40, 4), " EMF");
        EXPECT_EQ(slika, Emf(*w.MfPresjek)) << raspon;
        EXPECT_EQ(DioPaketa(dokument, "word/media/slika2.emf"), Emf(*w.MfNacrt)) << raspon;
        EXPECT_EQ(Datoteke(), QStringList{"POZ_411_izvjestaj.docx"});
    }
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
    EXPECT_TRUE(Datoteke().isEmpty());
}

// Valid input never makes the design fail; a missing temporary folder is the one failure before
// the report, named in the message.
TEST_F(NaredbaWord, MissingTemporaryFolderGoesToTheApplicationsReport) {
    for (const char* tmpdir : {"/nema/privremene/mape", "/etc/hostname"}) {
        qputenv("TMPDIR", tmpdir);
        TLazniDijalozi d;
        TUlaznaPloca f(d, QLocale::c());
        f.BtnWord->click();
        ASSERT_EQ(d.Poruke.size(), 1u) << tmpdir;
        EXPECT_EQ(d.Poruke[0].Vrsta, VrstaPoruke::Greska);
        EXPECT_EQ(d.Poruke[0].Naslov, "Trabion");
        EXPECT_EQ(d.Poruke[0].Tekst, QStringLiteral("Privremena mapa \"") + tmpdir +
                                         QStringLiteral("\" ne postoji ili nije mapa."));
        EXPECT_TRUE(d.Otvoreno.empty());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(Datoteke().isEmpty());
}

TEST_F(NaredbaWord, InvalidInputOnlyShowsTheRule) {
    w.Polja[15]->setText("0");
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
