/*
 * Builds the program's main panel. At the left is a fixed-width column: a scroll box of rows
 * generated from PoljaUlaza (label and line edit, list, check box, or the section radio group),
 * the loads table under them, and four action buttons. At the right are the tabbed result pages.
 * Kontrole and NatpisiPolja are indexed by IndeksPolja and hold null for fields without a control.
 * PostaviUlaz fills the controls from a TUlaz and keeps it as Prikazano. CitajUlaz reads the
 * controls back through CitajKontrole, copying control-less fields from Prikazano, checks the
 * result, and on GreskaUlaza focuses the offending control or loads cell and shows the message.
 */
#include "app/UlaznaPloca.h"

#include "app/Datoteke.h"
#include "app/FormatBroja.h"
#include "app/NatpisiPolja.h"
#include "app/Polozaj.h"
#include "app/SlikaStranice.h"
#include "app/TabelaTereta.h"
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

// The panel's rows: a label at the left, the control at the right edge, one under another.
constexpr int LijevoNatpisa = 16;
// The control column's left edge. With SirinaKontrole it puts every control's right edge at 330,
// inside SirinaSadrzaja 338.
constexpr int LijevoKontrole = 250;
constexpr int SirinaKontrole = 80;
constexpr int VisinaKontrole = 21;
constexpr int SirinaSadrzaja = 338;

// How far down the next row starts: the mark and the last list of a group keep a little more air
// below them.
int VisinaReda(KontrolaPolja k, bool zadnjiUGrupi) {
    switch (k) {
    case KontrolaPolja::Tekst:
        return 28;
    case KontrolaPolja::Izbor:
        return zadnjiUGrupi ? 30 : 26;
    case KontrolaPolja::Gumbi:
        return 50;
    default:
        return 24;
    }
}

// Pozicija yields "", so NapraviUlaz writes no heading above that group.
const char* NaslovGrupe(GrupaPolja g) {
    switch (g) {
    case GrupaPolja::Pozicija:
        break;
    case GrupaPolja::Geometrija:
        return "Geometrija";
    case GrupaPolja::Opterecenje:
        return "Opterećenje";
    case GrupaPolja::Materijal:
        return "Materijal";
    case GrupaPolja::Uporabljivost:
        return "Uporabljivost";
    case GrupaPolja::Armatura:
        return "Armatura (0 = program sam bira)";
    case GrupaPolja::Trajnost:
        return "Trajnost i požar";
    }
    return "";
}

// Labels are first made for section index 0; PresjekKlik relabels them for the chosen section.
QString Natpis(const TPoljeUlaza& p) {
    return NatpisNaEkranu(p, 0);
}

} // namespace

TUlaznaPloca::TUlaznaPloca(TDijalozi& dijalozi, const QLocale& lokalitet)
    : Dijalozi(dijalozi), Separator(DecimalniZnak(lokalitet)) {
    FormCreate();
}

void TUlaznaPloca::FormCreate() {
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
    // Holds the two rows of buttons placed by NapraviGumbe at y 8 and 44.
    PanelGumbi->setFixedHeight(80);
    lijevo->addWidget(PanelGumbi);

    NapraviUlaz();
    NapraviGumbe();
    NapraviStranice();
    raspored->addWidget(Stranice, 1);

    // screen() can be null, in which case the window stays where it is.
    if (const QScreen* zaslon = screen())
        move(PolozajNaSredini(zaslon->availableGeometry(), size()));
}

QLabel* TUlaznaPloca::DodajNatpis(const QString& tekst, int lijevo, int gore) {
    auto* natpis = new QLabel(tekst, SadrzajUlaza);
    natpis->move(lijevo, gore);
    // The rows are placed by hand without layouts, so each label is sized to its text here.
    natpis->adjustSize();
    return natpis;
}

// A heading takes 8 pixels of air plus a 20-pixel row, advancing y by 28 in all.
void TUlaznaPloca::DodajNaslov(const QString& tekst, int& y) {
    y += 8;
    QLabel* naslov = DodajNatpis(tekst, 8, y);
    QFont podebljano = naslov->font();
    podebljano.setBold(true);
    naslov->setFont(podebljano);
    naslov->adjustSize();
    y += 20;
}

