/*
 * Drives the main project window through its public members and fake dialogs: the list of
 * positions and its buttons, designing the selected position, unsaved-change prompts, saving and
 * opening project files, drag and drop, the recent-files menu and crash recovery copies. The
 * fixture wipes recovery copies and the recent-files setting, then builds a fresh window in the C
 * locale. After destroying that window it wipes both again, since both live outside the temporary
 * folder. TLazniDijalozi stands in for every dialog: tests set its answers (Da, Spremanje,
 * Odgovor, Odabrano) before acting and read back what was asked or shown. A crash is imitated by
 * destroying a window without closing it, which leaves its recovery copy behind.
 */
#include "app/NedavneDatoteke.h"
#include "app/Oporavak.h"
#include "app/Prozor.h"
#include "app/UlaznaPloca.h"
#include "app/tests/DatotekeTesta.h"
#include "app/tests/KontrolePloce.h"
#include "app/tests/LazniDijalozi.h"
#include "app/tests/Tipkanje.h"
#include "engine/Greska.h"
#include "engine/Tablice.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/Projekt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace trabion {
namespace {

using test::ObrisiOporavke;
using test::Procitaj;
using test::Zapisi;

// Counts recovery copies by file pattern only, so the ".lock" files beside them are not counted.
int BrojKopija() {
    return int(
        QDir(MapaOporavka()).entryList({QStringLiteral("oporavak-*.trabion")}, QDir::Files).size());
}

struct ProzorProjekta : ::testing::Test {
    QTemporaryDir mapa;
    TLazniDijalozi dijalozi;
    std::unique_ptr<TProzor> w;

    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        // Recovery copies and the recent list belong to the user, not to the temporary folder.
        // They are cleared before the window is built, or a copy left by an earlier test could be
        // offered.
        ObrisiOporavke();
        QSettings().remove(QStringLiteral("NedavneDatoteke"));
        w = std::make_unique<TProzor>(dijalozi, QLocale::c());
    }
    void TearDown() override {
        w.reset();
        ObrisiOporavke();
        QSettings().remove(QStringLiteral("NedavneDatoteke"));
    }
    QString Put(const char* ime) const { return mapa.filePath(QString::fromUtf8(ime)); }
    // Field 0 is the span Lsv, the field most tests edit.
    QLineEdit* Lsv() const { return w->Forma->Polja[0]; }
    // The texts of the list rows from top to bottom, which are the position marks.
    QStringList Oznake() const {
        QStringList oznake;
        for (int i = 0; i < w->ListaPozicija->count(); ++i)
            oznake << w->ListaPozicija->item(i)->text();
        return oznake;
    }
    // A row's tooltip carries that position's design status.
    QString Savjet(int red) const { return w->ListaPozicija->item(red)->toolTip(); }
    // Three positions, POZ 411 to 413, with spans 5, 6 and 7 m; the last one selected.
    void TriPozicije() {
        // The first position already exists with span 5. Each click adds a position with the next
        // mark and selects it, and the span is then typed into it.
        for (const char* lsv : {"6", "7"}) {
            w->BtnDodaj->click();
            Upisi(Lsv(), QString::fromUtf8(lsv));
        }
    }
};

TEST_F(ProzorProjekta, StartsWithOneUnchangedPositionAndTheMenu) {
    EXPECT_EQ(Oznake(), QStringList{"POZ 411"});
    // designed at once, as every position is
    EXPECT_EQ(Savjet(0), QStringLiteral("Proračunata: sve provjere zadovoljavaju."));
    EXPECT_FALSE(w->BtnObrisi->isEnabled());
    EXPECT_FALSE(w->Izmijenjen());
    // "[*]" is Qt's placeholder for the modified mark in a window title.
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Novi projekt[*] – Trabion – proračun prema EN 1992-1-1"));
    // the panel and pages keep their size; the list and the menu bar come on top
    w->show();
    QApplication::processEvents();
    // The panel is placed 170 pixels in, right of the list, and directly under the menu bar.
    EXPECT_EQ(w->Forma->size(), QSize(1200, 820));
    EXPECT_EQ(w->Forma->mapTo(w.get(), QPoint(0, 0)), QPoint(170, w->menuBar()->height()));

    QStringList meniji;
    for (QAction* a : w->menuBar()->actions())
        meniji << a->text();
    // each with its Alt letter
    EXPECT_EQ(meniji, QStringList({"&Datoteka", "&Uredi", QStringLiteral("&Izvještaj"), "&Nacrt",
                                   "&Projekt", QStringLiteral("Po&moć")}));
    // Separators are skipped. Each command becomes its text and shortcut joined by "|", and an
    // empty shortcut leaves nothing after the bar.
    QStringList naredbe;
    for (QAction* a : w->MeniDatoteka->actions())
        if (!a->isSeparator())
            naredbe << a->text() + "|" + a->shortcut().toString();
    EXPECT_EQ(naredbe,
              QStringList({"&Novi|Ctrl+N", QStringLiteral("&Otvori…|Ctrl+O"), "&Spremi|Ctrl+S",
                           QStringLiteral("Spremi &kao…|Ctrl+Shift+S"),
                           QStringLiteral("&Uvoz iz CSV-a…|"), QStringLiteral("Izvoz u &CSV…|"),
                           "Nedavne &datoteke|", QStringLiteral("&Postavke…|"), "&Izlaz|"}));
    // A menu added later goes at the end of the bar, after the help menu.
    QMenu* dodatni = w->DodajMeni("Dodatni");
    EXPECT_EQ(w->menuBar()->actions().back()->menu(), dodatni);
}

