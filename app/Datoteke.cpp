#include "app/Datoteke.h"

#include "engine/Ulaz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

namespace trabion {

std::string ImeZaDatoteku(std::string_view oznaka) {
    constexpr std::string_view zabranjeni = " \"*/:<>?\\|";
    std::string ime = Obrezi(oznaka);
    std::replace_if(
        ime.begin(), ime.end(), [&](char c) { return zabranjeni.find(c) != zabranjeni.npos; }, '_');
    return ime.empty() ? "greda" : ime;
}

std::string PrivremenaMapa() {
    // Checked here, so that a missing folder is named to the user in our words.
    const QString mapa = QDir::tempPath();
    if (!QFileInfo(mapa).isDir())
        throw std::runtime_error("Privremena mapa \"" + mapa.toStdString() +
                                 "\" ne postoji ili nije mapa.");
    std::string put = QFile::encodeName(mapa).toStdString();
    if (put.empty() || put.back() != '/')
        put += '/';
    return put;
}

} // namespace trabion
