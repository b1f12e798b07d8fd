/*
 * Builds and drives the main window: a fixed-width left panel of input controls placed at absolute
 * coordinates inside a scroll area, four command buttons below it, and tabs for the results text
 * and two drawn pages. Numeric rows are created in the order of PoljeReda's indices. Polja and
 * Natpisi therefore share the row number that BrojcaniClan uses to read and write TUlaz members.
 * CitajUlaz reads the controls into Ulaz, validates it, and on error focuses the control the error
 * names. PostaviUlaz fills the controls from a position. Only edits made by the user reach
 * PriIzmjeni.
 */
#include "app/FormMain.h"

#include "app/Datoteke.h"
#include "app/FormatBroja.h"
#include "app/Polozaj.h"
#include "app/SlikaStranice.h"
#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace trabion {

namespace {

// The last numeric row of each group of the panel, and the two bar-count rows.
constexpr int ZadnjePoljeGeometrije = 7;
constexpr int ZadnjePoljeOpterecenja = 10;
constexpr int ZadnjePoljeMaterijala = 15;
constexpr int ZadnjePoljeUporabljivosti = 20;
// The two bar-count rows come right after the last serviceability row, 20, so they are rows 21 and
// 22.
constexpr int PoljeDonjih = 21;
constexpr int PoljeGornjih = 22;

QString NatpisClana(const ClanUlaza& clan) {
    // Natpis is UTF-8, so fromUtf8 keeps the Croatian letters.
    return QString::fromUtf8(PoljeClana(clan).Natpis);
}

} // namespace

TFormMain::TFormMain(TDijalozi& dijalozi, const QLocale& lokalitet)
    : Dijalozi(dijalozi), Separator(DecimalniZnak(lokalitet)) {
    FormCreate();
}

void TFormMain::FormCreate() {
    setWindowTitle(QStringLiteral("Trabion – proračun prema EN 1992-1-1"));
    // The size is the client area's: the frame belongs to the window manager, is unknown before
    // the window is mapped and absent without one.
    resize(1200, 820);
    QFont font;
    // Tahoma where the desktop has it, else the Arial-metric Liberation Sans.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
    font.setPointSize(8);
    setFont(font);

    auto* raspored = new QHBoxLayout(this);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(0);
    PanelLijevo = new QWidget(this);
    // The panel's width is fixed, and the tabs take all the remaining width through the stretch
    // factor 1.
    PanelLijevo->setFixedWidth(370);
    raspored->addWidget(PanelLijevo);
    auto* lijevo = new QVBoxLayout(PanelLijevo);
    lijevo->setContentsMargins(0, 0, 0, 0);
    lijevo->setSpacing(0);
    ScrollUlaz = new QScrollArea(PanelLijevo);
    ScrollUlaz->setFrameShape(QFrame::NoFrame);
    // The box itself takes no focus: the first stop is the first row.
    ScrollUlaz->setFocusPolicy(Qt::NoFocus);
    ScrollUlaz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lijevo->addWidget(ScrollUlaz, 1);
    PanelGumbi = new QWidget(PanelLijevo);
    PanelGumbi->setFixedHeight(80);
    lijevo->addWidget(PanelGumbi);

    NapraviUlaz();
    NapraviGumbe();
    NapraviStranice();
    raspored->addWidget(Stranice, 1);

    // The window is centred on its screen's available area when a screen is known; otherwise Qt's
    // default position stays.
    if (const QScreen* zaslon = screen())
        move(PolozajNaSredini(zaslon->availableGeometry(), size()));
    // The enabled rows and row 5's label are set for the default section type before any click.
    PresjekKlik();

    // Only what the user does: filling the controls from a position is no change.
    connect(EdOznaka, &QLineEdit::textEdited, this, &TFormMain::JaviIzmjenu);
    // These signals fire only on user action. textEdited, idClicked, clicked and activated stay
    // silent when PostaviUlaz changes the controls from code, unlike textChanged or toggled.
    for (QLineEdit* polje : Polja)
        connect(polje, &QLineEdit::textEdited, this, &TFormMain::JaviIzmjenu);
    connect(RgPresjekGumbi, &QButtonGroup::idClicked, this, &TFormMain::JaviIzmjenu);
    connect(ChkVlastitaTezina, &QCheckBox::clicked, this, &TFormMain::JaviIzmjenu);
    connect(CbBeton, &QComboBox::activated, this, &TFormMain::JaviIzmjenu);
    connect(CbCement, &QComboBox::activated, this, &TFormMain::JaviIzmjenu);
}