TEST_F(ProzorProjekta, ListCommandsAndTheSelectionShowsEachPosition) {
    TriPozicije();
    EXPECT_EQ(Oznake(), QStringList({"POZ 411", "POZ 412", "POZ 413"}));
    EXPECT_EQ(w->ListaPozicija->currentRow(), 2);
    EXPECT_TRUE(w->Izmijenjen());

    w->ListaPozicija->setCurrentRow(1);
    // The copy takes the next free mark, 414, rather than its source's, and becomes the selection.
    w->BtnUdvostruci->click(); // a copy of POZ 412 right below it
    EXPECT_EQ(Oznake(), QStringList({"POZ 411", "POZ 412", "POZ 414", "POZ 413"}));
    EXPECT_EQ(w->ListaPozicija->currentRow(), 2);
    EXPECT_EQ(Lsv()->text(), "6");

    // Two moves reach the top; the third changes nothing.
    w->BtnGore->click();
    w->BtnGore->click();
    w->BtnGore->click(); // stays first
    EXPECT_EQ(Oznake(), QStringList({"POZ 414", "POZ 411", "POZ 412", "POZ 413"}));
    EXPECT_EQ(w->ListaPozicija->currentRow(), 0);
    w->BtnDolje->click();
    EXPECT_EQ(Oznake(), QStringList({"POZ 411", "POZ 414", "POZ 412", "POZ 413"}));

    const struct {
        int red;
        const char* oznaka;
        const char* lsv;
    } odabir[] = {{3, "POZ 413", "7"}, {0, "POZ 411", "5"}, {2, "POZ 412", "6"}};
    // Selecting a row loads that position into the panel, shown here by its mark and span.
    for (const auto& o : odabir) {
        w->ListaPozicija->setCurrentRow(o.red);
        EXPECT_EQ(w->Forma->EdOznaka->text(), o.oznaka);
        EXPECT_EQ(Lsv()->text(), o.lsv) << o.oznaka;
    }

    // With the answer No the delete is asked and nothing is removed. With Yes the selected POZ 412
    // goes, and the row that takes its place, POZ 413, is selected.
    dijalozi.Da = false;
    w->BtnObrisi->click();
    EXPECT_EQ(w->Dokument().Projekt.Pozicije.size(), 4u);
    dijalozi.Da = true;
    w->BtnObrisi->click();
    EXPECT_EQ(dijalozi.Upitano.back(), QStringLiteral("Obrisati poziciju POZ 412?"));
    EXPECT_EQ(Oznake(), QStringList({"POZ 411", "POZ 414", "POZ 413"}));
    EXPECT_EQ(w->Forma->EdOznaka->text(), "POZ 413");
}

