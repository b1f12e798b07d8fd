// The Croatian program: Qt's own texts, the settings' place, "Postavke" and the "Pomoć" menu.
#include "app/Postavke.h"
#include "app/Pomoc.h"
#include "app/Prozor.h"
#include "app/SazetakNaEkranu.h"
#include "app/UlaznaPloca.h"
#include "app/tests/LazniDijalozi.h"
#include "app/tests/Tipkanje.h"
#include "engine/Sazetak.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace trabion {
namespace {

// Loading a translator that is found installs it at once, so translate() returns Croatian right
// away, and removing it brings back the English source texts.
TEST(PrijevodQt, CroatianDialogTextsWhereTheFileIsAndNothingWhereItIsNot) {
    QTranslator prijevod;
    ASSERT_TRUE(UcitajPrijevodQt(prijevod)) << "qtbase_hr.qm missing: scripts/deps.sh";
    // the buttons of Qt's own dialogs
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Spremi"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Odustani"));
    QCoreApplication::removeTranslator(&prijevod);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Save"));

    // An empty temporary folder is used as the place to search: loading fails, and the check after
    // it shows no translator was installed.
    QTemporaryDir prazna;
    QTranslator nema;
    EXPECT_FALSE(UcitajPrijevodQt(nema, prazna.path()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST(ImeAplikacije, SettingsLiveUnderTrabion) {
    // The organization and application names are global to the process, so the previous ones are
    // saved here and put back at the end for the tests that run after this one.
    const QString organizacija = QCoreApplication::organizationName();
    const QString aplikacija = QCoreApplication::applicationName();
    PostaviImeAplikacije();
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Trabion"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Trabion"));
    // A QSettings built with no arguments takes both names, so its file path shows where every
    // default-constructed QSettings in the program reads and writes.
    EXPECT_TRUE(QSettings().fileName().endsWith(QStringLiteral("/Trabion/Trabion.conf")))
        << QSettings().fileName().toStdString();
    QCoreApplication::setOrganizationName(organizacija);
    QCoreApplication::setApplicationName(aplikacija);
}

// The summary of the panel's design as the page shows it with `separator`.
QString Sazetak(const TUlaznaPloca& ploca, char separator) {
    // Each summary line is split into its on-screen parts and their texts are joined. Comparing
    // this with the memo's plain text therefore ignores formatting but not content.
    QStringList redovi;
    for (const std::string& redak : SazetakRezultata(ploca.Ulaz, ploca.Rez, separator)) {
        QString red;
        for (const TDioRetka& d : RedakNaEkranu(redak))
            red += d.Tekst;
        redovi << red;
    }
    return redovi.join(u'\n');
}

struct Postavke : ::testing::Test {
    TLazniDijalozi dijalozi;

    // The stored choice lives in the user's real settings. It is removed before and after each
    // test so it neither comes in from an earlier run nor leaks into later tests.
    void SetUp() override { QSettings().remove(QStringLiteral("DecimalniZarez")); }
    void TearDown() override { QSettings().remove(QStringLiteral("DecimalniZarez")); }
};