QLabel* TFormMain::DodajNatpis(const QString& tekst, int lijevo, int gore) {
    auto* natpis = new QLabel(tekst, SadrzajUlaza);
    natpis->move(lijevo, gore);
    natpis->adjustSize();
    return natpis;
}

void TFormMain::DodajNaslov(const QString& tekst, int& y) {
    // 8 pixels above the heading and 20 for the heading itself, so the next row starts 28 below
    // the previous y.
    y += 8;
    QLabel* naslov = DodajNatpis(tekst, 8, y);
    QFont podebljano = naslov->font();
    podebljano.setBold(true);
    naslov->setFont(podebljano);
    naslov->adjustSize();
    y += 20;
}

void TFormMain::DodajPolje(const QString& natpis, const QString& vrijednost, int& y) {
    // The first null entry of Polja is taken, so the order of the calls fixes each field's row
    // index. The first call fills row 0, and the twenty-third fills row 22.
    const auto i = std::find(Polja.begin(), Polja.end(), nullptr) - Polja.begin();
    Natpisi[i] = DodajNatpis(natpis, 16, y + 3);
    Polja[i] = new QLineEdit(vrijednost, SadrzajUlaza);
    // Every value field shares column 250, width 80 and height 21, and each row is 24 pixels high.
    Polja[i]->setGeometry(250, y, 80, 21);
    y += 24;
}

