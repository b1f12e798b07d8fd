/*
 * Tests for the load table on the input panel. Keys are sent to the focused widget, so the table's
 * editors and its Enter and Tab moves react as they do for a user. The typed loads are read into
 * the input, and the panel's design is compared with a direct ProracunGrede call on the same
 * loads. Other tests check each reported error and the cell it focuses, row deletion with its
 * change callback, locale separators, the drawn load scheme, and a window that keeps separate
 * loads for each position.
 */
#include "app/TabelaTereta.h"
#include "app/Prozor.h"
#include "app/SlikaStranice.h"
#include "app/UlaznaPloca.h"
#include "app/tests/LazniDijalozi.h"
#include "app/tests/Tipkanje.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace trabion {
namespace {

using T = TTabelaTereta;

// A force acts at a single point a, so it has no end b.
TTeret Sila(TDjelovanje d, double iznos, double a) {
    return {d, TVrstaTereta::Sila, iznos, a, std::nullopt};
}
// b is optional so that a test can leave out the end of a part load.
TTeret Dio(TDjelovanje d, double iznos, double a, std::optional<double> b) {
    return {d, TVrstaTereta::Dio, iznos, a, b};
}

// Key code 0 with only text is a typed character. The event goes to whichever widget has the
// focus.
void Tipka(int kljuc, const QString& tekst = {}) {
    QKeyEvent e(QEvent::KeyPress, kljuc, Qt::NoModifier, tekst);
    QApplication::sendEvent(QApplication::focusWidget(), &e);
}
// Typing into whatever has the focus: on a cell the first key opens its editor.
void Tipkaj(const QString& tekst) {
    for (const QChar c : tekst)
        Tipka(0, QString(c));
}

// Doubles are compared exactly, so the numbers read back must equal the literals bit for bit. Two
// loads without b are equal, since both b values are nullopt.
bool Jednaki(const TTeret& x, const TTeret& y) {
    return x.Djelovanje == y.Djelovanje && x.Vrsta == y.Vrsta && x.Iznos == y.Iznos && x.a == y.a &&
           x.b == y.b;
}

struct TabelaTereta : ::testing::Test {
    TLazniDijalozi dijalozi;
    // The C locale expects '.', yet "1,5" typed below reads as 1.5, so the table accepts a comma
    // here too.
    TUlaznaPloca w{dijalozi, QLocale::c()};
    // Members are built in declaration order, so w exists before t binds to its table.
    T& t = *w.TabelaTereta;