TEST_F(ProzorProjekta, SignsAndResultsFollowTheSelectedPosition) {
    w->BtnDodaj->click(); // the copy is designed at once
    EXPECT_EQ(Savjet(1), QStringLiteral("Proračunata: sve provjere zadovoljavaju."));
    EXPECT_TRUE(w->Forma->MemoRezultati->toPlainText().startsWith("TRABION POZ 412"));
    Upisi(w->Forma->Polja[3], "30"); // h = 30 cm: the deflection check fails
    w->ProracunajPanel();
    EXPECT_EQ(Savjet(1), QStringLiteral("Proračunata: neka provjera ne zadovoljava."));
    // A negative height cannot be designed. The reason is stored on the position and shown in its
    // tooltip, with no message box.
    Upisi(w->Forma->Polja[3], "-5");
    w->ProracunajPanel();
    EXPECT_TRUE(dijalozi.Poruke.empty());
    const std::string poruka = w->Dokument().Projekt.Pozicije[1].Poruka;
    ASSERT_FALSE(poruka.empty());
    EXPECT_EQ(Savjet(1), QStringLiteral("Neispravan ulaz: ") + QString::fromStdString(poruka));

    w->ListaPozicija->setCurrentRow(0); // its results come back
    EXPECT_TRUE(w->Forma->MemoRezultati->toPlainText().startsWith("TRABION POZ 411"));
    EXPECT_TRUE(w->Forma->MfPresjek && w->Forma->MfNacrt);
    // Results are kept per position, so the invalid one shows an empty memo and no pictures, while
    // the typed -5 stays in its field.
    w->ListaPozicija->setCurrentRow(1); // no design to show
    EXPECT_TRUE(w->Forma->MemoRezultati->toPlainText().isEmpty());
    EXPECT_FALSE(w->Forma->MfPresjek);
    EXPECT_EQ(w->Forma->Polja[3]->text(), "-5");
}

TEST_F(ProzorProjekta, TypingThatCannotBeStoredKeepsThePosition) {
    w->BtnDodaj->click();
    const struct {
        int polje; // -1: the mark
        const char* tekst;
        const char* poruka;
    } slucajevi[] = {
        {0, "5m", "Neispravan broj: \"5m\""},
        {-1, "POZ 411", "Oznaku \"POZ 411\" već ima pozicija 1."},
    };
    // Each bad entry blocks leaving the row: the selection stays at 1, the text stays, and the
    // reason goes to the field's tooltip. A valid value is typed afterwards so the next case
    // starts clean.
    for (const auto& s : slucajevi) {
        QLineEdit* polje = s.polje < 0 ? w->Forma->EdOznaka : w->Forma->Polja[s.polje];
        Upisi(polje, QString::fromUtf8(s.tekst));
        w->ListaPozicija->setCurrentRow(0);
        EXPECT_EQ(w->ListaPozicija->currentRow(), 1) << s.tekst;
        EXPECT_EQ(polje->text(), QString::fromUtf8(s.tekst));
        // marked at its row, no message box
        EXPECT_TRUE(dijalozi.Poruke.empty()) << s.tekst;
        EXPECT_TRUE(polje->toolTip().contains(QString::fromUtf8(s.poruka)))
            << polje->toolTip().toStdString();
        Upisi(polje, s.polje < 0 ? "POZ 412" : "6");
    }
    // With every field valid again, the change of row goes through.
    w->ListaPozicija->setCurrentRow(0);
    EXPECT_EQ(w->ListaPozicija->currentRow(), 0);
}

TEST_F(ProzorProjekta, UnsavedChangesAreMarkedAndAskedAbout) {
    EXPECT_TRUE(w->close()); // nothing to ask
    EXPECT_TRUE(dijalozi.Upitano.empty());

    // Built again so the edits start from an unchanged project.
    w = std::make_unique<TProzor>(dijalozi, QLocale::c());
    Upisi(Lsv(), "6");
    EXPECT_TRUE(w->isWindowModified());

    // Cancelling the save prompt stops both close and Novi and keeps the edit; each asks once, so
    // there are two questions in all.
    dijalozi.Spremanje = OdgovorSpremanja::Odustani;
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(w->Novi());
    EXPECT_EQ(Lsv()->text(), "6");
    ASSERT_EQ(dijalozi.Upitano.size(), 2u);
    EXPECT_EQ(dijalozi.Upitano[0], QStringLiteral("Spremiti promjene?"));

    dijalozi.Spremanje = OdgovorSpremanja::Spremi;
    dijalozi.Odgovor = std::nullopt; // cancelling the save dialog cancels the whole
    EXPECT_FALSE(w->close());
    // Once a path is chosen, the project is saved there, the window closes and the title takes the
    // file name. The file stores the span as the number 6.0.
    dijalozi.Odgovor = Put("greda.trabion");
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(Procitaj(Put("greda.trabion")).contains("\"Lsv\": 6.0"));
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("greda.trabion[*] – Trabion – proračun prema EN 1992-1-1"));

    Upisi(Lsv(), "7");
    // Discarding at Novi starts a fresh project with the default span 5 and leaves the saved file
    // as it was.
    dijalozi.Spremanje = OdgovorSpremanja::Odbaci;
    EXPECT_TRUE(w->Novi());
    EXPECT_EQ(Lsv()->text(), "5");
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_TRUE(Procitaj(Put("greda.trabion")).contains("\"Lsv\": 6.0"));
}

