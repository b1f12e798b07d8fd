// Numbers as the window shows them: the user's decimal separator, no digit grouping.
#pragma once

#include <QLocale>
#include <QString>

namespace trabion {

// ',' where the locale writes a decimal comma, '.' otherwise; the reader accepts both.
char DecimalniZnak(const QLocale& lokalitet);

// General format, shortest form up to 15 significant digits.
QString BrojZaPolje(double vrijednost, char separator);

} // namespace trabion
