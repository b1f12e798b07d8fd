// Reading a written file back in the window's tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace trabion::test {

// The file's bytes; empty when it cannot be opened.
inline QByteArray Procitaj(const QString& put) {
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace trabion::test