TEST_F(ProzorProjekta, SavedProjectOpensWithTheSamePositions) {
    TriPozicije();
    dijalozi.Odgovor = Put("kat.trabion");
    ASSERT_TRUE(w->Spremi());
    const QByteArray datoteka = Procitaj(Put("kat.trabion"));

    TLazniDijalozi d2;
    TProzor w2(d2, QLocale::c());
    d2.Odabrano = Put("kat.trabion");
    ASSERT_TRUE(w2.Otvori());
    EXPECT_TRUE(d2.Poruke.empty());
    // The opened project written out again gives exactly the saved bytes, so a save and an open
    // lose nothing.
    EXPECT_EQ(QByteArray::fromStdString(TekstProjekta(w2.Dokument().Projekt)), datoteka);
    EXPECT_EQ(w2.Dokument().Projekt.Pozicije.size(), 3u);
    // Opening selects the first position, not the one that was selected at the save.
    EXPECT_EQ(w2.Forma->EdOznaka->text(), "POZ 411");
    w2.ListaPozicija->setCurrentRow(2);
    EXPECT_EQ(w2.Forma->Polja[0]->text(), "7");
    EXPECT_FALSE(w2.isWindowModified());
    EXPECT_TRUE(w2.windowTitle().startsWith("kat.trabion[*]"));
}

TEST_F(ProzorProjekta, AfterOpeningTheFocusIsOnTheMark) {
    dijalozi.Odgovor = Put("a.trabion");
    ASSERT_TRUE(w->Spremi());
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->Forma->EdOznaka);
    // Focus is moved away first, so the check after it shows that opening itself puts the focus on
    // the mark field.
    w->ListaPozicija->setFocus();
    ASSERT_TRUE(w->OtvoriDatoteku(Put("a.trabion")));
    EXPECT_EQ(QApplication::focusWidget(), w->Forma->EdOznaka);
}

TEST_F(ProzorProjekta, ADroppedFileOpensAfterTheSavePrompt) {
    TriPozicije();
    dijalozi.Odgovor = Put("kat.trabion");
    ASSERT_TRUE(w->Spremi());
    ASSERT_TRUE(w->Novi());
    // An unsaved edit, so the drop has to ask before opening.
    Upisi(Lsv(), "9");

    QMimeData podaci;
    podaci.setUrls({QUrl::fromLocalFile(Put("kat.trabion"))});
    // The window accepts a drag that carries a local file URL.
    QDragEnterEvent ulaz(QPoint(500, 300), Qt::CopyAction, &podaci, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &ulaz);
    EXPECT_TRUE(ulaz.isAccepted());
    QDropEvent pusti(QPointF(500, 300), Qt::CopyAction, &podaci, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &pusti);
    // The answer is set after the drop event is sent but before events are processed. The prompt
    // and the opening therefore run later from the event loop, not inside the drop handler.
    dijalozi.Spremanje = OdgovorSpremanja::Odbaci;
    QApplication::processEvents();
    EXPECT_EQ(dijalozi.Upitano, std::vector<QString>{QStringLiteral("Spremiti promjene?")});
    EXPECT_EQ(Oznake(), QStringList({"POZ 411", "POZ 412", "POZ 413"}));
    EXPECT_TRUE(w->windowTitle().startsWith("kat.trabion[*]"));
}

TEST_F(ProzorProjekta, AnExportDesignsThePositionToo) {
    dijalozi.Odgovor = Put("greda.dxf");
    // Exporting with a chosen path designs the position on the way, so its tooltip shows the
    // design status.
    w->Forma->BtnDxf->click();
    EXPECT_EQ(Savjet(0), QStringLiteral("Proračunata: sve provjere zadovoljavaju."));
}

