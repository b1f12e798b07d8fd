/*
 * Tests the input panel window, TUlaznaPloca, built with fake dialogs and a locale. It checks the
 * title, the size, the left panel, the button strip and the four result pages, then the 26 numeric
 * rows with their defaults, labels, headings and lists. It also checks scrolling, tab order, Enter
 * in the mark field, how the section type enables rows, and decimal commas under a Croatian
 * locale. Each TEST_F gets a fresh fixture. Tests that need real on-screen geometry or focus call
 * show() and processEvents() first, so layout and activation have run.
 */
#include "app/NatpisiPolja.h"
#include "app/TabelaTereta.h"
#include "app/UlaznaPloca.h"
#include "app/tests/KontrolePloce.h"
#include "app/tests/LazniDijalozi.h"
#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace trabion {
namespace {

// Each test gets a new fake-dialog object and a new panel. dijalozi is declared first, so it is
// constructed before w, whose initializer is given it.
struct Prozor : ::testing::Test {
    TLazniDijalozi dijalozi;
    // The C locale makes the defaults show with a decimal point, for example "0.3".
    // CommaLocaleShowsCommas covers the comma case.
    TUlaznaPloca w{dijalozi, QLocale::c()};

    // Returns the first label inside the scroll area's content whose text matches exactly. It
    // returns nullptr when none matches, which callers assert against before use.
    QLabel* Natpis(const QString& tekst) {
        for (QLabel* l : w.ScrollUlaz->widget()->findChildren<QLabel*>())
            if (l->text() == tekst)
                return l;
        return nullptr;
    }
};

TEST_F(Prozor, WindowButtonsAndPages) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Trabion – proračun prema EN 1992-1-1"));
    EXPECT_EQ(w.size(), QSize(1200, 820));
    w.show();
    QApplication::processEvents();
    // These child geometries are only final after show() and processEvents(). The left panel is
    // 370 wide and as tall as the window. The button strip takes its bottom 80 pixels; at the
    // default height of 820 it starts at y 740.
    EXPECT_EQ(w.PanelLijevo->geometry(), QRect(0, 0, 370, w.height()));
    EXPECT_EQ(w.PanelGumbi->geometry(), QRect(0, w.height() - 80, 370, 80));

    // Each row gives a button, its expected caption and its rectangle inside the button strip.
    const struct {
        QPushButton* gumb;
        const char* natpis;
        QRect granice;
    } gumbi[] = {
        {w.BtnProracunaj, "Proračunaj", {10, 8, 170, 30}},
        {w.BtnWord, "Ispis u Word", {188, 8, 170, 30}},
        {w.BtnDxf, "Izvoz nacrta u DXF", {10, 44, 170, 28}},
        {w.BtnIfc, "Izvoz modela u IFC", {188, 44, 170, 28}},
    };
    for (const auto& g : gumbi) {
        EXPECT_EQ(g.gumb->text(), QString::fromUtf8(g.natpis));
        EXPECT_EQ(g.gumb->geometry(), g.granice) << g.natpis;
        // The comparison is true only for BtnProracunaj, so exactly one button must be the default
        // and react to Enter.
        EXPECT_EQ(g.gumb->isDefault(), g.gumb == w.BtnProracunaj) << g.natpis;
    }

    // This is an ASSERT so the tabText calls below never index past a shorter tab list.
    ASSERT_EQ(w.Stranice->count(), 4);
    EXPECT_EQ(w.Stranice->tabText(0), "Rezultati");
    EXPECT_EQ(w.Stranice->tabText(1), "Presjek");
    EXPECT_EQ(w.Stranice->tabText(2), "Nacrt armature");
    EXPECT_EQ(w.Stranice->tabText(3), QStringLiteral("Opterećenje"));
    EXPECT_EQ(w.Stranice->geometry().left(), 370);
    // QRect::right() is width minus one, so this means the pages reach the window's last pixel
    // column. They start where the 370-wide left panel ends.
    EXPECT_EQ(w.Stranice->geometry().right(), w.width() - 1);
    EXPECT_TRUE(w.MemoRezultati->isReadOnly());
    EXPECT_EQ(w.MemoRezultati->lineWrapMode(), QPlainTextEdit::NoWrap);
    // QFontInfo reports the font that was actually resolved, so the check passes only if a
    // fixed-pitch family was found on the system.
    EXPECT_TRUE(QFontInfo(w.MemoRezultati->font()).fixedPitch());
    EXPECT_TRUE(w.MemoRezultati->toPlainText().isEmpty());
    // On a fresh window, before any calculation, each of these three members is expected to test
    // false.
    EXPECT_FALSE(w.MfPresjek);
    EXPECT_FALSE(w.MfNacrt);
    EXPECT_FALSE(w.MfOpterecenje);
}

