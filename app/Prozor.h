// The program's window: the menu bar, the list of the project's positions and, beside it, the
// input panel and pages of TUlaznaPloca acting on the selected position. The project itself, the
// recent files and the recovery copy live in their own files; this class joins them to the screen.
#pragma once

#include "app/Dijalozi.h"
#include "app/Dokument.h"
#include "app/Oporavak.h"

#include <QKeySequence>
#include <QLocale>
#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace trabion {

struct GreskaUlaza;
class TModelPozicija;
class TUlaznaPloca;

class TProzor : public QMainWindow {
  public:
    explicit TProzor(TDijalozi& dijalozi, const QLocale& lokalitet = QLocale::system());

    // A new menu at the end of the menu bar, and a command in it.
    QMenu* DodajMeni(const QString& naslov);
    QAction* DodajNaredbu(QMenu* meni, const QString& natpis, const QKeySequence& tipke,
                          std::function<void()> naredba);

    // The commands of "Datoteka". Each returns false when it did not happen (cancelled, refused,
    // or the file could not be read or written; the user has been told).
    bool Novi();
    bool Otvori();
    bool OtvoriDatoteku(const QString& put);
    bool Spremi();
    bool SpremiKao();
    // "Postavke": the chosen settings kept and used from now on.
    void PostavkeClick();
    // Offers, one by one, the recovery copies of windows that did not end cleanly (a copy that
    // cannot be read: for deletion) until one is restored; true when one was.
    bool PonudiOporavak();
    // Writes the recovery copy when there are unsaved changes (the two-minute timer calls it).
    void SpremiZaOporavak();

    // The list commands of the selected position.
    void DodajPozicijuClick();
    void UdvostruciClick();
    void ObrisiClick();
    void PomakniClick(bool gore);

    // The commands on the whole project. Each designs every position first (storing what was
    // typed; false when it cannot be stored).
    bool ProracunajProjekt();
    void NacrtiProjektaClick();
    void NacrtiProjektaPdfClick();
    void ModelProjektaClick();
    // The project report: into Word (a .docx the user names, opened like the single report) or
    // as a PDF file the user names.
    void IzvjestajProjektaClick();
    void IzvjestajProjektaPdfClick();
    // "Podaci o projektu…": the project's name, building, client, designer and number.
    void PodaciProjektaClick();

    // Live design: a change in the panel designs the position after a pause in typing (the timer);
    // this runs it at once. A value that cannot be read or breaks a rule is marked at its row.
    void ProracunajPanel();
    void Ponisti();
    void Ponovi();
    // "Uvoz iz CSV-a…" and "Izvoz u CSV…"; the import of a named file returns false when nothing
    // was added (the user has been told).
    void UvozCsvClick();
    bool UvozCsv(const QString& put);
    void IzvozCsvClick();

    const TDokument& Dokument() const { return Dok; }
    // Unsaved changes, in the project or typed in the panel.
    bool Izmijenjen() const { return isWindowModified(); }

    TUlaznaPloca* Forma = nullptr;
    QListWidget* ListaPozicija = nullptr;
    QPushButton* BtnDodaj = nullptr;
    QPushButton* BtnUdvostruci = nullptr;
    QPushButton* BtnObrisi = nullptr;
    QPushButton* BtnGore = nullptr;
    QPushButton* BtnDolje = nullptr;
    QMenu* MeniDatoteka = nullptr;
    QMenu* MeniNedavne = nullptr;
    QTimer TimerOporavka;
    TKopijaOporavka KopijaOporavka;
    QTimer TimerProracuna;
    QUndoStack Koraci;
    // The "Pozicije" page: every position with its inputs and results, sorted through the proxy.
    QTableView* TablicaPozicija = nullptr;
    TModelPozicija* ModelPozicija = nullptr;
    QSortFilterProxyModel* RedoslijedPozicija = nullptr;
    // The message of an invalid value, below the input panel, and the pages' note.
    QLabel* PorukaUlaza = nullptr;
    QLabel* NapomenaStranica = nullptr;
    // Greys the pages of a design (not the table) while the input shown is not valid.
    QWidget* VeoStranica = nullptr;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    void NapraviMeni();
    void NapraviListu();
    void OsvjeziNedavne();
    // The whole list from the project, the selection, the panel and pages, the title.
    void PrikaziDokument();
    void PrikaziPoziciju();
    void OsvjeziStavku(std::size_t i);
    void OsvjeziNaslov();
    void OdaberiRed(int red);
    // Stores and designs what was typed into the selected position without waiting for the pause.
    // When it cannot (a text that is not a number, a mark another position has) the row stays
    // marked, a message box tells it too if asked, and it returns false.
    bool PohraniPanel(bool javi);
    void PanelIzmijenjen();
    void Proracunata(bool proracunato);
    // "Spremiti promjene?" when there are unsaved changes; false when the user cancels.
    bool PitajSpremanje();
    bool SpremiU(const QString& put);
    void Greska(const QString& tekst);
    void Obavijest(const QString& tekst);
    QString ImeProjekta() const;
    // The live design's parts (ProzorUzivo.cpp).
    void NapraviUzivo();
    void NapraviMeniUredi();
    // A project replaced: no step undoes into the one before, and no typing waits.
    void ZaboraviKorake();
    // The pages and marks for the selected position's state: its design, or the last valid design
    // greyed with the message of what is wrong.
    void PrikaziStanje();
    void OznaciGresku(const GreskaUlaza& e);
    void OcistiOznake();
    void Zabiljezi(const QString& naziv, TSnimkaDokumenta prije);
    void VratiSnimku(const TSnimkaDokumenta& s);
    // The list, the table and the title after positions changed.
    void OsvjeziPozicije();
    // Puts the list's selection back on the panel's position, now and after the click that tried
    // to move it has ended.
    void ZadrziOdabir();
    // The "Pozicije" page (ProzorTablica.cpp).
    void NapraviTablicu();
    bool UpisiUTablicu(int red, int stupac, const QString& tekst);

    TDijalozi& Dijalozi;
    TDokument Dok;
    // The panel holds typing not yet stored in the selected position.
    bool PanelNepohranjen = false;
    // The user has been told that the recovery copy cannot be written.
    bool OporavakJavljen = false;
    // The project as it was before the panel's typing, for its undo step.
    std::optional<TSnimkaDokumenta> PrijeIzmjene;
    QWidget* OznacenaKontrola = nullptr;
};

} // namespace trabion