    // The window must be shown and active, or the key events would have no focused widget to
    // reach.
    void SetUp() override {
        w.show();
        w.activateWindow();
        QApplication::processEvents();
    }
    QString Celija(int red, int stupac) const { return t.Tablica->item(red, stupac)->text(); }
    // The three loads of the examples, typed as a user does: a G force, a Q part load, a G part
    // load. Enter moves on from cell to cell, past the disabled b of the force.
    void UpisiTriTereta() {
        // A new row starts with G and Sila, with its Iznos cell current. "60" then Enter moves to
        // a, where "1,5" gives Sila(G, 60, 1.5).
        t.BtnDodaj->click();
        Tipkaj("60");
        Tipka(Qt::Key_Return);
        Tipkaj("1,5");
        Tipka(Qt::Key_Return);

        t.BtnDodaj->click();
        // "Q" sets the action and "N" picks "Na dijelu". The three numbers then fill Iznos, a and
        // b, giving Dio(Q, 15, 2, 4.5).
        t.Tablica->setCurrentCell(1, T::Djelovanje);
        Tipkaj("Q");
        Tipka(Qt::Key_Return);
        Tipkaj("N");
        Tipka(Qt::Key_Return);
        for (const char* broj : {"15", "2", "4.5"}) {
            Tipkaj(broj);
            Tipka(Qt::Key_Return);
        }

        t.BtnDodaj->click();
        // The action keeps its default G, and Tab moves between cells here in place of Enter. This
        // gives Dio(G, 8, 0, 2).
        t.Tablica->setCurrentCell(2, T::Vrsta);
        Tipkaj("N");
        Tipka(Qt::Key_Tab);
        for (const char* broj : {"8", "0", "2"}) {
            Tipkaj(broj);
            Tipka(Qt::Key_Tab);
        }
    }
};

TEST_F(TabelaTereta, TypedLoadsAreDesignedAsTheEngineDesignsThem) {
    UpisiTriTereta();
    ASSERT_EQ(t.Tablica->rowCount(), 3);
    EXPECT_EQ(Celija(0, T::Djelovanje), "G");
    EXPECT_EQ(Celija(0, T::Vrsta), "Sila");
    EXPECT_EQ(Celija(1, T::Vrsta), "Na dijelu");
    EXPECT_EQ(Celija(1, T::Djelovanje), "Q");
    EXPECT_EQ(Celija(2, T::PolozajB), "2");
    // a force's b is empty and cannot be edited or reached
    EXPECT_EQ(Celija(0, T::PolozajB), "");
    EXPECT_FALSE(t.Tablica->item(0, T::PolozajB)->flags() & Qt::ItemIsEnabled);

    TUlaz bez;
    ZadaniUlaz(bez);
    TRez rezBez;
    // rezBez is the design of the input exactly as ZadaniUlaz fills it, kept as a baseline for the
    // moment.
    ProracunGrede(bez, rezBez);

    w.BtnProracunaj->click();
    // The streamed message is only evaluated when the assertion fails, and then Poruke is not
    // empty, so index 0 exists.
    ASSERT_TRUE(dijalozi.Poruke.empty()) << dijalozi.Poruke[0].Tekst.toStdString();
    const std::vector<TTeret> ocekivani{Sila(TDjelovanje::G, 60, 1.5),
                                        Dio(TDjelovanje::Q, 15, 2, 4.5),
                                        Dio(TDjelovanje::G, 8, 0, 2)};
    ASSERT_EQ(w.Ulaz.tereti.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Jednaki(w.Ulaz.tereti[i], ocekivani[i])) << i;

    // Only the loads differ from the baseline, so exact equality shows the panel designed with
    // exactly these loads.
    TUlaz U = bez;
    U.tereti = ocekivani;
    TRez R;
    ProracunGrede(U, R);
    EXPECT_EQ(w.Rez.MEd, R.MEd);
    EXPECT_EQ(w.Rez.RA, R.RA);
    EXPECT_EQ(w.Rez.RB, R.RB);
    EXPECT_EQ(w.Rez.xMEd, R.xMEd);
    // The loads are not symmetric, so the two reactions differ and the largest moment moves away
    // from midspan. The moment also grows by more than 50 over the baseline.
    EXPECT_NE(w.Rez.RA, w.Rez.RB);
    EXPECT_GT(w.Rez.MEd, rezBez.MEd + 50);
    EXPECT_NE(w.Rez.xMEd, U.Lsv / 2);
}

// Each case breaks one rule: a = 9 outside the default beam, a part load without b, b = 2 before a
// = 3, and a zero force. The message names the load by its number from 1, and the focus lands on
// the offending row and column.
TEST_F(TabelaTereta, ABrokenRuleOfALoadFocusesItsCell) {
    const struct {
        std::vector<TTeret> tereti;
        int red, stupac;
        const char* poruka;
    } slucajevi[] = {
        {{Sila(TDjelovanje::G, 50, 9)}, 0, T::PolozajA, "Opterećenje 1: položaj a"},
        {{Sila(TDjelovanje::G, 50, 1), Dio(TDjelovanje::Q, 10, 1, std::nullopt)},
         1,
         T::PolozajB,
         "Opterećenje 2: zadajte kraj b"},
        {{Dio(TDjelovanje::Q, 10, 3, 2)}, 0, T::PolozajB, "Opterećenje 1: kraj b"},
        {{Sila(TDjelovanje::Q, 0, 1)}, 0, T::Iznos, "Opterećenje 1: iznos"},
    };
    for (const auto& s : slucajevi) {
        TUlaz U;
        ZadaniUlaz(U);
        U.tereti = s.tereti;
        w.PostaviUlaz(U);
        // The focus is moved away from the table first, so the later focus check shows the error
        // itself moved it back.
        w.FokusNaOznaku();
        dijalozi.Poruke.clear();
        w.BtnProracunaj->click();
        ASSERT_EQ(dijalozi.Poruke.size(), 1u) << s.poruka;
        EXPECT_TRUE(dijalozi.Poruke[0].Tekst.startsWith(QString::fromUtf8(s.poruka)))
            << dijalozi.Poruke[0].Tekst.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), t.Tablica) << s.poruka;
        EXPECT_EQ(t.Tablica->currentRow(), s.red) << s.poruka;
        EXPECT_EQ(t.Tablica->currentColumn(), s.stupac) << s.poruka;
    }
}

