/*
 * Tests how the panel reads its controls into Ulaz through CitajUlaz, alone or through a click on
 * "Proračunaj". Each test builds a panel over TLazniDijalozi, which records messages instead of
 * showing them. It types text into the rows by their place in Polja, then checks four things: the
 * one error message, the control left with the focus, whether that control is scrolled into view,
 * and which values reached Ulaz. A text that is not a number stops the reading at its row. The
 * input rules run only after every control has been read, in a fixed order, and the first rule
 * broken is the one reported.
 */
#include "app/UlaznaPloca.h"
#include "app/tests/KontrolePloce.h"
#include "app/tests/LazniDijalozi.h"
#include "engine/Tablice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace trabion {
namespace {

// QLocale::c() fixes the panel's locale, so the results do not depend on the machine the tests run
// on.
struct CitajUlaz : ::testing::Test {
    TLazniDijalozi dijalozi;
    TUlaznaPloca w{dijalozi, QLocale::c()};

    // A message of another kind, or more than one message, gives a text that matches no expected
    // message, so the comparison fails and prints what went wrong.
    QString JedinaGreska() {
        if (dijalozi.Poruke.size() != 1 || dijalozi.Poruke[0].Vrsta != VrstaPoruke::Greska)
            return "(not one error box)";
        return dijalozi.Poruke[0].Tekst;
    }
};

// The default mark, section type and bsup of 30 stay, and Lsv gets the typed 6. Row 3 holds "70",
// but Ulaz.h stays 0 because reading stops at the bad row 2.
TEST_F(CitajUlaz, BadNumberNamesTheRowFocusesItAndKeepsWhatWasRead) {
    w.show();
    w.Polja[0]->setText("6");
    w.Polja[2]->setText("abc");
    w.Polja[3]->setText("70");
    EXPECT_FALSE(w.CitajUlaz());
    EXPECT_EQ(JedinaGreska(), QStringLiteral("Neispravan broj: \"abc\" (Širina rebra bw [cm])"));
    EXPECT_EQ(w.focusWidget(), w.Polja[2]);
    EXPECT_EQ(w.Ulaz.Oznaka, "POZ 411");
    EXPECT_EQ(w.Ulaz.Presjek, 1);
    EXPECT_EQ(w.Ulaz.Lsv, 6);
    EXPECT_EQ(w.Ulaz.bsup, 30);
    EXPECT_EQ(w.Ulaz.h, 0); // after the failure nothing more is read
}

// At a height of 500 the input box must scroll, which the ASSERT checks. Rows 24 and 13 are
// reached from the top and row 0 from the bottom, so the focused row has to be scrolled in both
// directions.
TEST_F(CitajUlaz, BadNumberOutOfViewIsScrolledIntoView) {
    const struct {
        int polje;
        bool odozdo; // the box starts scrolled to its end
    } slucajevi[] = {{24, false}, {0, true}, {13, false}};
    w.resize(1200, 500); // every one of these rows starts out of view
    w.show();
    QApplication::processEvents();
    QScrollBar* traka = w.ScrollUlaz->verticalScrollBar();
    ASSERT_GT(traka->maximum(), 0);
    for (const auto& s : slucajevi) {
        traka->setValue(s.odozdo ? traka->maximum() : 0);
        // processEvents lets the scroll and, later, the focus change take effect before positions
        // are measured.
        QApplication::processEvents();
        const QString staro = w.Polja[s.polje]->text();
        w.Polja[s.polje]->setText("x");
        EXPECT_FALSE(w.CitajUlaz());
        QApplication::processEvents();
        EXPECT_EQ(w.focusWidget(), w.Polja[s.polje]) << s.polje;
        const QWidget* pogled = w.ScrollUlaz->viewport();
        const QRect mjesto(w.Polja[s.polje]->mapTo(pogled, QPoint(0, 0)), w.Polja[s.polje]->size());
        EXPECT_TRUE(pogled->rect().contains(mjesto)) << s.polje << " at " << mjesto.y();
        // Restoring the row means the next case fails only on its own row.
        w.Polja[s.polje]->setText(staro);
    }
}

TEST_F(CitajUlaz, MessagesQuoteTheTextAsTyped) {
    const struct {
        int polje;
        const char* tekst;
        const char* poruka;
    } slucajevi[] = {
        {1, " 1.234,5 ", "Neispravan broj: \" 1.234,5 \" (Širina ležaja bsup [cm])"},
        {15, "", "Neispravan broj: \"\" (γc)"}, // named by the label the user sees
        {24, "2 3", "Neispravan broj: \"2 3\" (Broj šipki gornje armature (Poz 2))"},
    };
    // A fresh panel per case keeps each case to exactly one recorded message.
    for (const auto& s : slucajevi) {
        TLazniDijalozi d;
        TUlaznaPloca f(d, QLocale::c());
        f.Polja[s.polje]->setText(QString::fromUtf8(s.tekst));
        EXPECT_FALSE(f.CitajUlaz());
        ASSERT_EQ(d.Poruke.size(), 1u);
        EXPECT_EQ(d.Poruke[0].Tekst, QString::fromUtf8(s.poruka));
    }
}

// Button 0 disables the slab row 4 (hf). Its bad text is still read and reported, but the focus
// stays on the mark.
TEST_F(CitajUlaz, DisabledRowIsStillReadButNotFocused) {
    w.show();
    w.RgPresjekGumbi->button(0)->click();
    w.EdOznaka->setFocus();
    w.Polja[4]->setText("x");
    EXPECT_FALSE(w.CitajUlaz());
    EXPECT_EQ(JedinaGreska(), QStringLiteral("Neispravan broj: \"x\" (Debljina ploče hf [cm])"));
    EXPECT_EQ(w.focusWidget(), w.EdOznaka);
}

// Button 2 changes the caption of row 5, and the message names the row by the caption the user
// currently sees.
TEST_F(CitajUlaz, HalfTLabelInTheMessage) {
    w.RgPresjekGumbi->button(2)->click();
    w.Polja[5]->setText("?");
    EXPECT_FALSE(w.CitajUlaz());
    EXPECT_EQ(JedinaGreska(),
              QStringLiteral("Neispravan broj: \"?\" (Svijetli razmak do susj. rebra [cm])"));
}

// Rows 0 to 22 and row 25 are read as doubles. The texts show that a comma and a point both act as
// the decimal mark, that surrounding spaces are dropped and that an exponent is accepted. Rows 23
// and 24 become the whole bar counts BrojDonjih and BrojGornjih, so "2.0" gives 2 and "4e0" gives
// 4.
TEST_F(CitajUlaz, EveryControlGoesIntoItsField) {
    const char* tekstovi[26] = {" 12,5 ", "31",  "32",  "60",  "15",  "250.5", "260", "100", "40",
                                "0",      "0,4", "550", "190", "30",  "20",    "1.4", "1,1", "0.85",
                                "0.2",    "300", "70",  "14",  "2,5", "2.0",   "4e0", "15"};
    ASSERT_EQ(w.Polja.size(), 26u);
    for (int i = 0; i < 26; ++i)
        w.Polja[i]->setText(tekstovi[i]);
    w.EdOznaka->setText("  Greda č.2 ");
    w.RgPresjekGumbi->button(2)->click();
    test::ChkVlastitaTezina(w)->setChecked(false);
    test::CbBeton(w)->setCurrentIndex(3);
    test::Lista(w, &TUlaz::RazredCelika)->setCurrentIndex(2);
    test::CbCement(w)->setCurrentIndex(2);
    test::Lista(w, &TUlaz::RazredIzlozenosti)->setCurrentIndex(7);
    test::Lista(w, &TUlaz::VijekUporabe)->setCurrentIndex(1);
    test::Lista(w, &TUlaz::Pozar)->setCurrentIndex(3);

    ASSERT_TRUE(w.CitajUlaz()) << JedinaGreska().toStdString();
    EXPECT_TRUE(dijalozi.Poruke.empty());
    const TUlaz& U = w.Ulaz;
    EXPECT_EQ(U.Oznaka, "Greda č.2");
    EXPECT_EQ(U.Presjek, 2);
    const double ocekivano[] = {12.5, 31, 32, 60,  15,  250.5, 260, 100, 40, 0,  0.4, 550,
                                190,  30, 20, 1.4, 1.1, 0.85,  0.2, 300, 70, 14, 2.5, 15};
    const double procitano[] = {U.Lsv,     U.bsup,    U.bw, U.h,     U.hf,     U.RazmakL,
                                U.RazmakD, U.beffZad, U.g,  U.q,     U.psi2,   U.fyk,
                                U.Es,      U.cnom,    U.dg, U.gamaC, U.gamaS,  U.alfaCC,
                                U.wmax,    U.ProgibL, U.RH, U.t0,    U.phiZad, U.Dcdev};
    for (int i = 0; i < 24; ++i)
        EXPECT_DOUBLE_EQ(procitano[i], ocekivano[i]) << "row " << i;
    EXPECT_FALSE(U.VlastitaTezina);
    EXPECT_EQ(U.RazredBetona, 3);
    EXPECT_EQ(U.RazredCelika, "C");
    EXPECT_EQ(U.KlasaCementa, 'R');
    EXPECT_EQ(U.BrojDonjih, 2);
    EXPECT_EQ(U.BrojGornjih, 4);
    EXPECT_EQ(U.RazredIzlozenosti, "XD2");
    EXPECT_EQ(U.VijekUporabe, 100);
    EXPECT_EQ(U.Pozar, 90);
}

// The first case shows that the bar-count rule is reported before the geometry rule, even though h
// = 10 also breaks geometry. A bar count must be 0 or 2 to 999 and whole, so 0.6 and 998.6 are
// refused and 999.4 does not round to a valid count. A missing gap to the neighbouring rib is
// refused for section 1 but accepted for section 2.
TEST_F(CitajUlaz, RulesApplyInOrderOnTheValuesRead) {
    const struct {
        std::vector<std::pair<int, const char*>> polja;
        int presjek;
        const char* poruka; // nullptr: accepted
    } slucajevi[] = {
        {{{23, "1"}, {3, "10"}}, 1, "Broj šipki mora biti 0 (automatski odabir) ili najmanje 2."},
        {{{24, "0.6"}}, 1, "Broj šipki mora biti cijeli broj."},
        {{{23, "998.6"}}, 1, "Broj šipki mora biti cijeli broj."},
        {{{24, "999,4"}}, 1, "Broj šipki mora biti cijeli broj."},
        {{{23, "3"}, {24, "-0.5"}}, 1, "Broj šipki mora biti cijeli broj."},
        {{{23, "1000"}}, 1, "Broj šipki može biti najviše 999."},
        {{{23, "1e300"}}, 1, "Broj šipki može biti najviše 999."},
        {{{3, "10"}, {13, "5"}},
         1,
         "Provjerite geometriju: raspon i ležaj > 0, bw >= 15 cm, h >= 20 cm."},
        {{{6, "0"}}, 1, "Zadajte svijetli razmak do susjednog rebra desno ili beff."},
        {{{6, "0"}}, 2, nullptr},
        {{{4, "45"}}, 0, nullptr}, // a rectangle has no slab to check
        {{{13, "81"}}, 1, "Zaštitni sloj treba biti između 15 i 80 mm."},
        {{{20, "100"}}, 1, "RH mora biti između 0 i 100 %, a t0 veći od 0."},
    };
    for (const auto& s : slucajevi) {
        TLazniDijalozi d;
        TUlaznaPloca f(d, QLocale::c());
        f.RgPresjekGumbi->button(s.presjek)->click();
        for (const auto& [i, tekst] : s.polja)
            f.Polja[i]->setText(tekst);
        // Each case checks both outcomes together: a listed message means refusal with exactly
        // that text, and nullptr means acceptance with no message at all.
        const bool ok = f.CitajUlaz();
        const std::string opis = s.poruka ? s.poruka : "accepted";
        EXPECT_EQ(ok, s.poruka == nullptr) << opis;
        if (s.poruka) {
            ASSERT_EQ(d.Poruke.size(), 1u) << opis;
            EXPECT_EQ(d.Poruke[0].Tekst, QString::fromUtf8(s.poruka));
        } else {
            EXPECT_TRUE(d.Poruke.empty()) << opis;
        }
    }
}

// A broken rule puts the focus on the first row it concerns, scrolled into view; a rule on
// values the window fixes, or a disabled row, leaves the focus where it was.
TEST_F(CitajUlaz, BrokenRuleFocusesItsRow) {
    const struct {
        std::vector<std::pair<int, QString>> polja; // row -1: the mark
        int presjek;
        const char* poruka;
        int fokus; // row, -1: the mark, -2: where it was
    } slucajevi[] = {
        {{{15, "0"}},
         1,
         "Koeficijenti gama_c i gama_s moraju biti veći od 0, a alfa_cc između 0 i 1.",
         15},
        {{{17, "1.01"}, {16, "-1"}},
         1,
         "Koeficijenti gama_c i gama_s moraju biti veći od 0, a alfa_cc između 0 i 1.",
         16},
        {{{10, "1.5"}}, 1, "Koeficijent psi2 mora biti između 0 i 1.", 10},
        {{{7, "-1"}, {22, "-0.5"}},
         1,
         "Zrno agregata mora biti veće od 0, a zadani koeficijent puzanja i beff ne smiju biti "
         "negativni.",
         22},
        {{{7, "-1"}},
         0,
         "Zrno agregata mora biti veće od 0, a zadani koeficijent puzanja i beff ne smiju biti "
         "negativni.",
         -2},
        {{{2, "1000.5"}, {0, "50"}},
         1,
         "Provjerite geometriju: raspon najviše 50 m, ležaj i visina najviše 500 cm, bw najviše "
         "600 cm.",
         2},
        {{{-1, QString(101, u'č')}}, 1, "Oznaka pozicije može imati najviše 100 znakova.", -1},
        {{{-1, QStringLiteral("A\nZADOVOLJAVA")}},
         1,
         "Oznaka pozicije ne smije sadržavati kontrolne znakove.",
         -1},
        {{{24, "2.5"}}, 1, "Broj šipki mora biti cijeli broj.", 24},
    };
    // Putting the focus on the button first makes "where it was" a known control for the cases
    // that must not move the focus.
    for (const auto& s : slucajevi) {
        TLazniDijalozi d;
        TUlaznaPloca f(d, QLocale::c());
        f.resize(1200, 500);
        f.show();
        f.RgPresjekGumbi->button(s.presjek)->click();
        f.BtnProracunaj->setFocus();
        for (const auto& [i, tekst] : s.polja)
            (i < 0 ? f.EdOznaka : f.Polja[i])->setText(tekst);
        EXPECT_FALSE(f.CitajUlaz()) << s.poruka;
        QApplication::processEvents();
        ASSERT_EQ(d.Poruke.size(), 1u) << s.poruka;
        EXPECT_EQ(d.Poruke[0].Tekst, QString::fromUtf8(s.poruka));
        // This maps the case's code to the control that should hold the focus: -2 for the button,
        // -1 for the mark, and otherwise the row at that index.
        const QWidget* fokus = s.fokus == -2   ? f.BtnProracunaj
                               : s.fokus == -1 ? static_cast<QWidget*>(f.EdOznaka)
                                               : f.Polja[s.fokus];
        EXPECT_EQ(f.focusWidget(), fokus) << s.poruka;
        if (s.fokus != -2) {
            const QWidget* pogled = f.ScrollUlaz->viewport();
            const QRect mjesto(fokus->mapTo(pogled, QPoint(0, 0)), fokus->size());
            EXPECT_TRUE(pogled->rect().contains(mjesto)) << s.poruka;
        }
    }
}

// A value from a file that no choice of its list holds shows no choice and stays as it was, for
// the rules to name; the lists read from a choice give its value.
TEST_F(CitajUlaz, AValueNoChoiceHoldsStaysForTheRules) {
    // ZadaniUlaz gives a complete valid input. Only the exposure class and the fire resistance are
    // then set to values that none of the list choices holds.
    w.show();
    TUlaz U;
    ZadaniUlaz(U);
    U.RazredIzlozenosti = "XC9";
    U.Pozar = 45;
    w.PostaviUlaz(U);
    QComboBox* izlozenost = test::Lista(w, &TUlaz::RazredIzlozenosti);
    // A value that no choice holds leaves the list with no selection, index -1, and is not
    // replaced by a choice.
    EXPECT_EQ(izlozenost->currentIndex(), -1);
    EXPECT_EQ(test::Lista(w, &TUlaz::Pozar)->currentIndex(), -1);
    // The exposure rule is checked before the fire rule, so the exposure class is reported first
    // and its list takes the focus.
    EXPECT_FALSE(w.CitajUlaz());
    EXPECT_EQ(JedinaGreska(),
              QStringLiteral("Razred izloženosti mora biti X0, XC1 do XC4, XD1 do "
                             "XD3 ili XS1 do XS3 (prazno bez provjere trajnosti)."));
    EXPECT_EQ(w.focusWidget(), izlozenost);
    EXPECT_EQ(w.Ulaz.RazredIzlozenosti, "XC9");
    EXPECT_EQ(w.Ulaz.Pozar, 45);

    // Once a real choice is made, exposure passes, and the unchanged 45 minutes is reported next
    // by the fire rule.
    izlozenost->setCurrentIndex(izlozenost->findText("XS1"));
    dijalozi.Poruke.clear();
    EXPECT_FALSE(w.CitajUlaz());
    EXPECT_EQ(
        JedinaGreska(),
        QStringLiteral("Požarna otpornost mora biti 0, 30, 60, 90, 120, 180 ili 240 minuta."));
    EXPECT_EQ(w.Ulaz.RazredIzlozenosti, "XS1");
}

// 100 characters is accepted, while the 101 in BrokenRuleFocusesItsRow is refused. The count is in
// characters, not in the bytes of the multibyte letter.
TEST_F(CitajUlaz, HundredCharacterMarkIsAccepted) {
    w.EdOznaka->setText(QString(100, u'ž'));
    EXPECT_TRUE(w.CitajUlaz()) << JedinaGreska().toStdString();
    EXPECT_EQ(QString::fromStdString(w.Ulaz.Oznaka), QString(100, u'ž'));
}

// Reading finishes before the rules run, so after the refusal Ulaz holds the new Lsv, cnom and bar
// count. Rez, the summary and both drawings still show the earlier run.
TEST_F(CitajUlaz, RejectedInputKeepsThePreviousRunButNotTheOldFields) {
    w.BtnProracunaj->click();
    ASSERT_TRUE(dijalozi.Poruke.empty());
    const QString sazetak = w.MemoRezultati->toPlainText();
    const double MEd = w.Rez.MEd;
    w.Polja[0]->setText("7");
    w.Polja[13]->setText("90"); // cnom: rule 7 fails after everything is read
    w.Polja[24]->setText("3");
    w.BtnProracunaj->click();
    EXPECT_EQ(JedinaGreska(), QStringLiteral("Zaštitni sloj treba biti između 15 i 80 mm."));
    EXPECT_EQ(w.Ulaz.Lsv, 7);
    EXPECT_EQ(w.Ulaz.cnom, 90);
    EXPECT_EQ(w.Ulaz.BrojGornjih, 3);
    EXPECT_EQ(w.Rez.MEd, MEd);
    EXPECT_EQ(w.MemoRezultati->toPlainText(), sazetak);
    EXPECT_TRUE(w.MfPresjek && w.MfNacrt);
}

// Without an earlier run, a refused input leaves the panel's first state: an empty summary, no
// section drawing and a zero Leff.
TEST_F(CitajUlaz, InvalidInputRunsNoDesign) {
    w.Polja[13]->setText("10");
    w.BtnProracunaj->click();
    EXPECT_EQ(JedinaGreska(), QStringLiteral("Zaštitni sloj treba biti između 15 i 80 mm."));
    EXPECT_TRUE(w.MemoRezultati->toPlainText().isEmpty());
    EXPECT_FALSE(w.MfPresjek);
    EXPECT_EQ(w.Rez.Leff, 0);
}

} // namespace
} // namespace trabion
