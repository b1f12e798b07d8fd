// Files the window's tests write and read back.
#pragma once

#include "app/Oporavak.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace trabion::test {

// The file's bytes; empty when it cannot be opened.
inline QByteArray Procitaj(const QString& put) {
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Zapisi(const QString& put, const QByteArray& sadrzaj) {
    QFile f(put);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sadrzaj);
}

// Removes every recovery copy no window holds.
inline void ObrisiOporavke() {
    for (TOporavak& o : NadjiOporavke())
        ObrisiOporavak(o);
}

} // namespace trabion::test