void TFormMain::NapraviUlaz() {
    TUlaz zadano;
    ZadaniUlaz(zadano);
    SadrzajUlaza = new QWidget;
    // Adds rows od to doUkljucivo inclusive. Each row gets its label, and its value from the
    // default input through that row's member pointer.
    const auto brojcano = [&](int od, int doUkljucivo, int& y) {
        for (int i = od; i <= doUkljucivo; ++i)
            DodajPolje(QString::fromUtf8(PoljeReda(i).Natpis),
                       BrojZaPolje(zadano.*BrojcaniClan(PoljeReda(i)), Separator), y);
    };

    int y = 6;
    DodajNatpis(NatpisClana(&TUlaz::Oznaka), 16, y + 3);
    EdOznaka = new QLineEdit(QString::fromStdString(zadano.Oznaka), SadrzajUlaza);
    EdOznaka->setGeometry(250, y, 80, 21);
    y += 28;

    RgPresjek = new QGroupBox(NatpisClana(&TUlaz::Presjek), SadrzajUlaza);
    RgPresjek->setGeometry(8, y, 322, 44);
    auto* stupci = new QHBoxLayout(RgPresjek);
    stupci->setContentsMargins(8, 0, 8, 2);
    RgPresjekGumbi = new QButtonGroup(this);
    for (const char* tip : {"pravokutni", "T", "poluT"}) {
        auto* gumb = new QRadioButton(QString::fromUtf8(tip), RgPresjek);
        stupci->addWidget(gumb, 1);
        // The ids 0, 1 and 2 follow the order of the buttons, so a button's id is the section
        // index stored in TUlaz::Presjek.
        RgPresjekGumbi->addButton(gumb, RgPresjekGumbi->buttons().size());
    }
    RgPresjekGumbi->button(zadano.Presjek)->setChecked(true);
    // idToggled fires for the button that loses the check as well as the one that gains it. Only
    // the gaining one updates the rows.
    connect(RgPresjekGumbi, &QButtonGroup::idToggled, this, [this](int, bool odabran) {
        if (odabran)
            PresjekKlik();
    });
    y += 50;

    DodajNaslov(QStringLiteral("Geometrija"), y);
    // The numeric rows are 0–7 for geometry, 8–10 for load, 11–15 for material and 16–20 for
    // serviceability, each block under its heading.
    brojcano(0, ZadnjePoljeGeometrije, y);
    DodajNaslov(QStringLiteral("Opterećenje"), y);
    brojcano(ZadnjePoljeGeometrije + 1, ZadnjePoljeOpterecenja, y);
    ChkVlastitaTezina = new QCheckBox(NatpisClana(&TUlaz::VlastitaTezina), SadrzajUlaza);
    ChkVlastitaTezina->setGeometry(16, y, 314, 20);
    ChkVlastitaTezina->setChecked(zadano.VlastitaTezina);
    y += 24;

    DodajNaslov(QStringLiteral("Materijal"), y);
    DodajNatpis(NatpisClana(&TUlaz::RazredBetona), 16, y + 3);
    CbBeton = new QComboBox(SadrzajUlaza);
    for (const char* razred : RazrediBetona)
        CbBeton->addItem(QString::fromUtf8(razred));
    CbBeton->setCurrentIndex(zadano.RazredBetona);
    CbBeton->setGeometry(250, y, 80, 21);
    y += 26;
    brojcano(ZadnjePoljeOpterecenja + 1, ZadnjePoljeMaterijala, y);

    DodajNaslov(QStringLiteral("Uporabljivost"), y);
    brojcano(ZadnjePoljeMaterijala + 1, ZadnjePoljeUporabljivosti, y);
    DodajNatpis(NatpisClana(&TUlaz::KlasaCementa), 16, y + 3);
    CbCement = new QComboBox(SadrzajUlaza);
    CbCement->addItems({QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("R")});
    CbCement->setCurrentIndex(1); // "N", whatever the defaults hold
    CbCement->setGeometry(250, y, 80, 21);
    y += 30;

    DodajNaslov(QStringLiteral("Armatura (0 = program sam bira)"), y);
    DodajPolje(QString::fromUtf8(PoljeReda(PoljeDonjih).Natpis), QString::number(zadano.BrojDonjih),
               y);
    DodajPolje(QString::fromUtf8(PoljeReda(PoljeGornjih).Natpis),
               QString::number(zadano.BrojGornjih), y);

    // The scroll range ends at the bottom of the last row.
    SadrzajUlaza->setFixedSize(RgPresjek->geometry().right() + 9,
                               Polja[PoljeGornjih]->geometry().bottom() + 1);
    ScrollUlaz->setWidget(SadrzajUlaza);
}

