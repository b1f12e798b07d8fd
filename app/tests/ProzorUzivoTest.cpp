// Live design, marks of an invalid value, the "Pozicije" table, undo and the CSV commands.
#include "app/CsvProjekta.h"
#include "app/ModelPozicija.h"
#include "app/Oporavak.h"
#include "app/Prozor.h"
#include "app/TablicaPozicija.h"
#include "app/UlaznaPloca.h"
#include "app/tests/DatotekeTesta.h"
#include "app/tests/LazniDijalozi.h"
#include "app/tests/Tipkanje.h"
#include "engine/Tablice.h"
#include "projekt/CsvUlaza.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/TablicaRezultata.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace trabion {
namespace {

using test::Procitaj;
using test::Zapisi;

// Runs the event loop for a while, as the user's pause does.
void Pricekaj(int ms) {
    // The timer quits this local loop, so any timers already queued, such as the one that starts
    // design after a pause, get to fire while it runs.
    QEventLoop petlja;
    QTimer::singleShot(ms, &petlja, &QEventLoop::quit);
    petlja.exec();
}

// Finds a column by its exact title. An unknown title records a non-fatal failure and returns 0,
// so the test carries on with column 0.
std::size_t Stupac(const char* naslov) {
    const auto stupci = StupciPozicija();
    for (std::size_t i = 0; i < stupci.size(); ++i)
        if (std::string_view(stupci[i].Naslov) == naslov)
            return i;
    ADD_FAILURE() << naslov;
    return 0;
}

// Fixture with a temporary folder for files, fake dialogs and a full window. TearDown deletes
// recovery files through test::ObrisiOporavke.
struct ProzorUzivo : ::testing::Test {
    QTemporaryDir mapa;
    TLazniDijalozi dijalozi;
    std::unique_ptr<TProzor> w;

