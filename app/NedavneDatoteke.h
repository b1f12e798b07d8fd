// The files opened last, newest first, kept between runs in the user's settings.
#pragma once

#include <QStringList>

namespace trabion {

inline constexpr int NajviseNedavnih = 8;

// The list with `put` moved (or added) to the front, without repeats, at most NajviseNedavnih.
QStringList SNedavnom(QStringList popis, const QString& put);

// From and to QSettings of the application.
QStringList NedavneDatoteke();
void ZapamtiNedavnu(const QString& put);

} // namespace trabion