TEST_F(ProzorProjekta, ABrokenFileIsReportedAndTheProjectKept) {
    TriPozicije();
    dijalozi.Odgovor = Put("dobar.trabion");
    ASSERT_TRUE(w->Spremi());
    // The span is a string where a number is expected. CitajProjekt's own error text is captured
    // here to compare with the message the window shows.
    const QByteArray los =
        R"({"format": "trabion-projekt", "verzija": 1, "naziv": "", "pozicije": [{"Lsv": "x"}]})";
    Zapisi(Put("los.trabion"), los);
    std::string razlog;
    try {
        CitajProjekt(los.toStdString());
    } catch (const GreskaUlaza& e) {
        razlog = e.what();
    }
    ASSERT_FALSE(razlog.empty());

    // Opening fails and shows one error that names the path and ends with the parser's reason,
    // while the three positions stay.
    EXPECT_FALSE(w->OtvoriDatoteku(Put("los.trabion")));
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Vrsta, VrstaPoruke::Greska);
    EXPECT_TRUE(dijalozi.Poruke[0].Tekst.contains(Put("los.trabion")));
    EXPECT_TRUE(dijalozi.Poruke[0].Tekst.endsWith(QString::fromStdString(razlog)));
    EXPECT_EQ(Oznake(), QStringList({"POZ 411", "POZ 412", "POZ 413"}));

    // the next save goes to the project's own file, never to the broken one
    Upisi(Lsv(), "8");
    // The recent list holds only the good file, as an absolute path; the failed open added nothing
    // to it.
    ASSERT_TRUE(w->Spremi());
    EXPECT_EQ(Procitaj(Put("los.trabion")), los);
    EXPECT_TRUE(Procitaj(Put("dobar.trabion")).contains("\"Lsv\": 8.0"));
    EXPECT_EQ(NedavneDatoteke(), QStringList{QFileInfo(Put("dobar.trabion")).absoluteFilePath()});
}

TEST_F(ProzorProjekta, TheRecoveryCopyIsOfferedAfterACrashAndRestoresTheEdits) {
    w->SpremiZaOporavak(); // nothing unsaved: no copy
    EXPECT_EQ(BrojKopija(), 0);

    TriPozicije();
    Upisi(w->Forma->Polja[3], "65"); // typed, not yet stored in POZ 413
    w->SpremiZaOporavak();
    w->SpremiZaOporavak(); // written over, still one copy
    EXPECT_EQ(BrojKopija(), 1);
    EXPECT_EQ(w->Dokument().Projekt.Pozicije[2].Ulaz.h, 50); // the copy changes nothing

    // while the window runs, a second start offers nothing and deletes nothing
    TLazniDijalozi ne;
    // Built and destroyed within this one line, this window still finds the copy untouched because
    // the first window is alive.
    EXPECT_FALSE(TProzor(ne, QLocale::c()).PonudiOporavak());
    EXPECT_TRUE(ne.Upitano.empty());
    EXPECT_EQ(BrojKopija(), 1);

    // the window ends without a clean exit: its copy is offered once
    w.reset();
    TLazniDijalozi da;
    da.Da = true;
    TProzor w2(da, QLocale::c());
    // The offer is a yes-or-no question naming the project and the time the copy was written. Yes
    // restores all three positions, including the height that was typed but not stored, and leaves
    // the window marked modified.
    ASSERT_TRUE(w2.PonudiOporavak());
    ASSERT_EQ(da.Upitano.size(), 1u);
    EXPECT_TRUE(da.Upitano[0].startsWith(
        QStringLiteral("Pronađena je nespremljena verzija projekta Novi projekt (spremljena ")));
    EXPECT_TRUE(da.Upitano[0].endsWith(QStringLiteral("). Vratiti je?")));
    EXPECT_TRUE(w2.isWindowModified());
    ASSERT_EQ(w2.Dokument().Projekt.Pozicije.size(), 3u);
    EXPECT_EQ(w2.Dokument().Projekt.Pozicije[1].Ulaz.Lsv, 6);
    EXPECT_EQ(w2.Dokument().Projekt.Pozicije[2].Ulaz.h, 65);

    // the restored copy is the new window's own: not offered again, written over in place
    TLazniDijalozi treci;
    EXPECT_FALSE(TProzor(treci, QLocale::c()).PonudiOporavak());
    EXPECT_TRUE(treci.Upitano.empty());
    w2.SpremiZaOporavak();
    EXPECT_EQ(BrojKopija(), 1);

    // a save, like a clean exit, removes the copy
    da.Odgovor = Put("oporavljen.trabion");
    ASSERT_TRUE(w2.Spremi());
    EXPECT_EQ(BrojKopija(), 0);
}