    void SetUp() override {
        ASSERT_TRUE(mapa.isValid());
        // The window is made here, after the folder check, so a failed ASSERT leaves w null and
        // skips construction.
        w = std::make_unique<TProzor>(dijalozi, QLocale::c());
    }
    void TearDown() override { test::ObrisiOporavke(); }
    QString Put(const char* ime) const { return mapa.filePath(QString::fromUtf8(ime)); }
    // The span is numeric row 0 of the panel, and h is row 3.
    QLineEdit* Lsv() const { return w->Forma->Polja[0]; }
    QLineEdit* H() const { return w->Forma->Polja[3]; }
    // The document's project is the store that the list and the table show.
    const std::vector<TPozicijaProjekta>& Pozicije() const {
        return w->Dokument().Projekt.Pozicije;
    }
    // The tooltip of a list item describes its position's state.
    QString Savjet(int red) const { return w->ListaPozicija->item(red)->toolTip(); }
    QString Celija(std::size_t red, const char* stupac) const {
        // Cells are read with '.' as the decimal separator.
        return QString::fromStdString(TekstCelije(Pozicije()[red], Stupac(stupac), '.'));
    }
    // Positions POZ 411 to POZ 41n with spans 5, 6, 7… m, each designed.
    void Pozicija(int n) {
        // The window starts with one position, so n - 1 are added. For example, Pozicija(3) adds
        // spans 6 and 7 after the first position's 5.
        for (int i = 1; i < n; ++i) {
            w->BtnDodaj->click();
            Upisi(Lsv(), QString::number(5 + i));
            w->ProracunajPanel();
        }
    }
};

// A rule that names no field marks the field whose default ends the complaint.
TEST(PoljeGreske, TheRulesFieldOrTheOneWhoseDefaultMendsIt) {
    // Each case changes one member on top of the defaults. It expects the name of the field
    // PoljeGreske blames, or "" when the input is valid.
    const struct {
        double TUlaz::*clan;
        double vrijednost;
        const char* polje;
    } slucajevi[] = {
        {&TUlaz::h, -5, "h"},        // the geometry rule names no field
        {&TUlaz::Lsv, 0, "Lsv"},     // nor does it here
        {&TUlaz::cnom, 90, "cnom"},  // nor the cover's
        {&TUlaz::gamaC, 0, "gamaC"}, // this rule names it
        {&TUlaz::h, 60, ""},         // valid
    };
    for (const auto& s : slucajevi) {
        TUlaz U;
        // Filling in the defaults first means only the tested member differs.
        ZadaniUlaz(U);
        U.*s.clan = s.vrijednost;
        EXPECT_EQ(PoljeGreske(U), s.polje) << s.polje << " " << s.vrijednost;
    }
}

TEST_F(ProzorUzivo, AChangeDesignsAfterThePauseWithoutAButton) {
    Upisi(H(), "30");                    // h = 30 cm: the deflection check fails
    // The typed value stays in the panel until the pause has passed. Only then is it stored and
    // designed.
    EXPECT_EQ(Pozicije()[0].Ulaz.h, 50); // nothing before the pause
    Pricekaj(400);
    EXPECT_EQ(Pozicije()[0].Ulaz.h, 30);
    EXPECT_EQ(Pozicije()[0].Stanje, StanjePozicije::NeZadovoljava);
    EXPECT_EQ(Savjet(0), QStringLiteral("Proračunata: neka provjera ne zadovoljava."));
    // The panel shows the very design stored on the position.
    EXPECT_EQ(w->Forma->Rez.MasaArmature, Pozicije()[0].Rez.MasaArmature);
    EXPECT_EQ(Celija(0, "Progib"), "NE");
    EXPECT_EQ(
        w->ModelPozicija->data(w->ModelPozicija->index(0, int(Stupac("h [cm]"))), Qt::DisplayRole),
        "30");

    // Raising h to 60 makes every check pass. It raises no dialog, and the document counts as
    // modified.
    Upisi(H(), "60");
    Pricekaj(400);
    EXPECT_EQ(Savjet(0), QStringLiteral("Proračunata: sve provjere zadovoljavaju."));
    EXPECT_TRUE(dijalozi.Poruke.empty());
    EXPECT_TRUE(w->Izmijenjen());
}

TEST_F(ProzorUzivo, AnInvalidValueIsMarkedAtItsRowAndThePagesGreyed) {
    w->show(); // the veil takes the pages' size as they are laid out
    // Adds a second position and makes it current. The invalid h is then designed by hand.
    Pozicija(2);
    const QString zadnji = w->Forma->MemoRezultati->toPlainText();
    QWidget* rezultati = w->Forma->Stranice->widget(0);
    ASSERT_FALSE(zadnji.isEmpty());

    Upisi(H(), "-5");
    w->ProracunajPanel();
    // The message is stored on the position and reused for the list tooltip, the field's tooltip
    // and red border, the message label and the note on the pages. It is never shown as a dialog.
    const QString poruka = QString::fromStdString(Pozicije()[1].Poruka);
    ASSERT_FALSE(poruka.isEmpty());
    EXPECT_TRUE(dijalozi.Poruke.empty());
    EXPECT_EQ(Savjet(1), QStringLiteral("Neispravan ulaz: ") + poruka);
    EXPECT_EQ(H()->toolTip(), poruka);
    EXPECT_TRUE(H()->styleSheet().contains("border"));
    EXPECT_EQ(w->PorukaUlaza->text(), poruka);
    EXPECT_FALSE(w->PorukaUlaza->isHidden());
    EXPECT_EQ(w->NapomenaStranica->text(), QStringLiteral("Ulaz nije ispravan: ") + poruka);
    // the last valid design stays, greyed
    EXPECT_EQ(w->Forma->MemoRezultati->toPlainText(), zadnji);
    EXPECT_TRUE(w->VeoStranica->isVisibleTo(w.get()));
    // The veil covers exactly the results page. It hides when the positions table is the current
    // page.
    EXPECT_EQ(w->VeoStranica->geometry(), rezultati->geometry());
    w->Forma->Stranice->setCurrentWidget(w->TablicaPozicija); // the table stays clear
    EXPECT_FALSE(w->VeoStranica->isVisibleTo(w.get()));
    w->Forma->Stranice->setCurrentWidget(rezultati);

    // another position may be chosen: the invalid one is stored with its message
    w->ListaPozicija->setCurrentRow(0);
    EXPECT_EQ(w->ListaPozicija->currentRow(), 0);
    EXPECT_TRUE(H()->toolTip().isEmpty());
    EXPECT_FALSE(w->VeoStranica->isVisibleTo(w.get()));
    w->ListaPozicija->setCurrentRow(1); // and marks its row again when shown
    EXPECT_EQ(H()->toolTip(), poruka);

    // A valid value clears every mark and the veil, and the position satisfies all checks.
    Upisi(H(), "50");
    w->ProracunajPanel();
    EXPECT_TRUE(H()->toolTip().isEmpty());
    EXPECT_TRUE(H()->styleSheet().isEmpty());
    EXPECT_TRUE(w->PorukaUlaza->isHidden());
    EXPECT_TRUE(w->NapomenaStranica->isHidden());
    EXPECT_FALSE(w->VeoStranica->isVisibleTo(w.get()));
    EXPECT_EQ(Pozicije()[1].Stanje, StanjePozicije::Zadovoljava);
}

// The list highlighted one position while the panel edited another after "Neispravan broj", and
// typing then renamed the wrong one.
TEST_F(ProzorUzivo, AClickAwayFromAnUnreadableNumberKeepsListAndPanelTogether) {
    Pozicija(2);
    w->show();
    QApplication::processEvents();
    // "5m" cannot be read as a number. The press and release on row 0 must leave row 1 current and
    // alone selected, with its text still marked and no dialog.
    Upisi(Lsv(), "5m");
    QWidget* okno = w->ListaPozicija->viewport();
    const QPoint tocka = w->ListaPozicija->visualItemRect(w->ListaPozicija->item(0)).center();
    for (const QEvent::Type vrsta : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A press carries LeftButton among the held buttons and a release carries none, as with a
        // real click.
        QMouseEvent klik(vrsta, tocka, okno->mapToGlobal(tocka), Qt::LeftButton,
                         vrsta == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(okno, &klik);
    }
    QApplication::processEvents();
    EXPECT_EQ(w->ListaPozicija->currentRow(), 1);
    const QList<QListWidgetItem*> odabrane = w->ListaPozicija->selectedItems();
    ASSERT_EQ(odabrane.size(), 1);
    EXPECT_EQ(odabrane[0], w->ListaPozicija->item(1));
    EXPECT_EQ(w->Forma->EdOznaka->text(), "POZ 412");
    EXPECT_FALSE(Lsv()->toolTip().isEmpty());
    EXPECT_TRUE(dijalozi.Poruke.empty());

    // Edits made after the refused click reach position 1 only. Position 0 keeps its mark.
    Upisi(w->Forma->EdOznaka, "POZ 500");
    Upisi(Lsv(), "6");
    w->ProracunajPanel();
    EXPECT_EQ(Pozicije()[0].Ulaz.Oznaka, "POZ 411");
    EXPECT_EQ(Pozicije()[1].Ulaz.Oznaka, "POZ 500");
    EXPECT_EQ(w->ListaPozicija->item(1)->text(), "POZ 500");
}

TEST_F(ProzorUzivo, OpeningAProjectDesignsEveryPosition) {
    TProjekt projekt;
    TUlaz U;
    ZadaniUlaz(U);
    // Three positions with B's h set to -5. The file holds the project text, and opening it
    // designs each position.
    for (const char* oznaka : {"A", "B", "C"}) {
        U.Oznaka = oznaka;
        U.h = U.Oznaka == "B" ? -5 : 50;
        projekt.Pozicije.push_back(NovaPozicija(U));
    }
    Zapisi(Put("kat.trabion"), QByteArray::fromStdString(TekstProjekta(projekt)));
    ASSERT_TRUE(w->OtvoriDatoteku(Put("kat.trabion")));
    EXPECT_EQ(Pozicije()[0].Stanje, StanjePozicije::Zadovoljava);
    EXPECT_EQ(Pozicije()[1].Stanje, StanjePozicije::NeispravanUlaz);
    EXPECT_EQ(Pozicije()[2].Stanje, StanjePozicije::Zadovoljava);
    // Opening a file designs positions but does not make the document modified.
    EXPECT_FALSE(w->Izmijenjen());
    EXPECT_EQ(w->ModelPozicija->rowCount(), 3);
    EXPECT_TRUE(w->Forma->MemoRezultati->toPlainText().startsWith("TRABION A"));
}

TEST_F(ProzorUzivo, AValueTypedIntoSelectedRowsGoesToEachAsOneUndoStep) {
    // Concrete is selected in rows 0 and 2 through the sorting proxy. Writing to one selected cell
    // writes to both, as one undo step.
    Pozicija(3);
    const int beton = int(Stupac("Beton"));
    const QSortFilterProxyModel* m = w->RedoslijedPozicija;
    QItemSelectionModel* odabir = w->TablicaPozicija->selectionModel();
    odabir->select(m->index(0, beton), QItemSelectionModel::Select);
    odabir->select(m->index(2, beton), QItemSelectionModel::Select);
    const int koraka = w->Koraci.count();

    ASSERT_TRUE(w->RedoslijedPozicija->setData(m->index(2, beton), "C30/37"));
    EXPECT_EQ(Celija(0, "Beton"), "C30/37");
    EXPECT_EQ(Celija(1, "Beton"), "C20/25");
    EXPECT_EQ(Celija(2, "Beton"), "C30/37");
    for (const TPozicijaProjekta& P : Pozicije())
        EXPECT_TRUE(ImaProracun(P)) << P.Ulaz.Oznaka;
    EXPECT_EQ(w->Koraci.count(), koraka + 1);
    // the panel shows the selected position's new class
    EXPECT_EQ(Pozicije()[2].Rez.fck, 30);
    EXPECT_EQ(w->Forma->Rez.fck, 30);

    // a text that is no class is refused whole
    EXPECT_FALSE(w->RedoslijedPozicija->setData(m->index(0, beton), "C99"));
    EXPECT_EQ(Celija(0, "Beton"), "C30/37");
    EXPECT_FALSE(w->PorukaUlaza->text().isEmpty());
    EXPECT_EQ(w->Koraci.count(), koraka + 1);
    // one mark for two positions, too
    EXPECT_FALSE(w->RedoslijedPozicija->setData(m->index(0, int(Stupac("Oznaka"))), "X"));
    EXPECT_EQ(Celija(2, "Oznaka"), "POZ 413");

    // One undo brings both rows back to C20/25 and the panel to fck 20. One redo reapplies both.
    w->Ponisti();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Celija(i, "Beton"), "C20/25");
    EXPECT_EQ(w->Forma->Rez.fck, 20);
    w->Ponovi();
    EXPECT_EQ(Celija(0, "Beton"), "C30/37");
    EXPECT_EQ(Celija(2, "Beton"), "C30/37");
}

TEST_F(ProzorUzivo, TheTableSortsNumbersAsNumbers) {
    Pozicija(3);
    const int lsv = int(Stupac("Lsv [m]"));
    // Sets row 2's span to 10. Sorted descending as numbers, that gives 10, 6, 5; as text it would
    // give 6, 5, 10.
    w->RedoslijedPozicija->setData(w->RedoslijedPozicija->index(2, lsv), "10");
    w->TablicaPozicija->sortByColumn(lsv, Qt::DescendingOrder);
    QStringList oznake;
    for (int r = 0; r < 3; ++r)
        oznake << w->RedoslijedPozicija->index(r, 0).data().toString();
    EXPECT_EQ(oznake, QStringList({"POZ 413", "POZ 412", "POZ 411"})); // 10, 6, 5
    // The source model is read, not the proxy. The check column shows "da" in green.
    const QModelIndex progib = w->ModelPozicija->index(0, int(Stupac("Progib")));
    EXPECT_EQ(progib.data().toString(), "da");
    EXPECT_EQ(progib.data(Qt::ForegroundRole).value<QColor>(), QColor(0x2e, 0x7d, 0x32));
}

TEST_F(ProzorUzivo, EveryEditAndListCommandIsUndoneAndRedone) {
    QStringList naredbe;
    // The second menu in the bar must hold exactly undo and redo, with their shortcuts.
    for (QAction* a : w->menuBar()->actions()[1]->menu()->actions())
        naredbe << a->text() + "|" + QKeySequence::listToString(a->shortcuts());
    EXPECT_EQ(naredbe, QStringList({QStringLiteral("&Poništi|Ctrl+Z"),
                                    QStringLiteral("P&onovi|Ctrl+Y; Ctrl+Shift+Z")}));

    // a line of the panel leaves Ctrl+Z and Ctrl+Y to the window, and keeps its other keys
    const struct {
        QKeyCombination tipke;
        bool svoje;
    } tipke[] = {{Qt::CTRL | Qt::Key_Z, false},
                 {Qt::CTRL | Qt::Key_Y, false},
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, false},
                 {Qt::CTRL | Qt::Key_A, true}};
    for (const auto& t : tipke) {
        // The override event starts out ignored. The line edit accepts it only for keys it keeps,
        // so undo and redo must stay unaccepted for the window's actions to get them.
        QKeyEvent prednost(QEvent::ShortcutOverride, t.tipke.key(), t.tipke.keyboardModifiers());
        prednost.ignore();
        QApplication::sendEvent(Lsv(), &prednost);
        EXPECT_EQ(prednost.isAccepted(), t.svoje) << QKeySequence(t.tipke).toString().toStdString();
    }

