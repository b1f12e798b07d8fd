// The recovery copy of a project with unsaved changes: written every two minutes while there are
// any, removed by a save or a clean exit, offered at the next start when neither came.
#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>
#include <string>

namespace trabion {

inline constexpr std::chrono::minutes RazmakOporavka{2};

struct TOporavak {
    QString Put;       // the copy
    QString Izvornik;  // the project's own file; empty for a project never saved
    QDateTime Vrijeme; // when the copy was written
};

// The copy is `tekst` (the whole project file); `izvornik` as in TOporavak. Written whole in the
// application's data folder; throws GreskaDatoteke naming the file.
void SpremiOporavak(const std::string& tekst, const QString& izvornik);
std::optional<TOporavak> NadjiOporavak();
void ObrisiOporavak();
// "Pronađena je nespremljena verzija projekta NAME (spremljena DD.MM.YYYY. u HH:MM). Vratiti je?"
QString PitanjeOporavka(const TOporavak& oporavak);

} // namespace trabion