// The second row's Iznos is "4O", with the letter O. The message quotes the text as typed and
// names the row from 1.
TEST_F(TabelaTereta, ACellThatIsNotANumberIsReportedAndFocused) {
    t.BtnDodaj->click();
    Tipkaj("40");
    Tipka(Qt::Key_Return);
    Tipkaj("2");
    Tipka(Qt::Key_Return);
    t.BtnDodaj->click();
    Tipkaj("4O");
    Tipka(Qt::Key_Return);
    w.FokusNaOznaku();
    w.BtnProracunaj->click();
    ASSERT_EQ(dijalozi.Poruke.size(), 1u);
    EXPECT_EQ(dijalozi.Poruke[0].Tekst,
              QStringLiteral("Neispravan broj: \"4O\" (Opterećenje 2, iznos)"));
    EXPECT_EQ(QApplication::focusWidget(), t.Tablica);
    EXPECT_EQ(t.Tablica->currentRow(), 1);
    EXPECT_EQ(t.Tablica->currentColumn(), T::Iznos);
    // No load scheme exists, because the design never ran.
    EXPECT_FALSE(w.MfOpterecenje);
}

TEST_F(TabelaTereta, DeleteRemovesTheCurrentLoadAndReportsTheChange) {
    int izmjena = 0;
    // PriIzmjeni counts user edits. Filling the table through PostaviUlaz must leave the count at
    // 0.
    w.PriIzmjeni = [&] { ++izmjena; };
    TUlaz U;
    ZadaniUlaz(U);
    U.tereti = {Sila(TDjelovanje::G, 10, 1), Sila(TDjelovanje::Q, 20, 2),
                Dio(TDjelovanje::G, 30, 3, 4)};
    w.PostaviUlaz(U);
    EXPECT_EQ(izmjena, 0); // filling is no edit
    EXPECT_FALSE(t.BtnObrisi->isEnabled());

    t.Tablica->setCurrentCell(1, T::Iznos);
    t.Tablica->setFocus();
    // The Delete key removes the whole current row, whatever its column. Here row 1 goes and rows
    // 10 and 30 remain.
    Tipka(Qt::Key_Delete);
    EXPECT_EQ(izmjena, 1);
    ASSERT_EQ(t.Tablica->rowCount(), 2);
    EXPECT_EQ(Celija(0, T::Iznos), "10");
    EXPECT_EQ(Celija(1, T::Iznos), "30");

    t.Tablica->setCurrentCell(0, T::Djelovanje);
    // The button deletes the row of the current cell, which counts as a second edit.
    t.BtnObrisi->click();
    EXPECT_EQ(izmjena, 2);
    ASSERT_EQ(t.Tablica->rowCount(), 1);
    TUlaz procitano;
    w.CitajKontrole(procitano);
    ASSERT_EQ(procitano.tereti.size(), 1u);
    EXPECT_TRUE(Jednaki(procitano.tereti[0], Dio(TDjelovanje::G, 30, 3, 4)));
}