TEST_F(Postavke, DecimalCommaIsKeptAndUsedFromNowOnAndAtTheNextStart) {
    TProzor w(dijalozi, QLocale::c());
    EXPECT_FALSE(SpremljeniDecimalniZarez()); // none chosen: the locale's, as before
    // A span is typed and a design is run so the memo holds a summary that can be reformatted when
    // the separator changes.
    Upisi(w.Forma->Polja[0], QStringLiteral("5.25"));
    w.Forma->BtnProracunaj->click();
    ASSERT_EQ(w.Forma->MemoRezultati->toPlainText(), Sazetak(*w.Forma, '.'));

    // The fake dialog returns this as the user's new choice. PrikazanePostavke records what the
    // dialog was shown, which is the current state: a dot, so false.
    dijalozi.NovePostavke = TPostavke{true};
    w.PostavkeClick();
    ASSERT_EQ(dijalozi.PrikazanePostavke.size(), 1u);
    EXPECT_FALSE(dijalozi.PrikazanePostavke[0].DecimalniZarez);
    EXPECT_EQ(SpremljeniDecimalniZarez(), true);
    EXPECT_EQ(w.Forma->DecimalniSeparator(), ',');
    // the typed number, the shown summary and what a command writes follow at once
    EXPECT_EQ(w.Forma->Polja[0]->text(), QStringLiteral("5,25"));
    EXPECT_EQ(w.Forma->MemoRezultati->toPlainText(), Sazetak(*w.Forma, ','));

    // a new window (the next start) takes the stored choice over the locale's
    TLazniDijalozi drugi;
    TProzor w2(drugi, QLocale::c());
    EXPECT_EQ(w2.Forma->DecimalniSeparator(), ',');
    EXPECT_EQ(w2.Forma->Polja[1]->text(), QStringLiteral("30")); // bsup, an integer as before
    drugi.NovePostavke = TPostavke{false};
    w2.PostavkeClick();
    EXPECT_EQ(SpremljeniDecimalniZarez(), false);
    // Storing false is a choice too: at the next window it wins over the Croatian locale's comma.
    EXPECT_EQ(TProzor(drugi, QLocale(QLocale::Croatian)).Forma->DecimalniSeparator(), '.');
}

TEST_F(Postavke, CancelledChangesNothing) {
    TProzor w(dijalozi, QLocale(QLocale::Croatian));
    EXPECT_EQ(w.Forma->DecimalniSeparator(), ',');
    w.PostavkeClick(); // NovePostavke is nullopt: cancelled
    ASSERT_EQ(dijalozi.PrikazanePostavke.size(), 1u);
    // The dialog was shown the locale's comma as the current setting, yet nothing was stored.
    EXPECT_TRUE(dijalozi.PrikazanePostavke[0].DecimalniZarez);
    EXPECT_FALSE(SpremljeniDecimalniZarez());
    EXPECT_EQ(w.Forma->DecimalniSeparator(), ',');
}

// Finds a menu command by its exact text, including the & that marks its Alt letter; returns
// nullptr when there is none.
QAction* Naredba(QMenu* meni, const QString& natpis) {
    for (QAction* a : meni->actions())
        if (a->text() == natpis)
            return a;
    return nullptr;
}

TEST(Pomoc, AboutAndGlossaryFromTheMenu) {
    TLazniDijalozi dijalozi;
    TProzor w(dijalozi, QLocale::c());
    // The help menu is expected as the last entry of the menu bar.
    QMenu* pomoc = w.menuBar()->actions().back()->menu();
    ASSERT_TRUE(pomoc);
    QAction* oProgramu = Naredba(pomoc, QStringLiteral("&O programu"));
    QAction* pojmovnik = Naredba(pomoc, QStringLiteral("&Pojmovnik"));
    ASSERT_TRUE(oProgramu && pojmovnik);
    oProgramu->trigger();
    pojmovnik->trigger();
    // The fake dialogs record each shown window's title and HTML instead of opening it, in the
    // order the commands were triggered.
    ASSERT_EQ(dijalozi.Prikazano.size(), 2u);
    EXPECT_EQ(dijalozi.Prikazano[0].Naslov, QStringLiteral("O programu"));
    const QString o = dijalozi.Prikazano[0].Html;
    EXPECT_TRUE(o.contains(QStringLiteral("Trabion 0.1"))) << o.toStdString();
    EXPECT_TRUE(o.contains(QStringLiteral("HRN EN 1992-1-1")));
    EXPECT_TRUE(o.contains(QStringLiteral("HRN EN 1992-1-2")));
    EXPECT_EQ(dijalozi.Prikazano[1].Naslov, QStringLiteral("Pojmovnik"));
    const QString p = dijalozi.Prikazano[1].Html;
    // The glossary is expected to hold fourteen table rows, so adding or removing a term changes
    // this count.
    EXPECT_EQ(p.count(QStringLiteral("<tr>")), 14);
    EXPECT_TRUE(p.contains(QStringLiteral("<td><b>spona</b></td><td>stirrup</td>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<b>razred duktilnosti čelika</b>")));
}

} // namespace
} // namespace trabion
