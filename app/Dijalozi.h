// What the commands ask of the user and the desktop: message boxes and questions, the open and
// save dialogs, opening a file with its default application. Behind an interface so the tests can
// answer.
#pragma once

#include "app/Postavke.h"
#include "engine/Zapisi.h"

#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace trabion {

enum class VrstaPoruke { Greska, Obavijest };
enum class OdgovorSpremanja { Spremi, Odbaci, Odustani };

class TDijalozi {
  public:
    virtual ~TDijalozi() = default;
    // A message box with one OK button.
    virtual void Poruka(VrstaPoruke vrsta, const QString& naslov, const QString& tekst) = 0;
    // The save dialog; `filtar` is "description|pattern", `nastavak` is added to a name typed
    // without one, an existing file needs confirmation. nullopt when the user cancels.
    virtual std::optional<QString> Spremi(const QString& naslov, const QString& filtar,
                                          const QString& ime, const QString& nastavak) = 0;
    // Opens the file with the desktop's default application; false when nothing opens it.
    virtual bool Otvori(const QString& put) = 0;
    // The open dialog for one existing file; nullopt when the user cancels.
    virtual std::optional<QString> Odaberi(const QString& naslov, const QString& filtar) = 0;
    // The question with the buttons Spremi / Odbaci / Odustani.
    virtual OdgovorSpremanja SpremitiPromjene(const QString& pitanje) = 0;
    // A question with the buttons Da / Ne, `zadanoDa` choosing the one Enter presses; true for Da.
    virtual bool Pitaj(const QString& naslov, const QString& pitanje, bool zadanoDa) = 0;
    // One of `stavke`, `zadana` preselected; its index, or nullopt when the user cancels.
    virtual std::optional<int> OdaberiStavku(const QString& naslov, const QString& pitanje,
                                             const QStringList& stavke, int zadana) = 0;
    // The platform's print dialog for `pisac`; false when the user cancels.
    virtual bool Ispis(QPrinter& pisac) = 0;
    // The dialog that chooses an existing folder; nullopt when the user cancels.
    virtual std::optional<QString> OdaberiMapu(const QString& naslov) = 0;
    // The "Postavke" dialog filled with `trenutne`; what the user chose, nullopt when cancelled.
    virtual std::optional<TPostavke> Postavke(const TPostavke& trenutne) = 0;
    // A text in HTML with one button that closes it.
    virtual void Prikazi(const QString& naslov, const QString& html) = 0;
    // "Podaci o projektu": the project's texts, `podaci` shown to edit; the texts as typed,
    // trimmed, or nullopt when the user cancels.
    virtual std::optional<TPodaciProjekta> PodaciProjekta(const TPodaciProjekta& podaci) = 0;
};

// The real dialogs, parented to the window.
class TQtDijalozi : public TDijalozi {
  public:
    void PostaviRoditelja(QWidget* roditelj) { Roditelj = roditelj; }

    void Poruka(VrstaPoruke vrsta, const QString& naslov, const QString& tekst) override;
    std::optional<QString> Spremi(const QString& naslov, const QString& filtar, const QString& ime,
                                  const QString& nastavak) override;
    bool Otvori(const QString& put) override;
    std::optional<QString> Odaberi(const QString& naslov, const QString& filtar) override;
    OdgovorSpremanja SpremitiPromjene(const QString& pitanje) override;
    bool Pitaj(const QString& naslov, const QString& pitanje, bool zadanoDa) override;
    std::optional<int> OdaberiStavku(const QString& naslov, const QString& pitanje,
                                     const QStringList& stavke, int zadana) override;
    bool Ispis(QPrinter& pisac) override;
    std::optional<QString> OdaberiMapu(const QString& naslov) override;
    std::optional<TPostavke> Postavke(const TPostavke& trenutne) override;
    void Prikazi(const QString& naslov, const QString& html) override;
    std::optional<TPodaciProjekta> PodaciProjekta(const TPodaciProjekta& podaci) override;

  private:
    QWidget* Roditelj = nullptr;
};

// "description|pattern" as a Qt name filter, "description (pattern)".
QString FiltarZaQt(const QString& filtar);

} // namespace trabion

namespace trabion {

// The application's own error report: the message titled with the application's name, with a
// full stop added when the last character comes after '.'.
inline const QString NaslovGreskePrograma = QStringLiteral("Trabion");
QString PorukaGreskePrograma(const QString& poruka);

} // namespace trabion
