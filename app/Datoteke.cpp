#include "app/Datoteke.h"

#include "engine/Ulaz.h"

#include <algorithm>
#include <filesystem>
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
    std::error_code greska;
    std::string mapa = std::filesystem::temp_directory_path(greska).string();
    if (greska)
        throw std::runtime_error("Privremena mapa nije dostupna: " + greska.message() + ".");
    if (mapa.empty() || mapa.back() != std::filesystem::path::preferred_separator)
        mapa += std::filesystem::path::preferred_separator;
    return mapa;
}

} // namespace trabion