// The rows are a part load then a force. From the force's Iznos, Tab reaches a. The next Tab would
// reach the disabled b, the last cell, so the focus leaves the table.
TEST_F(TabelaTereta, TabLeavesTheTableAfterItsLastCell) {
    TUlaz U;
    ZadaniUlaz(U);
    U.tereti = {Dio(TDjelovanje::G, 30, 3, 4), Sila(TDjelovanje::Q, 20, 2)};
    w.PostaviUlaz(U);
    t.Tablica->setCurrentCell(1, T::Iznos);
    t.Tablica->setFocus();
    Tipka(Qt::Key_Tab);
    EXPECT_EQ(t.Tablica->currentColumn(), T::PolozajA);
    EXPECT_EQ(QApplication::focusWidget(), t.Tablica);
    // the force's b is skipped and nothing follows it in the table
    Tipka(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), t.Tablica);
    t.Tablica->setFocus();
    // Backtab from a goes back to Iznos.
    Tipka(Qt::Key_Backtab);
    EXPECT_EQ(t.Tablica->currentColumn(), T::Iznos);
}

TEST_F(TabelaTereta, ChangingAPartLoadToAForceEmptiesAndDisablesB) {
    TUlaz U;
    ZadaniUlaz(U);
    U.tereti = {Dio(TDjelovanje::G, 30, 3, 4)};
    w.PostaviUlaz(U);
    t.Tablica->setCurrentCell(0, T::Vrsta);
    t.Tablica->setFocus();
    // "S" picks Sila. The row reads back as Sila(G, 30, 3): b = 4 is dropped and its cell can no
    // longer be edited.
    Tipkaj("S");
    Tipka(Qt::Key_Return);
    EXPECT_EQ(Celija(0, T::Vrsta), "Sila");
    EXPECT_EQ(Celija(0, T::PolozajB), "");
    EXPECT_FALSE(t.Tablica->item(0, T::PolozajB)->flags() & Qt::ItemIsEditable);
    TUlaz procitano;
    w.CitajKontrole(procitano);
    ASSERT_EQ(procitano.tereti.size(), 1u);
    EXPECT_TRUE(Jednaki(procitano.tereti[0], Sila(TDjelovanje::G, 30, 3)));
}

TEST(TabelaTeretaZarez, NumbersShowTheWindowsSeparator) {
    TLazniDijalozi d;
    // In the Croatian locale, 12.5, 0.25 and 1.75 show as "12,5", "0,25" and "1,75", and they read
    // back exactly.
    TUlaznaPloca hr(d, QLocale(QLocale::Croatian, QLocale::Croatia));
    TUlaz U;
    ZadaniUlaz(U);
    U.tereti = {Dio(TDjelovanje::Q, 12.5, 0.25, 1.75)};
    hr.PostaviUlaz(U);
    const QTableWidget* c = hr.TabelaTereta->Tablica;
    EXPECT_EQ(c->item(0, T::Iznos)->text(), "12,5");
    EXPECT_EQ(c->item(0, T::PolozajA)->text(), "0,25");
    EXPECT_EQ(c->item(0, T::PolozajB)->text(), "1,75");
    TUlaz procitano;
    hr.CitajKontrole(procitano);
    ASSERT_EQ(procitano.tereti.size(), 1u);
    EXPECT_TRUE(Jednaki(procitano.tereti[0], U.tereti[0]));
}

TEST_F(TabelaTereta, TheLoadPageDrawsTheSchemeOfTheLastDesign) {
    UpisiTriTereta();
    w.BtnProracunaj->click();
    ASSERT_TRUE(w.MfOpterecenje);
    // The scheme is drawn on its own page, so that page is made current and events are processed
    // before grabbing it.
    w.Stranice->setCurrentWidget(w.SlikaOpterecenje->parentWidget());
    QApplication::processEvents();
    const QImage slika = w.SlikaOpterecenje->grab().toImage();
    int obojeni = 0;
    // Only every second row and column is sampled, a quarter of the pixels. More than 5000 of them
    // must be non-white.
    for (int y = 0; y < slika.height(); y += 2)
        for (int x = 0; x < slika.width(); x += 2)
            obojeni += slika.pixelColor(x, y) != Qt::white;
    EXPECT_GT(obojeni, 5000);
}

