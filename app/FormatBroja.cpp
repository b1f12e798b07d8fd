#include "app/FormatBroja.h"

namespace trabion {

char DecimalniZnak(const QLocale& lokalitet) {
    return lokalitet.decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

// Formatted in the C locale, then given the separator: a locale with other digits or
// separators would otherwise show texts that reading back rejects.
QString BrojZaPolje(double vrijednost, char separator) {
    return QString::number(vrijednost, 'g', 15).replace(u'.', QChar(separator));
}

} // namespace trabion
