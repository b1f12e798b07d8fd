// Live design: the panel's changes design the selected position after a pause in typing, an
// invalid value is marked at its row instead of a message box, and every edit is an undo step.
#include "app/KorakDokumenta.h"
#include "app/ModelPozicija.h"
#include "app/Prozor.h"
#include "app/TabelaTereta.h"
#include "app/UlaznaPloca.h"
#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/Ulaz.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace trabion {

namespace {

// The pause in typing after which the position is designed.
constexpr int PauzaProracuna = 150;
constexpr const char* BojaGreske = "#d32f2f";

// Leaves Ctrl+Z and Ctrl+Y of a line to the window: its steps hold every edit, the line's own
// undo only the characters typed.
struct TKoraciProzora : QObject {
    using QObject::QObject;
    // ShortcutOverride arrives before the line edit takes the key. Ignoring it and filtering it
    // out lets the window's Undo and Redo actions fire instead of QLineEdit's own undo. Ctrl+Y is
    // checked separately because QKeySequence::Redo need not include it on every platform.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo) ||
                k->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
                e->ignore();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

// A veil over the pages while the input shown is not valid: the last design shows through it
// greyed. The table of every position stays clear.
class TVeo : public QWidget {
  public:
    // The parent is the tab widget's internal page stack, so the veil covers the pages but not the
    // tabs. It is transparent to the mouse so that the page under it still takes clicks.
    TVeo(QTabWidget* stranice, const QWidget* osim)
        : QWidget(stranice->findChild<QStackedWidget*>()), Stranice(stranice), Osim(osim) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        parentWidget()->installEventFilter(this);
        connect(stranice, &QTabWidget::currentChanged, this, [this] { Osvjezi(); });
        hide();
    }
    void Postavi(bool sivo) {
        Sivo = sivo;
        Osvjezi();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // Alpha 170 of 255 white greys the last design while leaving it readable.
        QPainter(this).fillRect(rect(), QColor(255, 255, 255, 170));
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == parentWidget() && e->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(o, e);
    }

  private:
    // over the page shown, which the pages' box raises when it changes
    void Osvjezi() {
        setGeometry(parentWidget()->rect());
        // On the excepted page, the table, the veil stays hidden even while Sivo holds.
        setVisible(Sivo && Stranice->currentWidget() != Osim);
        // The page brought up by a tab change would otherwise lie above the veil.
        raise();
    }
    QTabWidget* Stranice;
    const QWidget* Osim;
    bool Sivo = false;
};

} // namespace

// NapraviTablicu must run before the veil is made, because the veil takes the table as the page it
// leaves clear.
void TProzor::NapraviUzivo() {
    // The design runs once, after 150 ms pass without the timer being started again.
    TimerProracuna.setSingleShot(true);
    TimerProracuna.setInterval(PauzaProracuna);
    connect(&TimerProracuna, &QTimer::timeout, this, &TProzor::ProracunajPanel);
    // Izmijenjen follows the stack's clean state, so undoing back to the saved state clears it.
    connect(&Koraci, &QUndoStack::indexChanged, this, [this] {
        Dok.Izmijenjen = !Koraci.isClean();
        OsvjeziNaslov();
    });
    auto* filtar = new TKoraciProzora(this);
    // Only the line edits that exist at this point get the filter.
    for (QLineEdit* polje : Forma->findChildren<QLineEdit*>())
        polje->installEventFilter(filtar);

    // The message below the rows, above the buttons.
    PorukaUlaza = new QLabel(Forma->PanelLijevo);
    PorukaUlaza->setWordWrap(true);
    PorukaUlaza->setContentsMargins(10, 4, 10, 4);
    PorukaUlaza->setStyleSheet(QStringLiteral("color: %1;").arg(BojaGreske));
    PorukaUlaza->hide();
    qobject_cast<QVBoxLayout*>(Forma->PanelLijevo->layout())->insertWidget(1, PorukaUlaza);
    NapomenaStranica = new QLabel(Forma->Stranice);
    NapomenaStranica->setStyleSheet(QStringLiteral("color: %1; padding: 0 8px;").arg(BojaGreske));
    Forma->Stranice->setCornerWidget(NapomenaStranica, Qt::TopRightCorner);
    NapomenaStranica->hide();
    NapraviTablicu();
    VeoStranica = new TVeo(Forma->Stranice, TablicaPozicija);
}

void TProzor::NapraviMeniUredi() {
    QMenu* uredi = DodajMeni(QStringLiteral("&Uredi"));
    QAction* ponisti = DodajNaredbu(uredi, QStringLiteral("&Poništi"), {}, [this] { Ponisti(); });
    ponisti->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* ponovi = DodajNaredbu(uredi, QStringLiteral("P&onovi"), {}, [this] { Ponovi(); });
    ponovi->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
}

// The timer is stopped so a direct call from Ponisti or Ponovi is not followed by a second run.
// The panel is read into a copy of the input. If reading fails, the position is marked invalid and
// PanelNepohranjen stays true. If it succeeds, the input is stored, designed, and recorded as one
// undo step.
void TProzor::ProracunajPanel() {
    TimerProracuna.stop();
    if (!PanelNepohranjen)
        return;
    TPozicijaProjekta& P = OdabranaPozicija(Dok);
    TUlaz U = P.Ulaz;
    try {
        Forma->CitajKontrole(U);
        if (const std::string vec = ProvjeriOznaku(Dok, U); !vec.empty())
            throw GreskaUlaza(vec, "Oznaka");
    } catch (const GreskaUlaza& e) {
        // Nothing typed can be stored: the position waits, marked, until the value is mended.
        P.Stanje = StanjePozicije::NeispravanUlaz;
        P.Poruka = e.what();
        // The old result is cleared so that no design is shown as if it belonged to the invalid
        // input.
        P.Rez = TRez{};
        OcistiOznake();
        OznaciGresku(e);
        OsvjeziStavku(Dok.Odabrana);
        ModelPozicija->Osvjezi();
        return;
    }
    PromijeniUlaz(Dok, U);
    PanelNepohranjen = false;
    ProracunajPoziciju(OdabranaPozicija(Dok));
    // std::exchange empties PrijeIzmjene, so the next edit starts a new step.
    if (PrijeIzmjene)
        Zabiljezi(QStringLiteral("Izmjena pozicije"), *std::exchange(PrijeIzmjene, std::nullopt));
    PrikaziStanje();
    OsvjeziStavku(Dok.Odabrana);
    ModelPozicija->Osvjezi();
    OsvjeziNaslov();
}

