// "Projekt → Podaci o projektu…": the dialog, the changed mark, the file, the report's opening.
#include "app/Dijalozi.h"
#include "app/Oporavak.h"
#include "app/Prozor.h"
#include "app/UlaznaPloca.h"
#include "app/tests/DatotekeTesta.h"
#include "app/tests/LazniDijalozi.h"
#include "projekt/DatotekaProjekta.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace trabion {
namespace {

// Five distinct non-empty texts, so each field can be told apart in the dialog, the file and the
// report.
TPodaciProjekta Podaci() {
    TPodaciProjekta d;
    d.Naziv = "Kat 4";
    d.Gradjevina = "Škola Lipa";
    d.Investitor = "Općina";
    d.Projektant = "I. Horvat";
    d.BrojProjekta = "T-7";
    return d;
}

struct PodaciProjektaProzora : ::testing::Test {
    QTemporaryDir mapa;
    TLazniDijalozi dijalozi;
    std::unique_ptr<TProzor> w;

    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        // Recovery data and the NedavneDatoteke settings key are cleared before and after each
        // test, so one test's state does not reach the next.
        test::ObrisiOporavke();
        QSettings().remove(QStringLiteral("NedavneDatoteke"));
        w = std::make_unique<TProzor>(dijalozi, QLocale::c());
    }
    void TearDown() override {
        test::ObrisiOporavke();
        QSettings().remove(QStringLiteral("NedavneDatoteke"));
    }
    // Finds the menu by its text, '&' included, and takes its first action. value(0) gives null
    // for an empty menu, and the function also returns null when no menu matches.
    QAction* Naredba() const {
        for (QAction* meni : w->menuBar()->actions())
            if (meni->text() == QStringLiteral("&Projekt"))
                return meni->menu()->actions().value(0);
        return nullptr;
    }
};

TEST_F(PodaciProjektaProzora, PrvaNaredbaProjekta) {
    QAction* naredba = Naredba();
    ASSERT_NE(naredba, nullptr);
    EXPECT_EQ(naredba->text(), QStringLiteral("P&odaci o projektu…"));
}

TEST_F(PodaciProjektaProzora, OdustajanjeNistaNeMijenja) {
    // The fake has no Podaci answer, which acts as Cancel. It still records the empty data it was
    // shown.
    Naredba()->trigger();
    ASSERT_EQ(dijalozi.PokazaniPodaci.size(), 1u);
    EXPECT_EQ(dijalozi.PokazaniPodaci[0].Naziv, "");
    EXPECT_FALSE(w->Izmijenjen());
    EXPECT_EQ(w->Dokument().Projekt.Podaci.Investitor, "");
}

// The same texts again are no change.
TEST_F(PodaciProjektaProzora, IstiPodaciNisuPromjena) {
    // Accepting empty data over empty data must leave the changed mark clear.
    dijalozi.Podaci = TPodaciProjekta{};
    Naredba()->trigger();
    EXPECT_FALSE(w->Izmijenjen());
}

TEST_F(PodaciProjektaProzora, PromjenaOznacenaSpremljenaIOtvorena) {
    dijalozi.Podaci = Podaci();
    Naredba()->trigger();
    EXPECT_TRUE(w->Izmijenjen());
    EXPECT_EQ(w->Dokument().Projekt.Podaci.Projektant, "I. Horvat");
    // The form's copy is updated together with the document.
    EXPECT_EQ(w->Forma->PodaciProjekta.Gradjevina, "Škola Lipa");

    const QString put = mapa.filePath(QStringLiteral("kat.trabion"));
    dijalozi.Odgovor = put;
    // Saving clears the changed mark.
    ASSERT_TRUE(w->Spremi());
    EXPECT_FALSE(w->Izmijenjen());

    TLazniDijalozi d2;
    TProzor w2(d2, QLocale::c());
    d2.Odabrano = put;
    ASSERT_TRUE(w2.Otvori());
    // Both projects give the same TekstProjekta, so the data survive the file round trip.
    EXPECT_EQ(TekstProjekta(w2.Dokument().Projekt), TekstProjekta(w->Dokument().Projekt));
    EXPECT_EQ(w2.Forma->PodaciProjekta.BrojProjekta, "T-7");
    // Triggers the first Projekt action of the second window directly, because Naredba() looks
    // only at the fixture's window.
    for (QAction* meni : w2.menuBar()->actions())
        if (meni->text() == QStringLiteral("&Projekt"))
            meni->menu()->actions().value(0)->trigger();
    ASSERT_EQ(d2.PokazaniPodaci.size(), 1u);
    EXPECT_EQ(d2.PokazaniPodaci[0].Investitor, "Općina");
}