TEST_F(ProzorProjekta, TwoWindowsKeepTwoCopiesAndNeDeletesOnlyTheCrashedOne) {
    dijalozi.Odgovor = Put("kat.trabion");
    ASSERT_TRUE(w->Spremi());
    Upisi(Lsv(), "6");
    // Each window writes its own copy, so two exist side by side.
    w->SpremiZaOporavak();
    TLazniDijalozi drugi;
    auto w2 = std::make_unique<TProzor>(drugi, QLocale::c());
    Upisi(w2->Forma->Polja[0], "7");
    w2->SpremiZaOporavak();
    EXPECT_EQ(BrojKopija(), 2);

    w.reset(); // a crash of the first window only
    TLazniDijalozi ne;
    // Only the crashed window's copy is offered. It is refused and deleted, and false is returned
    // because nothing was restored.
    EXPECT_FALSE(TProzor(ne, QLocale::c()).PonudiOporavak());
    ASSERT_EQ(ne.Upitano.size(), 1u);
    EXPECT_TRUE(ne.Upitano[0].contains(QStringLiteral("projekta kat.trabion (spremljena ")));
    EXPECT_EQ(BrojKopija(), 1); // the running window's copy stays

    // and that copy is still the second window's project, for a crash of its own
    w2.reset();
    // Once the second window is gone, its copy remains with an empty source path, since that
    // window never saved.
    const auto nadjeni = NadjiOporavke();
    ASSERT_EQ(nadjeni.size(), 1u);
    EXPECT_TRUE(nadjeni[0].Izvornik.isEmpty());
    EXPECT_EQ(nadjeni[0].Projekt.Pozicije[0].Ulaz.Lsv, 7);
}

// A crash leaves the lock file behind, naming a process that is gone: the copy is offered all
// the same.
TEST_F(ProzorProjekta, ALockLeftByAProcessThatIsGoneDoesNotHideTheCopy) {
    Upisi(Lsv(), "6");
    w->SpremiZaOporavak();
    // The lock file sits beside the copy, named as the copy with ".lock" appended.
    const QString brava = QDir(MapaOporavka())
                              .entryInfoList({QStringLiteral("oporavak-*.trabion")}, QDir::Files)
                              .value(0)
                              .filePath() +
                          QStringLiteral(".lock");
    // the window's own lock, as a crash leaves it, but naming a process that has ended
    QList<QByteArray> redovi = Procitaj(brava).split('\n');
    // At least three lines are needed; the first is overwritten with a process id below.
    ASSERT_GE(redovi.size(), 3);
    w.reset();
    // A short-lived process gives an id that is known to belong to no running process once it
    // finishes. The id is read before waiting, while the process still exists.
    QProcess proces;
    proces.start(QStringLiteral("true"), {});
    ASSERT_TRUE(proces.waitForStarted());
    redovi[0] = QByteArray::number(proces.processId());
    ASSERT_TRUE(proces.waitForFinished());
    Zapisi(brava, redovi.join('\n'));
    // The copy is found all the same, with its stored span.
    const auto nadjeni = NadjiOporavke();
    ASSERT_EQ(nadjeni.size(), 1u);
    EXPECT_EQ(nadjeni[0].Projekt.Pozicije[0].Ulaz.Lsv, 6);
}

TEST_F(ProzorProjekta, TheCopyKeepsTheProjectsFileNameInTheSameFile) {
    const QString ime = QStringLiteral("kat\n2 %20 ć.trabion"); // no name breaks the copy's lines
    dijalozi.Odgovor = Put(ime.toUtf8().constData());
    ASSERT_TRUE(w->Spremi());
    Upisi(Lsv(), "6");
    w->SpremiZaOporavak();
    w.reset();
    auto nadjeni = NadjiOporavke();
    ASSERT_EQ(nadjeni.size(), 1u);
    EXPECT_TRUE(nadjeni[0].Greska.isEmpty());
    // The source path comes back whole and absolute despite the newline, the "%20" and the
    // non-ASCII letter, and the question quotes it as given.
    EXPECT_EQ(nadjeni[0].Izvornik, QFileInfo(Put(ime.toUtf8().constData())).absoluteFilePath());
    EXPECT_EQ(nadjeni[0].Projekt.Pozicije[0].Ulaz.Lsv, 6);
    EXPECT_TRUE(PitanjeOporavka(nadjeni[0]).contains("projekta " + ime + " (spremljena "));
}

TEST_F(ProzorProjekta, ACleanExitRemovesTheCopy) {
    Upisi(Lsv(), "6");
    w->SpremiZaOporavak();
    EXPECT_EQ(BrojKopija(), 1);
    // Discarding at the prompt and then closing deletes the copy even though nothing was saved.
    dijalozi.Spremanje = OdgovorSpremanja::Odbaci;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(BrojKopija(), 0);
}