struct ProzorTereta : ::testing::Test {
    TLazniDijalozi dijalozi;
    std::unique_ptr<TProzor> w;
    void SetUp() override {
        w = std::make_unique<TProzor>(dijalozi, QLocale::c());
        w->show();
        w->activateWindow();
        QApplication::processEvents();
    }
    TTabelaTereta& Tabela() const { return *w->Forma->TabelaTereta; }
};

TEST_F(ProzorTereta, EachPositionKeepsItsLoadsAndAnEditMarksItChanged) {
    // The first position is designed with the defaults and passes before any load is added.
    w->Forma->BtnProracunaj->click();
    ASSERT_EQ(w->Dokument().Projekt.Pozicije[0].Stanje, StanjePozicije::Zadovoljava);
    ASSERT_TRUE(w->Forma->MfOpterecenje);

    Tabela().BtnDodaj->click();
    Tipkaj("25");
    Tipka(Qt::Key_Return);
    Tipkaj("1");
    Tipka(Qt::Key_Return);
    EXPECT_TRUE(w->Izmijenjen());
    // designed with the load at the pause
    w->ProracunajPanel();
    EXPECT_EQ(w->Dokument().Projekt.Pozicije[0].Ulaz.tereti.size(), 1u);
    EXPECT_TRUE(ImaProracun(w->Dokument().Projekt.Pozicije[0]));
    EXPECT_TRUE(w->Forma->MfOpterecenje);

    // the copy takes the load; it gets a second one of its own
    w->BtnDodaj->click();
    ASSERT_EQ(Tabela().Tablica->rowCount(), 1);
    Tabela().BtnDodaj->click();
    Tipkaj("5");
    Tipka(Qt::Key_Return);
    Tipkaj("3");
    Tipka(Qt::Key_Return);

    // Changing the selection stores the table into the position being left and loads the table of
    // the new one. Position 0 keeps 1 load and position 1 gets 2.
    w->ListaPozicija->setCurrentRow(0);
    ASSERT_TRUE(dijalozi.Poruke.empty());
    EXPECT_EQ(Tabela().Tablica->rowCount(), 1);
    w->ListaPozicija->setCurrentRow(1);
    ASSERT_EQ(Tabela().Tablica->rowCount(), 2);
    EXPECT_EQ(Tabela().Tablica->item(1, T::Iznos)->text(), "5");

    const auto& pozicije = w->Dokument().Projekt.Pozicije;
    ASSERT_EQ(pozicije[0].Ulaz.tereti.size(), 1u);
    EXPECT_TRUE(Jednaki(pozicije[0].Ulaz.tereti[0], Sila(TDjelovanje::G, 25, 1)));
    ASSERT_EQ(pozicije[1].Ulaz.tereti.size(), 2u);
    EXPECT_TRUE(Jednaki(pozicije[1].Ulaz.tereti[1], Sila(TDjelovanje::G, 5, 3)));
}

TEST_F(ProzorTereta, ALoadThatIsNotANumberKeepsTheSelection) {
    w->BtnDodaj->click();
    Tabela().BtnDodaj->click();
    // "x" is typed as the new load's Iznos.
    Tipkaj("x");
    Tipka(Qt::Key_Return);
    // Leaving position 1 is refused. The selection stays on row 1, and the error appears as the
    // table's tooltip, not in a message box.
    w->ListaPozicija->setCurrentRow(0);
    // the table is marked with the message, no message box
    EXPECT_TRUE(dijalozi.Poruke.empty());
    EXPECT_EQ(Tabela().toolTip(), QStringLiteral("Neispravan broj: \"x\" (Opterećenje 1, iznos)"));
    EXPECT_EQ(w->ListaPozicija->currentRow(), 1);
}

} // namespace
} // namespace trabion
