// The texts of the "Pomoć" menu: about the program, and the glossary of the words the program
// speaks.
#pragma once

#include <QString>

namespace trabion {

inline const QString NaslovOProgramu = QStringLiteral("O programu");
inline const QString NaslovPojmovnika = QStringLiteral("Pojmovnik");

// The name, the version and the standards the design follows, in HTML.
QString TekstOProgramu();
// The glossary as an HTML table: the Croatian word and its meaning in English.
QString TekstPojmovnika();

} // namespace trabion