// There are three cases: a designed position shows its input and result; an invalid one re-marks
// its field; a design error shows the prefixed note and the veil. Any other state leaves every
// mark cleared.
void TProzor::PrikaziStanje() {
    const TPozicijaProjekta& P = OdabranaPozicija(Dok);
    OcistiOznake();
    if (ImaProracun(P)) {
        Forma->Ulaz = P.Ulaz;
        Forma->Rez = P.Rez;
        Forma->PrikaziProracun();
    } else if (P.Stanje == StanjePozicije::NeispravanUlaz) {
        OznaciGresku(GreskaUlaza(P.Poruka, PoljeGreske(P.Ulaz)));
    } else if (P.Stanje == StanjePozicije::GreskaProracuna) {
        NapomenaStranica->setText(QString::fromUtf8(PrefiksGreskeProracuna) +
                                  QString::fromStdString(P.Poruka));
        NapomenaStranica->show();
        // The cast holds because NapraviUzivo creates VeoStranica as a TVeo.
        static_cast<TVeo*>(VeoStranica)->Postavi(true);
    }
}

void TProzor::OznaciGresku(const GreskaUlaza& e) {
    const QString poruka = QString::fromUtf8(e.what());
    QWidget* k = nullptr;
    // The loads table is matched by this name before any field lookup.
    if (e.Polje == "tereti")
        k = Forma->TabelaTereta;
    else if (const TPoljeUlaza* p = NadjiPolje(e.Polje))
        k = Forma->Kontrola(*p);
    if (k) {
        // The rule is scoped to the control's class name, so that only widgets of that class take
        // the red border.
        k->setStyleSheet(QStringLiteral("%1 { border: 2px solid %2; }")
                             .arg(QString::fromUtf8(k->metaObject()->className()), BojaGreske));
        k->setToolTip(poruka);
        // One control is remembered, so callers clear older marks first, as ProracunajPanel and
        // PrikaziStanje do.
        OznacenaKontrola = k;
    }
    PorukaUlaza->setText(poruka);
    PorukaUlaza->show();
    NapomenaStranica->setText(QStringLiteral("Ulaz nije ispravan: ") + poruka);
    NapomenaStranica->show();
    static_cast<TVeo*>(VeoStranica)->Postavi(true);
}

void TProzor::OcistiOznake() {
    if (OznacenaKontrola) {
        OznacenaKontrola->setStyleSheet({});
        OznacenaKontrola->setToolTip({});
        OznacenaKontrola = nullptr;
    }
    PorukaUlaza->hide();
    NapomenaStranica->hide();
    static_cast<TVeo*>(VeoStranica)->Postavi(false);
}

// The caller takes prije before changing Dok; the state after the change is taken here.
void TProzor::Zabiljezi(const QString& naziv, TSnimkaDokumenta prije) {
    Koraci.push(new TKorakDokumenta(naziv, std::move(prije), Snimka(Dok),
                                    [this](const TSnimkaDokumenta& s) { VratiSnimku(s); }));
}

// Pending typing and the timer are dropped, so a later timeout cannot write panel values over the
// restored document.
void TProzor::VratiSnimku(const TSnimkaDokumenta& s) {
    TimerProracuna.stop();
    PanelNepohranjen = false;
    PrijeIzmjene.reset();
    Vrati(Dok, s);
    Dok.Izmijenjen = !Koraci.isClean();
    PrikaziDokument();
}

// This is used when the document is replaced: the steps and any pending typing go together.
void TProzor::ZaboraviKorake() {
    TimerProracuna.stop();
    PanelNepohranjen = false;
    PrijeIzmjene.reset();
    Koraci.clear();
}

void TProzor::Ponisti() {
    // If the pending typing can be stored, it becomes a step, and undo removes exactly that step.
    ProracunajPanel();
    // Typing that cannot be stored is no step yet: undo throws it away.
    if (PanelNepohranjen && PrijeIzmjene)
        VratiSnimku(*std::exchange(PrijeIzmjene, std::nullopt));
    else
        Koraci.undo();
}

void TProzor::Ponovi() {
    ProracunajPanel();
    // Invalid typing still pending blocks redo until it is mended or undone.
    if (!PanelNepohranjen)
        Koraci.redo();
}

void TProzor::OsvjeziPozicije() {
    for (std::size_t i = 0; i < Dok.Projekt.Pozicije.size(); ++i)
        OsvjeziStavku(i);
    ModelPozicija->Osvjezi();
    OsvjeziNaslov();
}

// The list's current row is reset to Dok.Odabrana without signals, now and again after pending
// events. A row change the list applies after this call is therefore reverted too.
void TProzor::ZadrziOdabir() {
    const auto vrati = [this] {
        const QSignalBlocker tiho(ListaPozicija);
        ListaPozicija->setCurrentRow(int(Dok.Odabrana));
    };
    vrati();
    QTimer::singleShot(0, this, vrati);
    if (OznacenaKontrola)
        OznacenaKontrola->setFocus();
}

} // namespace trabion