    // Three undoable steps: a new position, span 6, and a move up.
    w->BtnDodaj->click();
    Upisi(Lsv(), "6");
    w->ProracunajPanel();
    w->BtnGore->click();
    const auto oznake = [&] {
        QStringList o;
        for (const TPozicijaProjekta& P : Pozicije())
            o << QString::fromStdString(P.Ulaz.Oznaka);
        return o;
    };
    EXPECT_EQ(oznake(), QStringList({"POZ 412", "POZ 411"}));

    w->Ponisti(); // the move
    EXPECT_EQ(oznake(), QStringList({"POZ 411", "POZ 412"}));
    // Undoing the move keeps the moved position current, now back at row 1.
    EXPECT_EQ(w->ListaPozicija->currentRow(), 1);
    w->Ponisti(); // the span
    EXPECT_EQ(Lsv()->text(), "5");
    EXPECT_EQ(Pozicije()[1].Ulaz.Lsv, 5);
    w->Ponisti(); // the new position
    EXPECT_EQ(oznake(), QStringList({"POZ 411"}));
    // Undoing every step returns the document to unmodified.
    EXPECT_FALSE(w->Izmijenjen());

    for (int i = 0; i < 3; ++i)
        w->Ponovi();
    EXPECT_EQ(oznake(), QStringList({"POZ 412", "POZ 411"}));
    EXPECT_EQ(Pozicije()[0].Ulaz.Lsv, 6);
    EXPECT_TRUE(ImaProracun(Pozicije()[0]));
    EXPECT_TRUE(w->Izmijenjen());

