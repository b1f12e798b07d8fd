// What the commands ask of the user and the desktop: message boxes, the save dialog, opening a
// file with its default application. Behind an interface so the tests can answer.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace trabion {

enum class VrstaPoruke { Greska, Obavijest };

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
};

// The real dialogs, parented to the window.
class TQtDijalozi : public TDijalozi {
  public:
    void PostaviRoditelja(QWidget* roditelj) { Roditelj = roditelj; }

    void Poruka(VrstaPoruke vrsta, const QString& naslov, const QString& tekst) override;
    std::optional<QString> Spremi(const QString& naslov, const QString& filtar, const QString& ime,
                                  const QString& nastavak) override;
    bool Otvori(const QString& put) override;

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