void TUlaznaPloca::NapraviUlaz() {
    TUlaz zadano;
    // The panel starts out showing the default input.
    ZadaniUlaz(zadano);
    SadrzajUlaza = new QWidget;
    // The rows are measured in the panel's font before the scroll box adopts them.
    SadrzajUlaza->setFont(font());
    // Sized to every field, so IndeksPolja indexes directly; fields skipped as Nema keep null.
    Kontrole.assign(PoljaUlaza().size(), nullptr);
    NatpisiPolja.assign(PoljaUlaza().size(), nullptr);

    int y = 6;
    int dno = 0;
    const auto polja = PoljaUlaza();
    for (std::size_t i = 0; i < polja.size(); ++i) {
        const TPoljeUlaza& p = polja[i];
        if (p.Kontrola == KontrolaPolja::Nema)
            continue;
        // Group boundaries compare the neighbouring fields in PoljaUlaza, whether or not those
        // fields have a control.
        if (i == 0 || polja[i - 1].Grupa != p.Grupa)
            if (const char* naslov = NaslovGrupe(p.Grupa); *naslov)
                DodajNaslov(QString::fromUtf8(naslov), y);
        const bool zadnji = i + 1 == polja.size() || polja[i + 1].Grupa != p.Grupa;
        Kontrole[i] = NapraviKontrolu(p, y);
        dno = std::max(dno, Kontrole[i]->geometry().bottom() + 1);
        y += VisinaReda(p.Kontrola, zadnji);
    }
    // Below every row, so that the rows keep their places and a position without loads reads
    // as before.
    NapraviTabeluTereta(y);
    // PostaviUlaz needs the loads table and the section group, so it comes after both are built.
    EdOznaka = qobject_cast<QLineEdit*>(Kontrola(PoljeClana(&TUlaz::Oznaka)));
    PostaviUlaz(zadano);

    // The scroll range ends at the bottom of the loads table.
    SadrzajUlaza->setFixedSize(SirinaSadrzaja, TabelaTereta->geometry().bottom() + 1);
    ScrollUlaz->setWidget(SadrzajUlaza);
}

void TUlaznaPloca::NapraviTabeluTereta(int& y) {
    DodajNaslov(QStringLiteral("Dodatna opterećenja (sile, na dijelu raspona)"), y);
    TabelaTereta = new TTabelaTereta(Separator, SadrzajUlaza);
    // A fixed 172-pixel box; y moves past it by the same amount.
    TabelaTereta->setGeometry(8, y, SirinaSadrzaja - 16, 172);
    TabelaTereta->PriIzmjeni = [this] { JaviIzmjenu(); };
    y += 172;
}

