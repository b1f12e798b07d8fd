/*
 * Builds the main window and keeps the position list, the input panel and the document in step.
 * The constructor puts the list beside TUlaznaPloca, adds the menus and the live design, sizes and
 * centres the window, hooks up the panel's callbacks and starts the recovery timer. Typing in the
 * panel marks it unstored and restarts the design timer. Before anything changes the selection or
 * the positions, PohraniPanel stores that typing, and the change is refused when it cannot. List
 * commands snapshot the document, act, record an undo step through Zabiljezi and redraw everything
 * with PrikaziDokument.
 */
#include "app/Prozor.h"

#include "app/ModelPozicija.h"
#include "app/NedavneDatoteke.h"
#include "app/Oporavak.h"
#include "app/Polozaj.h"
#include "app/Pomoc.h"
#include "app/Postavke.h"
#include "app/UlaznaPloca.h"
#include "engine/Greska.h"
#include "engine/Ulaz.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace trabion {

namespace {

// The left panel's fixed width, which the constructor adds to the panel's width when sizing the
// window.
constexpr int SirinaListe = 170;

// Green for satisfied, red for a failed check or a design error, amber for invalid input, and grey
// for anything else, including a position not designed yet.
QColor BojaStanja(StanjePozicije s) {
    switch (s) {
    case StanjePozicije::Zadovoljava:
        return QColor(0x2e, 0x9e, 0x3a);
    case StanjePozicije::NeZadovoljava:
    case StanjePozicije::GreskaProracuna:
        return QColor(0xd3, 0x2f, 0x2f);
    case StanjePozicije::NeispravanUlaz:
        return QColor(0xf0, 0xa0, 0x00);
    case StanjePozicije::NijeProracunata:
        break;
    }
    return QColor(0x9e, 0x9e, 0x9e);
}

// A filled disc for a verdict, a ring for a position not designed yet.
QIcon ZnakStanja(StanjePozicije s) {
    // Draws a white 12 px disc first, then a 9 px circle inset by 1.5 px on top. A verdict gets a
    // filled circle with a 1 px pen; a position not designed gets an unfilled 2 px ring.
    QPixmap slika(12, 12);
    slika.fill(Qt::transparent);
    QPainter p(&slika);
    p.setRenderHint(QPainter::Antialiasing);
    const bool puni = s != StanjePozicije::NijeProracunata;
    // A white rim keeps the sign visible on the selection's colour.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0, 0, 12, 12));
    p.setPen(QPen(BojaStanja(s), puni ? 1 : 2));
    p.setBrush(puni ? QBrush(BojaStanja(s)) : Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    return QIcon(slika);
}

// The state's name as a sentence starts.
QString NazivStanjaVelikim(StanjePozicije s) {
    QString naziv = QString::fromUtf8(NazivStanja(s));
    // Only the first character is raised; the rest of the name keeps its case.
    naziv[0] = naziv[0].toUpper();
    return naziv;
}

// Builds the list item's tooltip. Verdicts get fixed sentences. Invalid input gets the state's
// name followed by the stored message. A failed design gets the error prefix and the message.
// Anything else gets the capitalised name for "not designed".
QString OpisStanja(const TPozicijaProjekta& P) {
    const QString poruka = QString::fromStdString(P.Poruka);
    switch (P.Stanje) {
    case StanjePozicije::Zadovoljava:
        return QStringLiteral("Proračunata: sve provjere zadovoljavaju.");
    case StanjePozicije::NeZadovoljava:
        return QStringLiteral("Proračunata: neka provjera ne zadovoljava.");
    case StanjePozicije::NeispravanUlaz:
        return NazivStanjaVelikim(P.Stanje) + QStringLiteral(": ") + poruka;
    case StanjePozicije::GreskaProracuna:
        return QString::fromUtf8(PrefiksGreskeProracuna) + poruka;
    case StanjePozicije::NijeProracunata:
        break;
    }
    return NazivStanjaVelikim(StanjePozicije::NijeProracunata) + QStringLiteral(".");
}

} // namespace

TProzor::TProzor(TDijalozi& dijalozi, const QLocale& lokalitet)
    : Dijalozi(dijalozi), Dok(NoviDokument()) {
    Forma = new TUlaznaPloca(dijalozi, lokalitet);
    // The separator is overridden only by a stored choice; without one, the panel keeps what its
    // locale gave it.
    if (const auto zarez = SpremljeniDecimalniZarez())
        Forma->PostaviSeparator(*zarez ? ',' : '.');
    auto* sredina = new QWidget(this);
    auto* raspored = new QHBoxLayout(sredina);
    raspored->setContentsMargins(0, 0, 0, 0);
    raspored->setSpacing(0);
    NapraviListu();
    // NapraviListu puts the list inside a panel of its own, so that panel is added here and not
    // the bare list.
    raspored->addWidget(ListaPozicija->parentWidget());
    // With stretch 1 the input panel takes all extra width, because the list panel has a fixed
    // width.
    raspored->addWidget(Forma, 1);
    setCentralWidget(sredina);
    NapraviMeni();
    NapraviUzivo();
    setFont(Forma->font());
    setAcceptDrops(true);

    // The panel and pages keep their 1200 x 820; the list and the menu bar come on top of it.
    resize(SirinaListe + Forma->width(), Forma->height() + menuBar()->sizeHint().height());
    // screen() can return null; the window is then left where the system places it.
    if (const QScreen* zaslon = screen())
        move(PolozajNaSredini(zaslon->availableGeometry(), size()));

    // From here on, each edit in the panel goes to PanelIzmijenjen and each finished design goes
    // to Proracunata.
    Forma->PriIzmjeni = [this] { PanelIzmijenjen(); };
    Forma->NakonProracuna = [this](bool proracunato) { Proracunata(proracunato); };
    // setInterval accepts std::chrono values, so the two minutes become 120000 ms.
    TimerOporavka.setInterval(RazmakOporavka);
    connect(&TimerOporavka, &QTimer::timeout, this, &TProzor::SpremiZaOporavak);
    TimerOporavka.start();

    ProracunajSve(Dok.Projekt);
    PrikaziDokument();
    Forma->FokusNaOznaku();
}

QMenu* TProzor::DodajMeni(const QString& naslov) {
    return menuBar()->addMenu(naslov);
}

QAction* TProzor::DodajNaredbu(QMenu* meni, const QString& natpis, const QKeySequence& tipke,
                               std::function<void()> naredba) {
    QAction* akcija = meni->addAction(natpis);
    akcija->setShortcut(tipke);
    // The command is moved into the slot. Passing this as the context drops the connection when
    // the window is destroyed.
    connect(akcija, &QAction::triggered, this, [naredba = std::move(naredba)] { naredba(); });
    return akcija;
}

void TProzor::NapraviMeni() {
    MeniDatoteka = DodajMeni(QStringLiteral("&Datoteka"));
    DodajNaredbu(MeniDatoteka, QStringLiteral("&Novi"), QKeySequence(Qt::CTRL | Qt::Key_N),
                 [this] { Novi(); });
    DodajNaredbu(MeniDatoteka, QStringLiteral("&Otvori…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                 [this] { Otvori(); });
    DodajNaredbu(MeniDatoteka, QStringLiteral("&Spremi"), QKeySequence(Qt::CTRL | Qt::Key_S),
                 [this] { Spremi(); });
    DodajNaredbu(MeniDatoteka, QStringLiteral("Spremi &kao…"),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SpremiKao(); });
    MeniDatoteka->addSeparator();
    DodajNaredbu(MeniDatoteka, QStringLiteral("&Uvoz iz CSV-a…"), {}, [this] { UvozCsvClick(); });
    DodajNaredbu(MeniDatoteka, QStringLiteral("Izvoz u &CSV…"), {}, [this] { IzvozCsvClick(); });
    MeniDatoteka->addSeparator();
    MeniNedavne = MeniDatoteka->addMenu(QStringLiteral("Nedavne &datoteke"));
    MeniDatoteka->addSeparator();
    DodajNaredbu(MeniDatoteka, QStringLiteral("&Postavke…"), {}, [this] { PostavkeClick(); });
    MeniDatoteka->addSeparator();
    DodajNaredbu(MeniDatoteka, QStringLiteral("&Izlaz"), {}, [this] { close(); });
    // Fills the recent-files submenu now that MeniNedavne exists.
    OsvjeziNedavne();
    NapraviMeniUredi();

    // The commands of the selected position's outputs, beside its buttons.
    QMenu* izvjestaj = DodajMeni(QStringLiteral("&Izvještaj"));
    DodajNaredbu(izvjestaj, QStringLiteral("Ispis u &Word"), {}, [this] { Forma->BtnWordClick(); });
    DodajNaredbu(izvjestaj, QStringLiteral("Izvoz u &PDF…"), {},
                 [this] { Forma->IzvjestajPdfClick(); });
    DodajNaredbu(izvjestaj, QStringLiteral("&Ispis…"), QKeySequence(Qt::CTRL | Qt::Key_P),
                 [this] { Forma->IspisIzvjestajaClick(); });
    QMenu* nacrt = DodajMeni(QStringLiteral("&Nacrt"));
    DodajNaredbu(nacrt, QStringLiteral("Izvoz nacrta u &DXF"), {},
                 [this] { Forma->BtnDxfClick(); });
    DodajNaredbu(nacrt, QStringLiteral("Izvoz u &PDF…"), {}, [this] { Forma->NacrtPdfClick(); });
    DodajNaredbu(nacrt, QStringLiteral("&Ispis…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                 [this] { Forma->IspisNacrtaClick(); });
    QMenu* projekt = DodajMeni(QStringLiteral("&Projekt"));
    DodajNaredbu(projekt, QStringLiteral("P&odaci o projektu…"), {},
                 [this] { PodaciProjektaClick(); });
    projekt->addSeparator();
    DodajNaredbu(projekt, QStringLiteral("Ispis projekta u &Word"), {},
                 [this] { IzvjestajProjektaClick(); });
    DodajNaredbu(projekt, QStringLiteral("Ispis projekta u &PDF…"), {},
                 [this] { IzvjestajProjektaPdfClick(); });
    DodajNaredbu(projekt, QStringLiteral("Izvoz nacrta projekta u &DXF"), {},
                 [this] { NacrtiProjektaClick(); });
    DodajNaredbu(projekt, QStringLiteral("&Nacrti u PDF…"), {},
                 [this] { NacrtiProjektaPdfClick(); });
    DodajNaredbu(projekt, QStringLiteral("Izvoz modela projekta u &IFC"), {},
                 [this] { ModelProjektaClick(); });
    QMenu* pomoc = DodajMeni(QStringLiteral("Po&moć"));
    DodajNaredbu(pomoc, QStringLiteral("&O programu"), {},
                 [this] { Dijalozi.Prikazi(NaslovOProgramu, TekstOProgramu()); });
    DodajNaredbu(pomoc, QStringLiteral("&Pojmovnik"), {},
                 [this] { Dijalozi.Prikazi(NaslovPojmovnika, TekstPojmovnika()); });
}

void TProzor::PostavkeClick() {
    // The dialog starts from the separator in use, which may come from the locale and not from a
    // stored choice. Cancel changes nothing.
    const auto postavke = Dijalozi.Postavke({Forma->DecimalniSeparator() == ','});
    if (!postavke)
        return;
    // The choice is stored first so it lasts across runs, then applied to the panel at once.
    SpremiPostavke(*postavke);
    Forma->PostaviSeparator(postavke->DecimalniZarez ? ',' : '.');
}

void TProzor::OsvjeziNedavne() {
    // The submenu is rebuilt from scratch on every call, so entries from an older list do not
    // remain.
    MeniNedavne->clear();
    const QStringList popis = NedavneDatoteke();
    for (int i = 0; i < popis.size(); ++i) {
        // The path is copied into the lambda, so each entry opens its own file after the loop has
        // ended.
        const QString put = popis[i];
        // "&1" to "&8": the digit chooses it from the keyboard.
        DodajNaredbu(MeniNedavne,
                     QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(put)), {},
                     [this, put] {
                         // Unsaved changes are offered for saving first; a cancel keeps the
                         // current project open.
                         if (PitajSpremanje())
                             OtvoriDatoteku(put);
                     });
    }
    // An empty list greys out the submenu instead of showing it empty.
    MeniNedavne->setEnabled(!popis.isEmpty());
}

void TProzor::NapraviListu() {
    auto* panel = new QWidget;
    // The width is fixed to SirinaListe so that the constructor's width sum holds.
    panel->setFixedWidth(SirinaListe);
    auto* stupac = new QVBoxLayout(panel);
    stupac->setContentsMargins(6, 6, 6, 6);
    stupac->setSpacing(4);
    ListaPozicija = new QListWidget(panel);
    stupac->addWidget(ListaPozicija, 1);
    // Each button is parented to the panel, added below the list, and runs its own command through
    // a moved-in lambda.
    const auto gumb = [&](const char* natpis, const char* savjet, std::function<void()> klik) {
        auto* b = new QPushButton(QString::fromUtf8(natpis), panel);
        b->setToolTip(QString::fromUtf8(savjet));
        connect(b, &QPushButton::clicked, this, [klik = std::move(klik)] { klik(); });
        stupac->addWidget(b);
        return b;
    };
    BtnDodaj = gumb("Dodaj", "Nova pozicija, kopija odabrane pod sljedećom oznakom",
                    [this] { DodajPozicijuClick(); });
    BtnUdvostruci = gumb("Udvostruči", "Kopija odabrane pozicije odmah ispod nje, s rezultatima",
                         [this] { UdvostruciClick(); });
    BtnObrisi = gumb("Obriši", "Briše odabranu poziciju", [this] { ObrisiClick(); });
    BtnGore = gumb("Gore", "Pomiče odabranu poziciju gore", [this] { PomakniClick(true); });
    BtnDolje = gumb("Dolje", "Pomiče odabranu poziciju dolje", [this] { PomakniClick(false); });
    // Selection changes go to OdaberiRed, which may refuse them; PrikaziDokument blocks this
    // signal while it rebuilds the list.
    connect(ListaPozicija, &QListWidget::currentRowChanged, this, &TProzor::OdaberiRed);
}

void TProzor::PrikaziDokument() {
    {
        // The blocker keeps clearing, refilling and setting the row from calling OdaberiRed with
        // rows in passing; it is released at the closing brace, before the panel is shown.
        const QSignalBlocker tiho(ListaPozicija);
        ListaPozicija->clear();
        // Items are added in project order, then given icon and tooltip, so item i always matches
        // position i.
        for (const TPozicijaProjekta& P : Dok.Projekt.Pozicije)
            ListaPozicija->addItem(QString::fromStdString(P.Ulaz.Oznaka));
        for (std::size_t i = 0; i < Dok.Projekt.Pozicije.size(); ++i)
            OsvjeziStavku(i);
        ListaPozicija->setCurrentRow(int(Dok.Odabrana));
    }
    // The panel receives the project's data and file path before the selected position is shown.
    Forma->PodaciProjekta = Dok.Projekt.Podaci;
    Forma->PutProjekta = Dok.Put;
    ModelPozicija->Osvjezi();
    PrikaziPoziciju();
    OsvjeziNaslov();
}

void TProzor::PrikaziPoziciju() {
    const TPozicijaProjekta& P = OdabranaPozicija(Dok);
    Forma->PostaviUlaz(P.Ulaz);
    // The panel now shows exactly the stored input, so nothing is waiting to be stored.
    PanelNepohranjen = false;
    Forma->OcistiStranice();
    PrikaziStanje();
    // Delete is disabled when only one position is left; ObrisiClick checks the same rule.
    BtnObrisi->setEnabled(Dok.Projekt.Pozicije.size() > 1);
}

void TProzor::OsvjeziStavku(std::size_t i) {
    const TPozicijaProjekta& P = Dok.Projekt.Pozicije[i];
    QListWidgetItem* stavka = ListaPozicija->item(int(i));
    stavka->setText(QString::fromStdString(P.Ulaz.Oznaka));
    stavka->setIcon(ZnakStanja(P.Stanje));
    stavka->setToolTip(OpisStanja(P));
}

void TProzor::OsvjeziNaslov() {
    // Qt shows its modified mark at "[*]", e.g. "name[*] – panel title", and setWindowModified
    // below decides whether the mark appears.
    setWindowTitle(QString::fromStdString(ImeDokumenta(Dok)) + QStringLiteral("[*] – ") +
                   Forma->windowTitle());
    // The window counts as modified when the project changed or the panel holds typing not yet
    // stored.
    setWindowModified(Dok.Izmijenjen || PanelNepohranjen);
}

void TProzor::OdaberiRed(int red) {
    // A negative row, as after clearing the list, or the row already selected needs nothing.
    if (red < 0 || std::size_t(red) == Dok.Odabrana)
        return;
    // Typing that cannot be stored keeps the selection on this position, and ZadrziOdabir moves
    // the list back to it.
    if (!PohraniPanel(false)) {
        ZadrziOdabir();
        return;
    }
    Dok.Odabrana = std::size_t(red);
    PrikaziPoziciju();
}

bool TProzor::PohraniPanel(bool javi) {
    // The result is read from PanelNepohranjen after the design runs, so ProracunajPanel decides
    // whether the typing was stored.
    ProracunajPanel();
    if (!PanelNepohranjen)
        return true;
    if (javi)
        Greska(QString::fromStdString(OdabranaPozicija(Dok).Poruka));
    return false;
}

void TProzor::PanelIzmijenjen() {
    // Only the first edit of a run takes the snapshot, so one undo step covers all the typing
    // until PrijeIzmjene is reset.
    if (!PrijeIzmjene)
        PrijeIzmjene = Snimka(Dok);
    PanelNepohranjen = true;
    // Calling start() on a running timer restarts it, so the design waits for a pause in typing.
    TimerProracuna.start();
    // The list item follows the mark as typed, trimmed by Obrezi, before the typing is stored.
    ListaPozicija->item(int(Dok.Odabrana))
        ->setText(QString::fromStdString(Obrezi(Forma->EdOznaka->text().toStdString())));
    OsvjeziNaslov();
}

void TProzor::Proracunata(bool proracunato) {
    // With proracunato true, a refusal also shows a message box; with false it stays silent.
    // Either way the method returns without touching the position.
    if (!PohraniPanel(proracunato))
        return;
    TPozicijaProjekta& P = OdabranaPozicija(Dok);
    if (proracunato) {
        // A successful design takes the panel's results. The verdict is satisfied only when
        // SveZadovoljava accepts them.
        P.Rez = Forma->Rez;
        P.Poruka.clear();
        P.Stanje =
            SveZadovoljava(P.Rez) ? StanjePozicije::Zadovoljava : StanjePozicije::NeZadovoljava;
    } else {
        // The rules or the design refused: the position takes the same message as its state.
        ProracunajPoziciju(P);
    }
    OsvjeziStavku(Dok.Odabrana);
    ModelPozicija->Osvjezi();
}

void TProzor::DodajPozicijuClick() {
    if (!PohraniPanel(false))
        return;
    // The snapshot is taken after the panel is stored, so undo returns to the stored typing.
    TSnimkaDokumenta prije = Snimka(Dok);
    DodajKopiju(Dok);
    // The new copy is designed at once, so its list icon shows a verdict.
    ProracunajPoziciju(OdabranaPozicija(Dok));
    Zabiljezi(QStringLiteral("Dodaj"), std::move(prije));
    PrikaziDokument();
    Forma->FokusNaOznaku();
}

void TProzor::UdvostruciClick() {
    if (!PohraniPanel(false))
        return;
    TSnimkaDokumenta prije = Snimka(Dok);
    // The duplicate is not designed again here, unlike in DodajPozicijuClick.
    Udvostruci(Dok);
    Zabiljezi(QStringLiteral("Udvostruči"), std::move(prije));
    PrikaziDokument();
    Forma->FokusNaOznaku();
}

void TProzor::ObrisiClick() {
    const QString oznaka = QString::fromStdString(OdabranaPozicija(Dok).Ulaz.Oznaka);
    // Nothing happens with fewer than two positions or when the user does not confirm, so the last
    // position is never deleted.
    if (Dok.Projekt.Pozicije.size() < 2 ||
        !Dijalozi.Pitaj(NaslovGreskePrograma, QStringLiteral("Obrisati poziciju %1?").arg(oznaka),
                        false))
        return;
    // the panel's typing goes with the position
    PanelNepohranjen = false;
    TimerProracuna.stop();
    // When the panel had typing, the snapshot from before that typing is taken and cleared.
    // Undoing the delete then brings the position back as it was stored.
    TSnimkaDokumenta prije =
        PrijeIzmjene ? *std::exchange(PrijeIzmjene, std::nullopt) : Snimka(Dok);
    ObrisiOdabranu(Dok);
    Zabiljezi(QStringLiteral("Obriši"), std::move(prije));
    PrikaziDokument();
}

void TProzor::PomakniClick(bool gore) {
    if (!PohraniPanel(false))
        return;
    TSnimkaDokumenta prije = Snimka(Dok);
    PomakniOdabranu(Dok, gore);
    // A move at the top or bottom changes nothing and leaves no undo step, but the list is redrawn
    // either way.
    if (Dok.Odabrana != prije.Odabrana)
        Zabiljezi(gore ? QStringLiteral("Gore") : QStringLiteral("Dolje"), std::move(prije));
    PrikaziDokument();
}

void TProzor::Greska(const QString& tekst) {
    Dijalozi.Poruka(VrstaPoruke::Greska, QStringLiteral("Greška"), tekst);
}

void TProzor::Obavijest(const QString& tekst) {
    Dijalozi.Poruka(VrstaPoruke::Obavijest, QStringLiteral("Obavijest"), tekst);
}

} // namespace trabion
