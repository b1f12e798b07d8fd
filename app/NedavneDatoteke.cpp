/*
 * Keeps the recent-files list under one QSettings key, capped at NajviseNedavnih both when it is
 * stored and when it is read.
 */
#include "app/NedavneDatoteke.h"

#include <QSettings>

namespace trabion {

namespace {

const QString Kljuc = QStringLiteral("NedavneDatoteke");

} // namespace

// For example, [a, b, c] with b gives [b, a, c].
QStringList SNedavnom(QStringList popis, const QString& put) {
    popis.removeAll(put);
    popis.prepend(put);
    return popis.mid(0, NajviseNedavnih);
}

QStringList NedavneDatoteke() {
    return QSettings().value(Kljuc).toStringList().mid(0, NajviseNedavnih);
}

void ZapamtiNedavnu(const QString& put) {
    QSettings postavke;
    postavke.setValue(Kljuc, SNedavnom(postavke.value(Kljuc).toStringList(), put));
}

} // namespace trabion