// The window is not shown here; the test relies on the geometry set at construction.
TEST_F(Prozor, OpensCentredWithItsTopLeftOnTheScreen) {
    const QRect zaslon = w.screen()->availableGeometry();
    const QRect prozor = w.geometry();
    // The top-left corner must lie on the screen in every case. The centring checks below apply
    // only along an axis where the window fits.
    EXPECT_TRUE(zaslon.contains(prozor.topLeft())) << prozor.x() << "," << prozor.y();
    const int slobodnoLijevo = prozor.left() - zaslon.left();
    const int slobodnoGore = prozor.top() - zaslon.top();
    if (prozor.width() <= zaslon.width()) {
        // The right margin minus the left margin must be 0 or 1, which allows for an odd leftover
        // pixel. For example, on a 1921-wide screen a 1200-wide window at x 360 leaves 360 on the
        // left and 361 on the right, a difference of 1.
        EXPECT_GE(zaslon.right() - prozor.right() - slobodnoLijevo, 0);
        EXPECT_LE(zaslon.right() - prozor.right() - slobodnoLijevo, 1);
    }
    if (prozor.height() <= zaslon.height()) {
        EXPECT_GE(zaslon.bottom() - prozor.bottom() - slobodnoGore, 0);
        EXPECT_LE(zaslon.bottom() - prozor.bottom() - slobodnoGore, 1);
    }
}

// Gives each numeric row's top y and default text, in the order of the numeric fields in
// PoljaUlaza.
TEST_F(Prozor, NumericRowsAtTheirPlacesWithTheDefaults) {
    const struct {
        int y;
        const char* tekst;
    } redovi[26] = {
        {112, "5"},   {136, "30"},  {160, "30"}, {184, "50"},  {208, "20"},   {232, "300"},
        {256, "300"}, {280, "0"},   {332, "30"}, {356, "10"},  {380, "0.3"},  {482, "500"},
        {506, "200"}, {556, "25"},  {580, "16"}, {604, "1.5"}, {628, "1.15"}, {652, "1"},
        {704, "0.3"}, {728, "250"}, {752, "50"}, {776, "28"},  {800, "0"},    {882, "0"},
        {906, "0"},   {984, "10"},
    };
    // Only fields whose control is Broj get a line edit. Their order must match w.Polja, so that
    // index i pairs a field with its edit and label.
    std::vector<const TPoljeUlaza*> brojcana;
    for (const TPoljeUlaza& p : PoljaUlaza())
        if (p.Kontrola == KontrolaPolja::Broj)
            brojcana.push_back(&p);
    ASSERT_EQ(brojcana.size(), 26u);
    ASSERT_EQ(w.Polja.size(), 26u);
    for (int i = 0; i < 26; ++i) {
        // Every edit is 80x21 at x 250, and its label sits at x 16, 3 pixels lower. For example,
        // row 0's edit is at y 112 and its label at (16, 115).
        EXPECT_EQ(w.Polja[i]->geometry(), QRect(250, redovi[i].y, 80, 21)) << i;
        EXPECT_EQ(w.Polja[i]->text(), redovi[i].tekst) << i;
        EXPECT_EQ(w.Natpisi[i]->pos(), QPoint(16, redovi[i].y + 3)) << i;
        // The label must be the text NatpisNaEkranu returns for the same field when called with 1.
        EXPECT_EQ(w.Natpisi[i]->text(), NatpisNaEkranu(*brojcana[i], 1)) << i;
        EXPECT_TRUE(w.Polja[i]->isEnabled()) << i; // a T section needs every row
    }
    // the last row, the fire rating's list, ends at 1055; below it the loads table under its
    // heading ends the content
    EXPECT_EQ(test::Lista(w, &TUlaz::Pozar)->geometry().bottom() + 1, 1055);
    // The table starts at 1092 and is 172 high, so it ends at 1264. That equals the content
    // height, so it is the last thing in the panel.
    EXPECT_EQ(w.TabelaTereta->geometry(), QRect(8, 1092, 322, 172));
    EXPECT_EQ(w.ScrollUlaz->widget()->height(), 1264);
}