TEST_F(ProzorProjekta, ACopyThatCannotBeReadIsOfferedForDeletion) {
    ASSERT_TRUE(QDir().mkpath(MapaOporavka()));
    const QString los = QDir(MapaOporavka()).filePath(QStringLiteral("oporavak-los.trabion"));
    // A truncated JSON text that cannot be parsed.
    Zapisi(los, "{\"Pozicije\": ");
    // No keeps the file and Yes deletes it. Either way nothing is restored, and a single question
    // names the file and the reason.
    for (const bool obrisati : {false, true}) {
        TLazniDijalozi d;
        d.Da = obrisati;
        EXPECT_FALSE(TProzor(d, QLocale::c()).PonudiOporavak());
        ASSERT_EQ(d.Upitano.size(), 1u);
        EXPECT_TRUE(d.Upitano[0].startsWith(QStringLiteral("Kopija za oporavak \"") + los +
                                            QStringLiteral("\" ne može se pročitati: ")))
            << d.Upitano[0].toStdString();
        EXPECT_TRUE(d.Upitano[0].endsWith(QStringLiteral("\nObrisati je?")));
        EXPECT_EQ(QFile::exists(los), !obrisati);
    }
}

TEST_F(ProzorProjekta, AFolderThatCannotBeWrittenGivesOneNotice) {
    const QByteArray podaci = qgetenv("XDG_DATA_HOME");
    // The recovery folder follows XDG_DATA_HOME, and a folder under /dev/null can never be
    // created, so writing the copy fails. The variable is put back before the asserts so a failing
    // check cannot leave it changed.
    qputenv("XDG_DATA_HOME", "/dev/null/podaci");
    TLazniDijalozi d;
    TProzor prozor(d, QLocale::c());
    Upisi(prozor.Forma->Polja[0], "6");
    // Three failed writes give a single notice, not one per attempt.
    for (int i = 0; i < 3; ++i)
        prozor.SpremiZaOporavak();
    qputenv("XDG_DATA_HOME", podaci);
    ASSERT_EQ(d.Poruke.size(), 1u);
    EXPECT_TRUE(
        d.Poruke[0].Tekst.startsWith(QStringLiteral("Kopija za oporavak nije spremljena: ")))
        << d.Poruke[0].Tekst.toStdString();
}