QWidget* TUlaznaPloca::NapraviKontrolu(const TPoljeUlaza& p, int y) {
    const std::size_t i = IndeksPolja(p);
    // A row: its label, then the control beside it.
    const auto redak = [&]<class T>(T* kontrola) {
        kontrola->setGeometry(LijevoKontrole, y, SirinaKontrole, VisinaKontrole);
        return kontrola;
    };
    // A label 3 pixels lower lines its text up with the 21-pixel control beside it.
    const auto natpis = [&] { NatpisiPolja[i] = DodajNatpis(Natpis(p), LijevoNatpisa, y + 3); };
    switch (p.Kontrola) {
    case KontrolaPolja::Tekst:
    case KontrolaPolja::Broj: {
        natpis();
        auto* polje = redak(new QLineEdit(SadrzajUlaza));
        connect(polje, &QLineEdit::textEdited, this, &TUlaznaPloca::JaviIzmjenu);
        if (p.Kontrola == KontrolaPolja::Broj) {
            // Only number fields are listed in Polja, which PostaviSeparator rewrites; text fields
            // keep their characters.
            Polja.push_back(polje);
            Natpisi.push_back(NatpisiPolja[i]);
        }
        return polje;
    }
    case KontrolaPolja::Izbor: {
        natpis();
        auto* lista = redak(new QComboBox(SadrzajUlaza));
        for (std::size_t j = 0; j < p.Izbori.size(); ++j)
            lista->addItem(QString::fromUtf8(NatpisIzbora(p, j)));
        // A list whose longest choice needs more room grows to the left, its right edge in line
        // with the other rows.
        if (const int sirina = lista->sizeHint().width(); sirina > SirinaKontrole)
            lista->setGeometry(LijevoKontrole + SirinaKontrole - sirina, y, sirina, VisinaKontrole);
        connect(lista, &QComboBox::activated, this, &TUlaznaPloca::JaviIzmjenu);
        return lista;
    }
    case KontrolaPolja::Kvacica: {
        // The check box carries its own label, so NatpisiPolja stays null and PresjekKlik never
        // disables it. The section group box is treated the same way.
        auto* kvacica = new QCheckBox(Natpis(p), SadrzajUlaza);
        kvacica->setGeometry(LijevoNatpisa, y, SirinaSadrzaja - 8 - LijevoNatpisa, 20);
        connect(kvacica, &QCheckBox::clicked, this, &TUlaznaPloca::JaviIzmjenu);
        return kvacica;
    }
    case KontrolaPolja::Gumbi: {
        RgPresjek = new QGroupBox(Natpis(p), SadrzajUlaza);
        RgPresjek->setGeometry(8, y, SirinaSadrzaja - 16, 44);
        auto* stupci = new QHBoxLayout(RgPresjek);
        stupci->setContentsMargins(8, 0, 8, 2);
        RgPresjekGumbi = new QButtonGroup(this);
        for (const char* izbor : p.Izbori) {
            auto* gumb = new QRadioButton(QString::fromUtf8(izbor), RgPresjek);
            stupci->addWidget(gumb, 1);
            // The ids run 0, 1, 2 … in the order of p.Izbori, and that id is the section value
            // that PostaviUlaz sets and CitajKontrole stores.
            RgPresjekGumbi->addButton(gumb, RgPresjekGumbi->buttons().size());
        }
        // idToggled fires for the button turned off as well as the one turned on, so only the
        // latter reruns PresjekKlik. It also fires on PostaviUlaz's setChecked.
        connect(RgPresjekGumbi, &QButtonGroup::idToggled, this, [this](int, bool odabran) {
            if (odabran)
                PresjekKlik();
        });
        // idClicked comes only from the user, so a programmatic change of section is not reported.
        connect(RgPresjekGumbi, &QButtonGroup::idClicked, this, &TUlaznaPloca::JaviIzmjenu);
        return RgPresjek;
    }
    case KontrolaPolja::Nema:
        break;
    }
    return nullptr;
}

void TUlaznaPloca::NapraviGumbe() {
    const auto gumb = [this](const char* natpis, QRect granice, void (TUlaznaPloca::*klik)()) {
        auto* b = new QPushButton(QString::fromUtf8(natpis), PanelGumbi);
        b->setGeometry(granice);
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, klik);
        return b;
    };
    BtnProracunaj = gumb("Proračunaj", {10, 8, 170, 30}, &TUlaznaPloca::BtnProracunajClick);
    BtnWord = gumb("Ispis u Word", {188, 8, 170, 30}, &TUlaznaPloca::BtnWordClick);
    BtnDxf = gumb("Izvoz nacrta u DXF", {10, 44, 170, 28}, &TUlaznaPloca::BtnDxfClick);
    BtnIfc = gumb("Izvoz modela u IFC", {188, 44, 170, 28}, &TUlaznaPloca::BtnIfcClick);
    // Proračunaj is the default button; keyPressEvent also clicks it on Enter inside the input
    // rows.
    BtnProracunaj->setDefault(true);
}

void TUlaznaPloca::NapraviStranice() {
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
    QFont pisaci(QStringLiteral("Courier New"), 9);
    pisaci.setStyleHint(QFont::Monospace);
    pisaci.setFixedPitch(true);
    MemoRezultati->setFont(pisaci);
    stranica(MemoRezultati, "Rezultati");

    // The pages keep references to the member pictures, so each repaint shows whatever the member
    // holds at that time.
    SlikaPresjek = new TSlikaStranice(MfPresjek, nullptr);
    stranica(SlikaPresjek, "Presjek");
    SlikaNacrt = new TSlikaStranice(MfNacrt, nullptr);
    stranica(SlikaNacrt, "Nacrt armature");
    SlikaOpterecenje = new TSlikaStranice(MfOpterecenje, nullptr);
    stranica(SlikaOpterecenje, "Opterećenje");
}