TEST_F(Prozor, LabelsShowTheDrawingsSymbols) {
    const struct {
        double TUlaz::*clan;
        const char* tekst;
    } simboli[] = {
        {&TUlaz::psi2, "ψ2 (nazovistalna komb.)"},
        {&TUlaz::gamaC, "γc"},
        {&TUlaz::gamaS, "γs"},
        {&TUlaz::alfaCC, "αcc"},
        {&TUlaz::phiZad, "Koef. puzanja φ (0 = prema EC2)"},
    };
    // Polja and Natpisi are parallel, so a field's position in Polja gives the index of its label.
    const auto natpis = [&](double TUlaz::*clan) {
        const auto i = std::find(w.Polja.begin(), w.Polja.end(), test::Polje(w, clan));
        return w.Natpisi[std::size_t(i - w.Polja.begin())];
    };
    for (const auto& s : simboli)
        EXPECT_EQ(natpis(s.clan)->text(), QString::fromUtf8(s.tekst)) << s.tekst;
}

// Headings are bold and row captions are not. Each is found by its exact text and checked for
// position and weight.
TEST_F(Prozor, OtherRowsAndHeadings) {
    const struct {
        const char* tekst;
        QPoint mjesto;
        bool podebljano;
    } natpisi[] = {
        {"Oznaka pozicije", {16, 9}, false},
        {"Geometrija", {8, 92}, true},
        {"Opterećenje", {8, 312}, true},
        {"Materijal", {8, 436}, true},
        {"Razred betona", {16, 459}, false},
        {"Uporabljivost", {8, 684}, true},
        {"Klasa cementa", {16, 827}, false},
        {"Armatura (0 = program sam bira)", {8, 862}, true},
        {"Razred duktilnosti čelika", {16, 533}, false},
        {"Trajnost i požar", {8, 938}, true},
        {"Razred izloženosti", {16, 961}, false},
        {"Proračunski vijek uporabe [god.]", {16, 1011}, false},
        {"Požarna otpornost", {16, 1037}, false},
    };
    for (const auto& n : natpisi) {
        QLabel* l = Natpis(QString::fromUtf8(n.tekst));
        // Stops this test before a missing label would be dereferenced.
        ASSERT_NE(l, nullptr) << n.tekst;
        EXPECT_EQ(l->pos(), n.mjesto) << n.tekst;
        EXPECT_EQ(l->font().bold(), n.podebljano) << n.tekst;
    }

    EXPECT_EQ(w.EdOznaka->geometry(), QRect(250, 6, 80, 21));
    EXPECT_EQ(w.EdOznaka->text(), "POZ 411");

    EXPECT_EQ(w.RgPresjek->geometry(), QRect(8, 34, 322, 44));
    EXPECT_EQ(w.RgPresjek->title(), QStringLiteral("Poprečni presjek"));
    // The three section buttons have ids 0 to 2. Id 1, "T", is checked by default, which is why
    // every numeric row starts enabled.
    const auto tipovi = w.RgPresjekGumbi->buttons();
    ASSERT_EQ(tipovi.size(), 3);
    EXPECT_EQ(w.RgPresjekGumbi->button(0)->text(), "pravokutni");
    EXPECT_EQ(w.RgPresjekGumbi->button(1)->text(), "T");
    EXPECT_EQ(w.RgPresjekGumbi->button(2)->text(), "poluT");
    EXPECT_EQ(w.RgPresjekGumbi->checkedId(), 1);

    EXPECT_EQ(test::ChkVlastitaTezina(w)->geometry(), QRect(16, 404, 314, 20));
    EXPECT_EQ(test::ChkVlastitaTezina(w)->text(),
              QStringLiteral("Dodaj vlastitu težinu rebra (25 kN/m³)"));
    EXPECT_TRUE(test::ChkVlastitaTezina(w)->isChecked());

    EXPECT_EQ(test::CbBeton(w)->geometry(), QRect(250, 456, 80, 21));
    EXPECT_FALSE(test::CbBeton(w)->isEditable());
    QStringList razredi;
    for (int i = 0; i < test::CbBeton(w)->count(); ++i)
        razredi << test::CbBeton(w)->itemText(i);
    // There are seven concrete classes, and the first one is selected.
    EXPECT_EQ(razredi,
              QStringList({"C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55", "C50/60"}));
    EXPECT_EQ(test::CbBeton(w)->currentIndex(), 0);

    EXPECT_EQ(test::CbCement(w)->geometry(), QRect(250, 824, 80, 21));
    EXPECT_FALSE(test::CbCement(w)->isEditable());
    // With three items, where 0 is "S" and 2 is "R", the current "N" can only be index 1.
    ASSERT_EQ(test::CbCement(w)->count(), 3);
    EXPECT_EQ(test::CbCement(w)->itemText(0), "S");
    EXPECT_EQ(test::CbCement(w)->itemText(2), "R");
    EXPECT_EQ(test::CbCement(w)->currentText(), "N");

    // the lists of the steel, durability and fire, with their defaults chosen
    const struct {
        ClanUlaza clan;
        int y;
        QStringList izbori;
        QString odabrano;
    } liste[] = {
        {&TUlaz::RazredCelika, 530, {"A", "B", "C"}, "B"},
        {&TUlaz::RazredIzlozenosti,
         958,
         {"bez provjere", "X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2",
          "XS3"},
         "bez provjere"},
        {&TUlaz::VijekUporabe, 1008, {"50", "100"}, "50"},
        {&TUlaz::Pozar,
         1034,
         {"bez provjere", "R30", "R60", "R90", "R120", "R180", "R240"},
         "bez provjere"},
    };
    for (const auto& l : liste) {
        const QComboBox* lista = test::Lista(w, l.clan);
        // The field's name is used only to label failure messages.
        const char* ime = PoljeClana(l.clan).Ime;
        ASSERT_NE(lista, nullptr) << ime;
        // as wide as its longest choice needs, at least as the other rows, and right-aligned
        EXPECT_EQ(lista->geometry().right(), 329) << ime;
        EXPECT_EQ(lista->geometry().top(), l.y) << ime;
        EXPECT_EQ(lista->height(), 21) << ime;
        // The width is the larger of 80 and the combo's own size hint.
        EXPECT_EQ(lista->width(), std::max(80, lista->sizeHint().width())) << ime;
        EXPECT_FALSE(lista->isEditable()) << ime;
        QStringList izbori;
        for (int i = 0; i < lista->count(); ++i)
            izbori << lista->itemText(i);
        EXPECT_EQ(izbori, l.izbori) << ime;
        EXPECT_EQ(lista->currentText(), l.odabrano) << ime;
    }
}