// The selected position's report opens with the project's data.
TEST_F(PodaciProjektaProzora, IzvjestajPozicijeIhNavodi) {
    dijalozi.Podaci = Podaci();
    Naredba()->trigger();
    dijalozi.Odgovor = mapa.filePath(QStringLiteral("POZ_411_izvjestaj.docx"));
    w->Forma->BtnWordClick();
    ASSERT_EQ(dijalozi.Otvoreno.size(), 1u);
    const QString xml =
        QString::fromUtf8(test::DioPaketa(dijalozi.Otvoreno[0], "word/document.xml"));
    const auto mjesto = [&](const char* t) { return xml.indexOf(QString::fromUtf8(t)); };
    // Offsets in document.xml fix the order: the project and investor lines come after the title,
    // and the beam type comes after the project number. indexOf gives -1 for missing text, which
    // the last check rules out for the number.
    EXPECT_GT(mjesto(">Projekt: Kat 4</w:t>"), mjesto("Proračun Trabion POZ 411"));
    EXPECT_GT(mjesto(">Investitor: Općina</w:t>"), mjesto(">Projekt: Kat 4</w:t>"));
    EXPECT_GT(mjesto("Prosta greda"), mjesto(">Broj projekta: T-7</w:t>"));
    EXPECT_GT(mjesto(">Broj projekta: T-7</w:t>"), 0);
}

// The real dialog: the texts shown, edited and taken back trimmed; Cancel gives nothing.
TEST(PodaciProjektaDijalog, UrediTekstove) {
    TQtDijalozi dijalozi;
    QStringList pokazano;
    // The dialog is modal, so its checks are queued on a zero timer. The timer fires inside the
    // dialog's event loop once the dialog is active.
    QTimer::singleShot(0, [&] {
        auto* dijalog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dijalog, nullptr);
        EXPECT_EQ(dijalog->windowTitle(), QStringLiteral("Podaci o projektu"));
        const auto unosi = dijalog->findChildren<QLineEdit*>();
        // Five edits, one for each data field. The test reads them all, pads the third with spaces
        // and clears the fifth.
        ASSERT_EQ(unosi.size(), 5);
        for (QLineEdit* u : unosi)
            pokazano << u->text();
        unosi[2]->setText(QStringLiteral("  Grad Zagreb "));
        unosi[4]->clear();
        dijalog->accept();
    });
    const auto novi = dijalozi.PodaciProjekta(Podaci());
    EXPECT_EQ(pokazano, QStringList({"Kat 4", QStringLiteral("Škola Lipa"),
                                     QStringLiteral("Općina"), "I. Horvat", "T-7"}));
    ASSERT_TRUE(novi.has_value());
    EXPECT_EQ(novi->Naziv, "Kat 4");
    EXPECT_EQ(novi->Gradjevina, "Škola Lipa");
    // The edited text comes back trimmed, and a cleared field comes back empty rather than keeping
    // its old value.
    EXPECT_EQ(novi->Investitor, "Grad Zagreb");
    EXPECT_EQ(novi->Projektant, "I. Horvat");
    EXPECT_EQ(novi->BrojProjekta, "");

    QTimer::singleShot(0, [] {
        // The if skips the reject when no modal dialog is active. A rejected dialog must give no
        // value.
        if (auto* dijalog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dijalog->reject();
    });
    EXPECT_FALSE(dijalozi.PodaciProjekta(Podaci()).has_value());
}

} // namespace
} // namespace trabion
