// The program's window: the menu bar, the list of the project's positions and, beside it, the
// input panel and pages of TUlaznaPloca acting on the selected position. The project itself, the
// recent files and the recovery copy live in their own files; this class joins them to the screen.
#pragma once

#include "app/Dijalozi.h"
#include "app/Dokument.h"

#include <QKeySequence>
#include <QLocale>
#include <QMainWindow>
#include <QTimer>
#include <functional>

class QListWidget;
class QMenu;
class QPushButton;

namespace trabion {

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
    // Offers the recovery copy left by a run that did not end cleanly; true when it was restored.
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
    void ModelProjektaClick();
    // The project report: into Word (a .docx in the temporary folder, opened like the single
    // report) or as a PDF file the user names.
    void IzvjestajProjektaClick();
    void IzvjestajProjektaPdfClick();
    // "Podaci o projektu…": the project's name, building, client, designer and number.
    void PodaciProjektaClick();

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
    // Stores what was typed into the selected position. When it cannot (a text that is not a
    // number, a mark another position has) it tells the user if asked and returns false.
    bool PohraniPanel(bool javi);
    void PanelIzmijenjen();
    void Proracunata(bool proracunato);
    // "Spremiti promjene?" when there are unsaved changes; false when the user cancels.
    bool PitajSpremanje();
    bool SpremiU(const QString& put);
    void Greska(const QString& tekst);
    void Obavijest(const QString& tekst);
    QString ImeProjekta() const;

    TDijalozi& Dijalozi;
    TDokument Dok;
    // The panel holds typing not yet stored in the selected position.
    bool PanelNepohranjen = false;
};

} // namespace trabion