// The bar's maximum is the content height, 1264, minus the viewport's height. After scrolling to
// the end, the table's bottom, mapped into window coordinates, must not reach below the top of the
// button strip.
TEST_F(Prozor, PanelScrollsAndButtonsStayVisible) {
    w.show();
    QApplication::processEvents();
    QScrollBar* traka = w.ScrollUlaz->verticalScrollBar();
    EXPECT_TRUE(traka->isVisible());
    EXPECT_EQ(traka->maximum(), 1264 - w.ScrollUlaz->viewport()->height());
    traka->setValue(traka->maximum());
    QApplication::processEvents();
    // the loads table, last in the panel, is now in view above the buttons
    const QPoint dno = w.TabelaTereta->mapTo(&w, QPoint(0, w.TabelaTereta->height()));
    EXPECT_LE(dno.y(), w.PanelGumbi->geometry().top());
    EXPECT_TRUE(w.BtnIfc->isVisible());
}

TEST_F(Prozor, FocusFollowsTheRows) {
    // The expected order is: the mark, the three section buttons, edits 0 to 10, the self-weight
    // box, concrete, edits 11 and 12, steel class, edits 13 to 22, cement, edits 23 and 24,
    // exposure, edit 25, service life, and fire.
    std::vector<QWidget*> ocekivano = {w.EdOznaka};
    for (QAbstractButton* b : w.RgPresjekGumbi->buttons())
        ocekivano.push_back(b);
    for (int i = 0; i <= 10; ++i)
        ocekivano.push_back(w.Polja[i]);
    ocekivano.push_back(test::ChkVlastitaTezina(w));
    ocekivano.push_back(test::CbBeton(w));
    ocekivano.push_back(w.Polja[11]);
    ocekivano.push_back(w.Polja[12]);
    ocekivano.push_back(test::Lista(w, &TUlaz::RazredCelika));
    for (int i = 13; i <= 22; ++i)
        ocekivano.push_back(w.Polja[i]);
    ocekivano.push_back(test::CbCement(w));
    ocekivano.push_back(w.Polja[23]);
    ocekivano.push_back(w.Polja[24]);
    ocekivano.push_back(test::Lista(w, &TUlaz::RazredIzlozenosti));
    ocekivano.push_back(w.Polja[25]);
    ocekivano.push_back(test::Lista(w, &TUlaz::VijekUporabe));
    ocekivano.push_back(test::Lista(w, &TUlaz::Pozar));

    std::vector<QWidget*> lanac;
    QWidget* sadrzaj = w.ScrollUlaz->widget();
    // The walk starts at the mark and follows nextInFocusChain. It keeps only widgets inside the
    // scroll content that accept Tab focus.
    for (QWidget* v = w.EdOznaka; lanac.size() < ocekivano.size(); v = v->nextInFocusChain()) {
        if (sadrzaj->isAncestorOf(v) && (v->focusPolicy() & Qt::TabFocus))
            lanac.push_back(v);
        // Stops when the chain wraps back to the start. A chain with too few matching widgets then
        // ends the loop and fails the comparison, instead of looping forever.
        if (v->nextInFocusChain() == w.EdOznaka)
            break;
    }
    EXPECT_EQ(lanac, ocekivano);
}