void TFormMain::NapraviGumbe() {
    // Each button gets fixed bounds in PanelGumbi and has clicked connected to the given member
    // function. autoDefault lets Enter press a focused button.
    const auto gumb = [this](const char* natpis, QRect granice, void (TFormMain::*klik)()) {
        auto* b = new QPushButton(QString::fromUtf8(natpis), PanelGumbi);
        b->setGeometry(granice);
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    BtnProracunaj = gumb("Proračunaj", {10, 8, 170, 30}, &TFormMain::BtnProracunajClick);
    BtnWord = gumb("Ispis u Word", {188, 8, 170, 30}, &TFormMain::BtnWordClick);
    BtnDxf = gumb("Izvoz nacrta u DXF", {10, 44, 170, 28}, &TFormMain::BtnDxfClick);
    BtnIfc = gumb("Izvoz modela u IFC", {188, 44, 170, 28}, &TFormMain::BtnIfcClick);
    // As the default button, Proračunaj is the one Enter presses when no other button has focus.
    BtnProracunaj->setDefault(true);
}

void TFormMain::NapraviStranice() {
    Stranice = new QTabWidget(this);
    const auto stranica = [this](QWidget* sadrzaj, const char* natpis) {
        auto* s = new QWidget;
        auto* r = new QVBoxLayout(s);
        r->setContentsMargins(0, 0, 0, 0);
        r->addWidget(sadrzaj);
        Stranice->addTab(s, QString::fromUtf8(natpis));
    };

    MemoRezultati = new QPlainTextEdit;
    MemoRezultati->setReadOnly(true);
    MemoRezultati->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoRezultati->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoRezultati->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The monospace hint and fixed pitch let Qt choose another fixed-width family when Courier New
    // is missing. The results text relies on equal character widths to line up its columns.
    QFont pisaci(QStringLiteral("Courier New"), 9);
    pisaci.setStyleHint(QFont::Monospace);
    pisaci.setFixedPitch(true);
    MemoRezultati->setFont(pisaci);
    stranica(MemoRezultati, "Rezultati");

    // The pages are created without a parent. Adding them to the layout inside stranica gives them
    // the tab's widget as parent.
    SlikaPresjek = new TSlikaStranice(MfPresjek, nullptr);
    stranica(SlikaPresjek, "Presjek");
    SlikaNacrt = new TSlikaStranice(MfNacrt, nullptr);
    stranica(SlikaNacrt, "Nacrt armature");
}

void TFormMain::PresjekKlik() {
    // checkedId is -1 when no button is checked, which happens after PostaviUlaz gets a section
    // index out of range. Then t > 0 and t == 1 are both false, so all four rows are disabled.
    const int t = RgPresjekGumbi->checkedId();
    const auto omoguci = [this](int i, bool da) {
        Polja[i]->setEnabled(da);
        Natpisi[i]->setEnabled(da);
    };
    // Rows 4, 5 and 7 are used by T and half-T sections (t = 1 or 2), and row 6 only by T (t = 1).
    // A rectangular section (t = 0) disables all four.
    omoguci(4, t > 0);
    omoguci(5, t > 0);
    omoguci(6, t == 1);
    omoguci(7, t > 0);
    // Row 5's label depends on the section type. With nothing checked, uint8_t(-1) passes 255 to
    // NatpisPolja.
    Natpisi[5]->setText(QString::fromStdString(NatpisPolja(5, uint8_t(t))));
    Natpisi[5]->adjustSize();
}

double TFormMain::CitajBroj(int i) {
    const std::string tekst = Polja[i]->text().toStdString();
    // Text that ProcitajBroj cannot read throws GreskaUlaza naming this row's field. CitajUlaz
    // catches it and focuses that row.
    if (const auto broj = ProcitajBroj(tekst))
        return *broj;
    throw GreskaUlaza(PorukaNeispravanBroj(tekst, Natpisi[i]->text().toStdString()),
                      PoljeReda(i).Ime);
}

void TFormMain::Fokusiraj(QWidget* kontrola) {
    // A disabled control, such as a row for another section type, is not focused.
    // ensureWidgetVisible scrolls the panel to bring the control into view.
    if (kontrola && kontrola->isEnabled()) {
        kontrola->setFocus();
        ScrollUlaz->ensureWidgetVisible(kontrola);
    }
}

QWidget* TFormMain::KontrolaPolja(const std::string& ime) const {
    // Oznaka and KlasaCementa have no numeric row, so they map to their own controls. An unknown
    // name, or a field with Red < 0, gives null, and Fokusiraj ignores null.
    if (ime == "Oznaka")
        return EdOznaka;
    if (ime == "KlasaCementa")
        return CbCement;
    const TPoljeUlaza* polje = NadjiPolje(ime);
    return polje && polje->Red >= 0 ? Polja[std::size_t(polje->Red)] : nullptr;
}

void TFormMain::CitajKontrole(TUlaz& U) {
    U.Oznaka = Obrezi(EdOznaka->text().toStdString());
    U.Presjek = uint8_t(RgPresjekGumbi->checkedId());
    for (int i = 0; i <= ZadnjePoljeOpterecenja; ++i)
        U.*BrojcaniClan(PoljeReda(i)) = CitajBroj(i);
    U.VlastitaTezina = ChkVlastitaTezina->isChecked();
    U.RazredBetona = CbBeton->currentIndex();
    // fyk and Es get 500 and 200 whatever the controls hold, because the panel has no rows for
    // them.
    U.fyk = 500;
    U.Es = 200;
    // Rows 11 to 20 are read after the concrete class. The first unreadable row throws and leaves
    // U partly updated.
    for (int i = ZadnjePoljeOpterecenja + 1; i <= ZadnjePoljeUporabljivosti; ++i)
        U.*BrojcaniClan(PoljeReda(i)) = CitajBroj(i);
    U.KlasaCementa = ProcitajKlasuCementa(CbCement->currentText().toStdString());
    // The bar counts are read as numbers and converted by BrojSipki.
    U.BrojDonjih = BrojSipki(CitajBroj(PoljeDonjih));
    U.BrojGornjih = BrojSipki(CitajBroj(PoljeGornjih));
}

bool TFormMain::CitajUlaz() {
    try {
        CitajKontrole(Ulaz);
        // The bar-count fields are read a second time as plain numbers and passed to ProvjeriUlaz
        // with Ulaz.
        ProvjeriUlaz(Ulaz, CitajBroj(PoljeDonjih), CitajBroj(PoljeGornjih));
        return true;
    } catch (const GreskaUlaza& e) {
        // The faulty control gets focus first, and then the message box opens over it.
        Fokusiraj(KontrolaPolja(e.Polje));
        Greska(QString::fromStdString(e.what()));
        return false;
    }
}

void TFormMain::PostaviUlaz(const TUlaz& U) {
    EdOznaka->setText(QString::fromStdString(U.Oznaka));
    // A section index out of range (from a file) leaves no type chosen, and the rules reject it.
    if (QAbstractButton* tip = RgPresjekGumbi->button(U.Presjek)) {
        tip->setChecked(true);
    } else if (QAbstractButton* odabran = RgPresjekGumbi->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // switched off briefly to clear the choice.
        RgPresjekGumbi->setExclusive(false);
        odabran->setChecked(false);
        RgPresjekGumbi->setExclusive(true);
    }
    // Rows 0–20 are written through their member pointers. The two bar counts below are written as
    // integers.
    for (int i = 0; i <= ZadnjePoljeUporabljivosti; ++i)
        Polja[std::size_t(i)]->setText(BrojZaPolje(U.*BrojcaniClan(PoljeReda(i)), Separator));
    Polja[PoljeDonjih]->setText(QString::number(U.BrojDonjih));
    Polja[PoljeGornjih]->setText(QString::number(U.BrojGornjih));
    ChkVlastitaTezina->setChecked(U.VlastitaTezina);
    CbBeton->setCurrentIndex(
        U.RazredBetona >= 0 && U.RazredBetona < CbBeton->count() ? U.RazredBetona : -1);
    // findText gives -1 for any class letter other than S, N or R, and that leaves the box with no
    // selection.
    CbCement->setCurrentIndex(CbCement->findText(QString(QChar::fromLatin1(U.KlasaCementa))));
    // Called directly because idToggled fires only when the checked button changes, not when the
    // type stays the same or none is left chosen.
    PresjekKlik();
}

void TFormMain::FokusNaOznaku() {
    Fokusiraj(EdOznaka);
}

void TFormMain::JaviIzmjenu() {
    // PriIzmjeni may be unset, and then nothing is notified.
    if (PriIzmjeni)
        PriIzmjeni();
}

void TFormMain::keyPressEvent(QKeyEvent* e) {
    // Enter in an input control, which the control itself leaves unused, calculates.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Enter triggers the calculation only while focus is inside the input panel; elsewhere it
    // takes the default handling. click() emits clicked, which runs BtnProracunajClick.
    if (enter && SadrzajUlaza->isAncestorOf(focusWidget())) {
        BtnProracunaj->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormMain::Greska(const QString& tekst) {
    // Both messages go through Dijalozi, so a test's TDijalozi receives them instead of a real
    // message box.
    Dijalozi.Poruka(VrstaPoruke::Greska, QStringLiteral("Greška"), tekst);
}

void TFormMain::Obavijest(const QString& tekst) {
    Dijalozi.Poruka(VrstaPoruke::Obavijest, QStringLiteral("Obavijest"), tekst);
}

} // namespace trabion