void TUlaznaPloca::PresjekKlik() {
    // checkedId is -1 with no section chosen, which reaches NatpisNaEkranu as uint8_t 255.
    const int t = RgPresjekGumbi->checkedId();
    for (const TPoljeUlaza& p : PoljaUlaza()) {
        QLabel* natpis = NatpisiPolja[IndeksPolja(p)];
        if (!natpis)
            continue;
        const bool vrijedi = VrijediZaPresjek(p, t);
        // A field with a label always has a control, since the label is only made beside one.
        Kontrola(p)->setEnabled(vrijedi);
        natpis->setEnabled(vrijedi);
        if (p.NatpisPoluT) {
            natpis->setText(NatpisNaEkranu(p, uint8_t(t)));
            natpis->adjustSize();
        }
    }
}

double TUlaznaPloca::CitajBroj(const TPoljeUlaza& p) {
    const std::string tekst = qobject_cast<QLineEdit*>(Kontrola(p))->text().toStdString();
    if (const auto broj = ProcitajBroj(tekst))
        return *broj;
    // The message names the field by its label as currently shown, while p.Ime lets CitajUlaz find
    // the control to focus.
    throw GreskaUlaza(
        PorukaNeispravanBroj(tekst, NatpisiPolja[IndeksPolja(p)]->text().toStdString()), p.Ime);
}

void TUlaznaPloca::Fokusiraj(QWidget* kontrola) {
    // A null or disabled control is left alone.
    if (kontrola && kontrola->isEnabled()) {
        kontrola->setFocus();
        ScrollUlaz->ensureWidgetVisible(kontrola);
    }
}

QWidget* TUlaznaPloca::Kontrola(const TPoljeUlaza& p) const {
    return Kontrole[IndeksPolja(p)];
}

// Fields are read in PoljaUlaza order and the first bad one throws, leaving the fields before it
// already written into U. Loads are read last.
void TUlaznaPloca::CitajKontrole(TUlaz& U) {
    for (const TPoljeUlaza& p : PoljaUlaza()) {
        QWidget* k = Kontrola(p);
        switch (p.Kontrola) {
        case KontrolaPolja::Nema:
            // Fields without a control keep the value last passed to PostaviUlaz.
            PrepisiPolje(p, Prikazano, U);
            break;
        case KontrolaPolja::Tekst:
            UpisiVrijednost(p, Obrezi(qobject_cast<QLineEdit*>(k)->text().toStdString()), U);
            break;
        case KontrolaPolja::Broj:
            if (p.Vrsta == VrstaPolja::CijeliBroj)
                UpisiVrijednost(p, BrojSipki(CitajBroj(p), p.Ime), U);
            else
                UpisiVrijednost(p, CitajBroj(p), U);
            break;
        case KontrolaPolja::Izbor:
            // A list without a choice shows a value none of its choices holds: it stays for the
            // rules to name.
            if (const int i = qobject_cast<QComboBox*>(k)->currentIndex(); i < 0)
                PrepisiPolje(p, Prikazano, U);
            else
                UpisiVrijednost(p, VrijednostIzbora(p, std::size_t(i)), U);
            break;
        case KontrolaPolja::Kvacica:
            UpisiVrijednost(p, qobject_cast<QCheckBox*>(k)->isChecked(), U);
            break;
        case KontrolaPolja::Gumbi:
            UpisiVrijednost(p, uint8_t(RgPresjekGumbi->checkedId()), U);
            break;
        }
    }
    U.tereti = TabelaTereta->Tereti();
}

bool TUlaznaPloca::CitajUlaz() {
    try {
        // Reads straight into the member Ulaz, so after a failure Ulaz holds the values read up to
        // the bad field.
        CitajKontrole(Ulaz);
        ProvjeriUlaz(Ulaz);
        return true;
    } catch (const GreskaUlaza& e) {
        // "tereti" marks an error in the loads table; the table is scrolled into view and the row
        // and field the error carries are selected.
        if (e.Polje == "tereti") {
            ScrollUlaz->ensureWidgetVisible(TabelaTereta);
            TabelaTereta->Fokusiraj(e.Teret, e.PoljeTereta);
        } else {
            const TPoljeUlaza* polje = NadjiPolje(e.Polje);
            // A field name NadjiPolje cannot find leaves the focus where it is.
            Fokusiraj(polje ? Kontrola(*polje) : nullptr);
        }
        Greska(QString::fromStdString(e.what()));
        return false;
    }
}

