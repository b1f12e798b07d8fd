// The recovery copies. Each window with unsaved changes keeps one copy of its own, written every
// two minutes and removed by a save or a clean exit. The copy is one file, a line naming the
// project's file and then the project file's text, so that a crash never leaves the two apart.
// A window holds a lock on its copy while it runs: a copy whose lock nobody holds is the work of a
// window that ended without a clean exit, and is offered at the next start.
#pragma once

#include "projekt/Projekt.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

class QLockFile;

namespace trabion {

inline constexpr std::chrono::minutes RazmakOporavka{2};

// The application's data folder, where the copies live.
QString MapaOporavka();

struct TOporavak {
    QString Put;       // the copy
    QString Izvornik;  // the project's own file; empty for a project never saved
    QDateTime Vrijeme; // when the copy was written
    TProjekt Projekt;
    QString Greska;                   // why the copy cannot be read; empty when it can
    std::shared_ptr<QLockFile> Brava; // the copy's lock, held by whoever found it
};

// The copies in `mapa` of windows no longer running, oldest first, each now locked by the caller
// (until the TOporavak is gone). A copy of a running window is never among them.
std::vector<TOporavak> NadjiOporavke(const QString& mapa = MapaOporavka());
// Removes a found copy and its lock.
void ObrisiOporavak(TOporavak& oporavak);

// "Pronađena je nespremljena verzija projekta NAME (spremljena DD.MM.YYYY. u HH:MM). Vratiti je?"
QString PitanjeOporavka(const TOporavak& oporavak);
// "Kopija za oporavak FILE ne može se pročitati: REASON\nObrisati je?"
QString PitanjeBrisanja(const TOporavak& oporavak);

// One window's copy, made at its first write and locked from then on.
class TKopijaOporavka {
  public:
    explicit TKopijaOporavka(QString mapa = MapaOporavka());
    TKopijaOporavka(const TKopijaOporavka&) = delete;
    TKopijaOporavka& operator=(const TKopijaOporavka&) = delete;

    // Writes the copy whole: `tekst` is the project file, `izvornik` as in TOporavak. Throws
    // GreskaDatoteke naming the folder or the file.
    void Spremi(const std::string& tekst, const QString& izvornik);
    // The copy is no longer needed (saved, closed, another project).
    void Obrisi();
    // A restored copy becomes this window's: written over from now on, removed like its own.
    void Preuzmi(TOporavak& oporavak);
    // The copy's file; empty before the first write.
    const QString& Put() const { return PutKopije; }

  private:
    QString Mapa;
    QString PutKopije;
    std::shared_ptr<QLockFile> Brava;
};

} // namespace trabion