TEST(NedavneDatoteke, NewestFirstWithoutRepeatsAtMostEight) {
    const struct {
        QStringList popis;
        QString put;
        QStringList ocekivano;
    } slucajevi[] = {
        {{}, "a", {"a"}},
        {{"a", "b", "c"}, "c", {"c", "a", "b"}},
        {{"a", "b"}, "a", {"a", "b"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8"}, "9", {"9", "1", "2", "3", "4", "5", "6", "7"}},
    };
    // An existing path moves to the front instead of being repeated, and the oldest entry beyond
    // eight is dropped.
    for (const auto& s : slucajevi)
        EXPECT_EQ(SNedavnom(s.popis, s.put), s.ocekivano) << s.put.toStdString();
}

TEST_F(ProzorProjekta, OpenedAndSavedFilesAreInTheRecentMenu) {
    // SpremiKao runs each time, so saving to a.trabion again moves it to the front, leaving a then
    // b.
    for (const char* ime : {"a.trabion", "b.trabion", "a.trabion"}) {
        dijalozi.Odgovor = Put(ime);
        ASSERT_TRUE(w->SpremiKao());
    }
    const QStringList ocekivano = {QFileInfo(Put("a.trabion")).absoluteFilePath(),
                                   QFileInfo(Put("b.trabion")).absoluteFilePath()};
    EXPECT_EQ(NedavneDatoteke(), ocekivano);
    TLazniDijalozi d2;
    TProzor w2(d2, QLocale::c());
    // A new window builds its recent menu from the stored list, each entry prefixed with & and its
    // number.
    const QList<QAction*> stavke = w2.MeniNedavne->actions();
    ASSERT_EQ(stavke.size(), 2);
    EXPECT_EQ(stavke[1]->text(), "&2 " + ocekivano[1]);
    // Triggering an entry opens that file, as the title shows.
    stavke[1]->trigger();
    EXPECT_TRUE(w2.windowTitle().startsWith("b.trabion"));
}

// Chooses an entry of a list as the user does, so the window sees the edit.
void Odaberi(QComboBox* lista, const QString& tekst) {
    // Setting the index alone does not emit activated, which fires only on a user's choice, so it
    // is emitted by hand.
    const int i = lista->findText(tekst);
    ASSERT_GE(i, 0) << tekst.toStdString();
    lista->setCurrentIndex(i);
    emit lista->activated(i);
}

// A project made elsewhere with its own steel, exposure and rating: the window shows every field
// and an edit of another row keeps them.
TEST_F(ProzorProjekta, APositionKeepsEveryFieldThroughAnEditAndADesign) {
    TUlaz U;
    ZadaniUlaz(U);
    U.fyk = 550;
    U.Es = 190;
    U.RazredIzlozenosti = "XC3";
    U.Pozar = 60;
    U.RazredCelika = "C";
    // A project written straight to a file without the window, with values the window does not
    // start with.
    TProjekt projekt;
    projekt.Pozicije = {NovaPozicija(U)};
    Zapisi(Put("c.trabion"), QByteArray::fromStdString(TekstProjekta(projekt)));
    ASSERT_TRUE(w->OtvoriDatoteku(Put("c.trabion")));

    const TUlaznaPloca& f = *w->Forma;
    EXPECT_EQ(test::Polje(f, &TUlaz::fyk)->text(), "550");
    EXPECT_EQ(test::Polje(f, &TUlaz::Es)->text(), "190");
    EXPECT_EQ(test::Lista(f, &TUlaz::RazredIzlozenosti)->currentText(), "XC3");
    EXPECT_EQ(test::Lista(f, &TUlaz::Pozar)->currentText(), "R60");
    EXPECT_EQ(test::Lista(f, &TUlaz::RazredCelika)->currentText(), "C");

    // An edit and a design must store every other field back unchanged, and the summary must name
    // the chosen steel.
    Upisi(Lsv(), "6");
    w->Forma->BtnProracunaj->click();
    ASSERT_TRUE(dijalozi.Poruke.empty()) << dijalozi.Poruke[0].Tekst.toStdString();
    const TUlaz& pohranjeno = w->Dokument().Projekt.Pozicije[0].Ulaz;
    EXPECT_EQ(pohranjeno.Lsv, 6);
    EXPECT_EQ(pohranjeno.fyk, 550);
    EXPECT_EQ(pohranjeno.Es, 190);
    EXPECT_EQ(pohranjeno.RazredIzlozenosti, "XC3");
    EXPECT_EQ(pohranjeno.Pozar, 60);
    EXPECT_EQ(pohranjeno.RazredCelika, "C");
    EXPECT_TRUE(w->Forma->MemoRezultati->toPlainText().contains("B550C"));
}

// The sign of a designed position counts durability and fire with the other checks.
TEST_F(ProzorProjekta, TheSignCountsDurabilityAndFire) {
    const struct {
        const char* izlozenost;
        const char* pozar;
        bool trajnost, pozarOk;
    } slucajevi[] = {
        {"XC3", "bez provjere", false, true},  // C20/25 is below C30/37
        {"bez provjere", "R240", true, false}, // a = 44 mm, R240 asks 97 mm at bw = 30 cm
        {"XC1", "R30", true, true},
    };
    // Choices go through Odaberi so the window stores them. Every other check must pass, so
    // durability or fire alone decides each case.
    for (const auto& s : slucajevi) {
        Odaberi(test::Lista(*w->Forma, &TUlaz::RazredIzlozenosti), s.izlozenost);
        Odaberi(test::Lista(*w->Forma, &TUlaz::Pozar), s.pozar);
        w->Forma->BtnProracunaj->click();
        ASSERT_TRUE(dijalozi.Poruke.empty()) << s.izlozenost << " " << s.pozar;
        const TPozicijaProjekta& P = w->Dokument().Projekt.Pozicije[0];
        for (const bool ok : OcjeneProvjera(P.Rez))
            EXPECT_TRUE(ok) << s.izlozenost << " " << s.pozar;
        EXPECT_EQ(P.Rez.TrajnostOK, s.trajnost) << s.izlozenost;
        EXPECT_EQ(P.Rez.PozarOK, s.pozarOk) << s.pozar;
        // The tooltip reports a failure when either durability or fire fails, even though every
        // other check passed.
        EXPECT_EQ(Savjet(0), s.trajnost && s.pozarOk
                                 ? QStringLiteral("Proračunata: sve provjere zadovoljavaju.")
                                 : QStringLiteral("Proračunata: neka provjera ne zadovoljava."))
            << s.izlozenost << " " << s.pozar;
    }
}

} // namespace
} // namespace trabion