void TUlaznaPloca::PostaviUlaz(const TUlaz& U) {
    // Kept for the fields without a control and for lists left without a choice, which
    // CitajKontrole copies back.
    Prikazano = U;
    for (const TPoljeUlaza& p : PoljaUlaza()) {
        QWidget* k = Kontrola(p);
        switch (p.Kontrola) {
        case KontrolaPolja::Nema:
            break;
        case KontrolaPolja::Tekst:
            // setText, setCurrentIndex and setChecked do not emit textEdited, activated or
            // clicked, so filling the controls reports no change.
            qobject_cast<QLineEdit*>(k)->setText(
                QString::fromStdString(U.*std::get<std::string TUlaz::*>(p.Clan)));
            break;
        case KontrolaPolja::Broj:
            qobject_cast<QLineEdit*>(k)->setText(
                p.Vrsta == VrstaPolja::CijeliBroj
                    ? QString::number(U.*std::get<int32_t TUlaz::*>(p.Clan))
                    : BrojZaPolje(U.*BrojcaniClan(p), Separator));
            break;
        case KontrolaPolja::Izbor:
            // IndeksIzbora −1 leaves the list blank, and CitajKontrole then copies the value from
            // Prikazano.
            qobject_cast<QComboBox*>(k)->setCurrentIndex(IndeksIzbora(p, U));
            break;
        case KontrolaPolja::Kvacica:
            qobject_cast<QCheckBox*>(k)->setChecked(U.*std::get<bool TUlaz::*>(p.Clan));
            break;
        case KontrolaPolja::Gumbi:
            // A section index out of range (from a file) leaves no type chosen, and the rules
            // reject it.
            if (QAbstractButton* tip =
                    RgPresjekGumbi->button(U.*std::get<uint8_t TUlaz::*>(p.Clan))) {
                tip->setChecked(true);
            } else if (QAbstractButton* odabran = RgPresjekGumbi->checkedButton()) {
                // An exclusive group refuses to uncheck its checked button, so exclusivity is
                // lifted for that one step.
                RgPresjekGumbi->setExclusive(false);
                odabran->setChecked(false);
                RgPresjekGumbi->setExclusive(true);
            }
            break;
        }
    }
    TabelaTereta->Postavi(U.tereti);
    // Called directly because an unchanged section raises no toggle, yet the labels must match the
    // new input.
    PresjekKlik();
}

void TUlaznaPloca::PostaviSeparator(char separator) {
    for (QLineEdit* polje : Polja)
        polje->setText(polje->text().replace(QChar(Separator), QChar(separator)));
    TabelaTereta->PostaviSeparator(separator);
    Separator = separator;
    // When there is a section picture the calculation is shown again, so its numbers follow the
    // new separator.
    if (MfPresjek)
        PrikaziProracun();
}

void TUlaznaPloca::FokusNaOznaku() {
    Fokusiraj(EdOznaka);
}

void TUlaznaPloca::JaviIzmjenu() {
    if (PriIzmjeni)
        PriIzmjeni();
}

void TUlaznaPloca::keyPressEvent(QKeyEvent* e) {
    // Enter in an input control, which the control itself leaves unused, calculates.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // The loads table accepts Enter itself, so only the other input controls reach this.
    if (enter && SadrzajUlaza->isAncestorOf(focusWidget())) {
        BtnProracunaj->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TUlaznaPloca::Greska(const QString& tekst) {
    Dijalozi.Poruka(VrstaPoruke::Greska, QStringLiteral("Greška"), tekst);
}

void TUlaznaPloca::Obavijest(const QString& tekst) {
    Dijalozi.Poruka(VrstaPoruke::Obavijest, QStringLiteral("Obavijest"), tekst);
}

} // namespace trabion