TEST_F(Prozor, FirstStopIsTheMarkAndEnterThereCalculates) {
    w.show();
    // The window is activated and events are processed so that focusWidget() is set. A hidden or
    // inactive window would report no focus.
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.EdOznaka);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.EdOznaka, &enter);
    EXPECT_TRUE(dijalozi.Poruke.empty());
    // Enter in the mark field runs a calculation. No dialog is raised, and the results start with
    // the program name and the default mark.
    EXPECT_TRUE(w.MemoRezultati->toPlainText().startsWith("TRABION POZ 411"));
}

TEST_F(Prozor, TabIntoARowOutOfViewScrollsItIn) {
    // At 500 pixels high the concrete list starts out of view. From edit 10, the first Tab reaches
    // the self-weight box and the second reaches concrete.
    w.resize(1200, 500);
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.Polja[10]->setFocus();
    for (int i = 0; i < 2; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Each key goes to the current focus widget, since focus moves after the first Tab.
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), test::CbBeton(w));
    const QWidget* pogled = w.ScrollUlaz->viewport();
    // The list's whole rectangle, mapped into the viewport, must lie inside it. This proves the
    // scroll area scrolled the list in.
    EXPECT_TRUE(pogled->rect().contains(
        QRect(test::CbBeton(w)->mapTo(pogled, QPoint(0, 0)), test::CbBeton(w)->size())));
}

TEST_F(Prozor, SectionTypeEnablesItsRows) {
    const struct {
        int tip;
        bool ploca; // hf, left distance, beff
        bool desno; // right distance
        const char* natpisLijevo;
    } slucajevi[] = {
        {0, false, false, "Svijetli razmak rebara lijevo [cm]"},
        {2, true, false, "Svijetli razmak do susj. rebra [cm]"},
        {1, true, true, "Svijetli razmak rebara lijevo [cm]"},
    };
    // The default section is T, so the order 0, 2, 1 makes each click change the checked type.
    for (const auto& s : slucajevi) {
        w.RgPresjekGumbi->button(s.tip)->click();
        for (int i = 0; i < 26; ++i) {
            // Row 6 is enabled only for T. Rows 4, 5 and 7 are enabled for T and half-T, and every
            // other row is always enabled. For example, with type 2, row 6 is greyed while rows 4,
            // 5 and 7 stay on.
            const bool omoguceno = i == 6 ? s.desno : (i == 4 || i == 5 || i == 7) ? s.ploca : true;
            EXPECT_EQ(w.Polja[i]->isEnabled(), omoguceno) << s.tip << " row " << i;
            EXPECT_EQ(w.Natpisi[i]->isEnabled(), omoguceno) << s.tip << " row " << i;
        }
        EXPECT_EQ(w.Natpisi[5]->text(), QString::fromUtf8(s.natpisLijevo)) << s.tip;
        EXPECT_EQ(w.Polja[4]->text(), "20"); // disabled rows keep their text
    }
}

TEST_F(Prozor, CommaLocaleShowsCommas) {
    TLazniDijalozi d;
    TUlaznaPloca hr(d, QLocale(QLocale::Croatian, QLocale::Croatia));
    EXPECT_EQ(hr.Polja[10]->text(), "0,3");
    EXPECT_EQ(hr.Polja[15]->text(), "1,5");
    EXPECT_EQ(hr.Polja[16]->text(), "1,15");
    EXPECT_EQ(hr.Polja[19]->text(), "250");
}

} // namespace
} // namespace trabion
