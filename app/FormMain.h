// The main window: the input panel on the left, the results and the two drawings on the right,
// and the four commands.
#pragma once

#include "app/Dijalozi.h"
#include "drawing/SnimljenaSlika.h"
#include "engine/Zapisi.h"

#include <QLocale>
#include <QWidget>
#include <array>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace trabion {

class TSlikaStranice;

class TFormMain : public QWidget {
  public:
    // `lokalitet` gives the decimal separator of every number shown.
    explicit TFormMain(TDijalozi& dijalozi, const QLocale& lokalitet = QLocale::system());

    TUlaz Ulaz;
    TRez Rez;
    std::optional<TSnimljenaSlika> MfPresjek;
    std::optional<TSnimljenaSlika> MfNacrt;

    QWidget* PanelLijevo = nullptr;
    QWidget* PanelGumbi = nullptr;
    QScrollArea* ScrollUlaz = nullptr;
    QLineEdit* EdOznaka = nullptr;
    QGroupBox* RgPresjek = nullptr;
    QButtonGroup* RgPresjekGumbi = nullptr;
    QCheckBox* ChkVlastitaTezina = nullptr;
    QComboBox* CbBeton = nullptr;
    QComboBox* CbCement = nullptr;
    std::array<QLineEdit*, 23> Polja{};
    std::array<QLabel*, 23> Natpisi{};
    QPushButton* BtnProracunaj = nullptr;
    QPushButton* BtnWord = nullptr;
    QPushButton* BtnDxf = nullptr;
    QPushButton* BtnIfc = nullptr;
    QTabWidget* Stranice = nullptr;
    QPlainTextEdit* MemoRezultati = nullptr;
    TSlikaStranice* SlikaPresjek = nullptr;
    TSlikaStranice* SlikaNacrt = nullptr;

    // Enabled states and the changing label for the chosen section type.
    void PresjekKlik();
    // Reads every control into Ulaz and checks it; shows the message and returns false if not.
    bool CitajUlaz();
    // The design run every command starts with; throws what the design or the drawings throw.
    void Proracun();
    void PrikaziRezultate();

    void BtnProracunajClick();
    void BtnWordClick();
    void BtnDxfClick();
    void BtnIfcClick();

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    struct TIzvoz;

    void FormCreate();
    void NapraviGumbe();
    void NapraviUlaz();
    void NapraviStranice();
    void DodajNaslov(const QString& tekst, int& y);
    void DodajPolje(const QString& natpis, const QString& vrijednost, int& y);
    QLabel* DodajNatpis(const QString& tekst, int lijevo, int gore);
    double CitajBroj(int i);
    // Gives an enabled input control the focus and scrolls it into view.
    void Fokusiraj(QWidget* kontrola);
    // The control of a TUlaz field, or null when the window has none for it.
    QWidget* KontrolaPolja(const std::string& ime) const;
    void Izvoz(const TIzvoz& izvoz);
    void Greska(const QString& tekst);
    void Obavijest(const QString& tekst);

    TDijalozi& Dijalozi;
    const char Separator;
    QWidget* SadrzajUlaza = nullptr;
};

} // namespace trabion
