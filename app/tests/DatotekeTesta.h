// Files the window's tests write and read back.
#pragma once

#include "app/Oporavak.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <zip.h>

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

// One part of a .docx package; empty when there is none.
inline QByteArray DioPaketa(const QString& put, const char* ime) {
    QByteArray dio;
    zip_t* z = zip_open(QFile::encodeName(put).constData(), ZIP_RDONLY, nullptr);
    if (!z)
        return dio;
    zip_stat_t st;
    if (zip_stat(z, ime, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, ime, 0)) {
            dio.resize(qsizetype(st.size));
            if (zip_fread(f, dio.data(), st.size) != zip_int64_t(st.size))
                dio.clear();
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return dio;
}

// Removes every recovery copy no window holds.
inline void ObrisiOporavke() {
    for (TOporavak& o : NadjiOporavke())
        ObrisiOporavak(o);
}

} // namespace trabion::test
