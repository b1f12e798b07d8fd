#include "app/Datoteke.h"

#include "engine/Ulaz.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace trabion {

std::string ImeZaDatoteku(std::string_view oznaka) {
    constexpr std::string_view zabranjeni = " \"*/:<>?\\|";
    std::string ime = Obrezi(oznaka);
    std::replace_if(
        ime.begin(), ime.end(), [&](char c) { return zabranjeni.find(c) != zabranjeni.npos; }, '_');
    return ime.empty() ? "greda" : ime;
}

std::string PrivremenaMapa() {
    // TMPDIR, else /tmp, checked here so that a missing folder is named in our own words.
    const char* tmpdir = std::getenv("TMPDIR");
    std::string mapa = tmpdir && *tmpdir ? tmpdir : "/tmp";
    std::error_code greska;
    if (!std::filesystem::is_directory(mapa, greska))
        throw std::runtime_error("Privremena mapa \"" + mapa + "\" ne postoji ili nije mapa.");
    if (mapa.back() != '/')
        mapa += '/';
    return mapa;
}

} // namespace trabion