    // typing that cannot be stored is thrown away by the first undo
    Upisi(Lsv(), "6x");
    w->Ponisti();
    EXPECT_EQ(Lsv()->text(), "6");
    EXPECT_TRUE(Lsv()->toolTip().isEmpty());
    EXPECT_TRUE(ImaProracun(Pozicije()[0]));
}

TEST_F(ProzorUzivo, ACsvFileAddsItsRowsWithTheToolsMessages) {
    // Row A1 is added as is. POZ 411 clashes with the existing mark and is renamed POZ 412. Row B
    // has an unreadable span and is added as invalid. The first added row becomes current.
    Zapisi(Put("kat.csv"), "Oznaka,Lsv,h\r\nA1,6,50\r\nPOZ 411,4,40\r\nB,x,50\r\n");
    ASSERT_TRUE(w->UvozCsv(Put("kat.csv")));
    QStringList oznake;
    for (const TPozicijaProjekta& P : Pozicije())
        oznake << QString::fromStdString(P.Ulaz.Oznaka);
    EXPECT_EQ(oznake, QStringList({"POZ 411", "A1", "POZ 412", "B"}));
    EXPECT_EQ(Pozicije()[1].Ulaz.Lsv, 6);
    EXPECT_EQ(Pozicije()[2].Ulaz.h, 40);
    EXPECT_TRUE(ImaProracun(Pozicije()[1]));
    EXPECT_EQ(Pozicije()[3].Stanje, StanjePozicije::NeispravanUlaz);
    EXPECT_EQ(w->ListaPozicija->currentRow(), 1);

    // the messages are those of the command-line tool's reading of the rows
    std::string greskaReda;
    // The expected error is produced by reading the same bad row with CitajCsvUlaza, so the dialog
    // must match the tool word for word.
    CitajCsvUlaza("Oznaka,Lsv,h\r\nB,x,50\r\n", [&](const TRedCsv& r) { greskaReda = r.Greska; });
    ASSERT_FALSE(greskaReda.empty());
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    // One dialog reports the count, the rename and the error. The header is row 1, so the file's
    // rows are 2 to 4.
    EXPECT_EQ(dijalozi.Poruke[0].Tekst,
              QStringLiteral("Dodano pozicija: 3.\nRed 3: oznaku \"POZ 411\" već ima pozicija, "
                             "dodana je kao \"POZ 412\".\nRed 4 (B): ") +
                  QString::fromStdString(greskaReda));

    // The whole import is undone in a single step.
    w->Ponisti(); // one step
    EXPECT_EQ(Pozicije().size(), 1u);

    // a file the tool refuses whole adds nothing
    Zapisi(Put("los.csv"), "Oznaka,Nepoznato\r\nA,1\r\n");
    EXPECT_FALSE(w->UvozCsv(Put("los.csv")));
    ASSERT_EQ(dijalozi.Poruke.size(), 2u);
    EXPECT_EQ(dijalozi.Poruke[1].Vrsta, VrstaPoruke::Greska);
    EXPECT_TRUE(dijalozi.Poruke[1].Tekst.contains("nije uvezena"))
        << dijalozi.Poruke[1].Tekst.toStdString();
    EXPECT_EQ(Pozicije().size(), 1u);
}

