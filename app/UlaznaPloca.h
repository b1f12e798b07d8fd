// The panel of one position: the input fields on the left, laid out from the field table, the
// results and the two drawings on the right, and the commands of the position's outputs.
#pragma once

#include "app/Dijalozi.h"
#include "drawing/NacrtMjerilo.h"
#include "drawing/SnimljenaSlika.h"
#include "engine/ProracunGrede.h"
#include "engine/Zapisi.h"

#include <QLocale>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QPrinter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace trabion {

class TSlikaStranice;
class TTabelaTereta;
struct TPoljeUlaza;

// The paper of a printed sheet, asked with the title `naslov`; nullopt when cancelled.
std::optional<TPapir> OdaberiPapir(TDijalozi& dijalozi, const QString& naslov);

class TUlaznaPloca : public QWidget {
  public:
    // `lokalitet` gives the decimal separator of every number shown.
    explicit TUlaznaPloca(TDijalozi& dijalozi, const QLocale& lokalitet = QLocale::system());

    TUlaz Ulaz;
    TRez Rez;
    std::optional<TSnimljenaSlika> MfPresjek;
    std::optional<TSnimljenaSlika> MfNacrt;
    std::optional<TSnimljenaSlika> MfOpterecenje;

    QWidget* PanelLijevo = nullptr;
    QWidget* PanelGumbi = nullptr;
    QScrollArea* ScrollUlaz = nullptr;
    QLineEdit* EdOznaka = nullptr;
    QGroupBox* RgPresjek = nullptr;
    QButtonGroup* RgPresjekGumbi = nullptr;
    // The rows read as numbers, top to bottom, and their labels.
    std::vector<QLineEdit*> Polja;
    std::vector<QLabel*> Natpisi;
    // The extra loads, below the rows.
    TTabelaTereta* TabelaTereta = nullptr;
    QPushButton* BtnProracunaj = nullptr;
    QPushButton* BtnWord = nullptr;
    QPushButton* BtnDxf = nullptr;
    QPushButton* BtnIfc = nullptr;
    QTabWidget* Stranice = nullptr;
    QPlainTextEdit* MemoRezultati = nullptr;
    TSlikaStranice* SlikaPresjek = nullptr;
    TSlikaStranice* SlikaNacrt = nullptr;
    TSlikaStranice* SlikaOpterecenje = nullptr;

    // Enabled states and the changing label for the chosen section type.
    void PresjekKlik();
    // Reads every control into Ulaz and checks it; shows the message and returns false if not.
    bool CitajUlaz();
    // Reads every control into U without the input rules; throws GreskaUlaza, naming the field,
    // for a text that is not a number. Nothing is shown and the focus stays where it is.
    void CitajKontrole(TUlaz& U);
    // Fills the controls from U, as FormCreate does from the defaults.
    void PostaviUlaz(const TUlaz& U);
    // The design run every command starts with; throws what the design or the drawings throw.
    void Proracun();
    // The design the run calls; a test hands in one that fails.
    std::function<void(const TUlaz&, TRez&)> ProracunajGredu = ProracunGrede;
    void PrikaziRezultate();
    // The pictures and the summary of Ulaz and Rez, as a design run leaves them.
    void PrikaziProracun();
    // The pages as before the first design: empty summary, the prompt on every drawing.
    void OcistiStranice();
    // Gives the mark the keyboard focus, where typing starts.
    void FokusNaOznaku();
    // The control of a field, null where the panel has none for it.
    QWidget* Kontrola(const TPoljeUlaza& p) const;

    // Called after every change the user makes in the panel.
    std::function<void()> PriIzmjeni;
    // Called after every design run of a command (true: Ulaz, Rez and the pages agree), and when
    // "Proračunaj" was refused by the input or failed (false).
    std::function<void(bool proracunato)> NakonProracuna;
    void BtnProracunajClick();
    void BtnWordClick();
    void BtnDxfClick();
    void BtnIfcClick();
    // The report and the sheet as PDF files and on the printer.
    void IzvjestajPdfClick();
    void NacrtPdfClick();
    void IspisIzvjestajaClick();
    void IspisNacrtaClick();

    // The decimal separator of every number shown and written.
    char DecimalniSeparator() const { return Separator; }
    // Shows every number with `separator` from now on: the typed numbers, the loads and the pages
    // of the design shown; nothing is reported as a change.
    void PostaviSeparator(char separator);
    // The project's file, whose folder the save dialogs offer; empty for a project never saved.
    std::string PutProjekta;
    // The project's data: the sheet's title block, the report's opening.
    TPodaciProjekta PodaciProjekta;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // What tells the export commands apart.
    struct TIzvoz {
        QString NastavakImena; // after the file-safe mark
        QString Naslov;
        QString Filtar;
        QString Nastavak;
        std::function<void(const std::string& put)> Izvezi;
        std::function<QString(const QString& put)> PorukaUspjeha;
        QString PrefiksGreske;
    };

    void FormCreate();
    void NapraviGumbe();
    void NapraviUlaz();
    void NapraviStranice();
    void DodajNaslov(const QString& tekst, int& y);
    // The loads table with its caption at height y; y moves below it.
    void NapraviTabeluTereta(int& y);
    // The field's label and control in the row at height y.
    QWidget* NapraviKontrolu(const TPoljeUlaza& p, int y);
    QLabel* DodajNatpis(const QString& tekst, int lijevo, int gore);
    double CitajBroj(const TPoljeUlaza& p);
    void JaviIzmjenu();
    // Gives an enabled input control the focus and scrolls it into view.
    void Fokusiraj(QWidget* kontrola);
    void Izvoz(const TIzvoz& izvoz);
    // Reads, designs, asks for the printer and prints through `ispisi` (false: the printer
    // refused to start).
    void Ispis(const std::function<bool(QPrinter&)>& ispisi);
    TZaglavlje Zaglavlje() const;
    void Greska(const QString& tekst);
    void Obavijest(const QString& tekst);

    TDijalozi& Dijalozi;
    char Separator;
    QWidget* SadrzajUlaza = nullptr;
    // By place in the field table; null for a field without a control (or without a label).
    std::vector<QWidget*> Kontrole;
    std::vector<QLabel*> NatpisiPolja;
    // The input the controls were last filled with: a field the panel cannot show keeps its value.
    TUlaz Prikazano;
};

} // namespace trabion