TEST_F(ProzorUzivo, TheCsvExportIsTheToolsTableOfTheProject) {
    Pozicija(2);
    Upisi(H(), "-5");
    w->ProracunajPanel();
    // The fake dialog answers the save question with this path. The default name offered is
    // projekt.csv.
    dijalozi.Odgovor = Put("kat.csv");
    w->IzvozCsvClick();
    ASSERT_EQ(dijalozi.Pitanja.size(), 1u);
    EXPECT_EQ(dijalozi.Pitanja[0].Ime, "projekt.csv");
    // The file is a UTF-8 BOM, the header and one CRLF-ended row per position, and it matches
    // TekstCsvProjekta exactly.
    std::string ocekivano = std::string(BomUtf8) + ZaglavljeCsv('.') + "\r\n";
    for (const TPozicijaProjekta& P : Pozicije())
        ocekivano += RedCsv(P, '.') + "\r\n";
    EXPECT_EQ(Procitaj(Put("kat.csv")).toStdString(), ocekivano);
    EXPECT_EQ(TekstCsvProjekta(w->Dokument().Projekt, '.'), ocekivano);
    // The invalid position's row carries its mark followed by empty values.
    EXPECT_TRUE(ocekivano.find("POZ 412,,,,,") != std::string::npos); // the invalid one: no values
}

} // namespace
} // namespace trabion
