#include "app/Datoteke.h"

#include <algorithm>
#include <filesystem>

namespace trabion {

namespace {
// UTF-8 continuation and lead bytes are all above the blank, so a byte test is safe.
bool JeRubni(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
} // namespace

std::string Obrezi(std::string_view tekst) {
    while (!tekst.empty() && JeRubni(tekst.front()))
        tekst.remove_prefix(1);
    while (!tekst.empty() && JeRubni(tekst.back()))
        tekst.remove_suffix(1);
    return std::string(tekst);
}

std::string ImeZaDatoteku(std::string_view oznaka) {
    constexpr std::string_view zabranjeni = " \"*/:<>?\\|";
    std::string ime = Obrezi(oznaka);
    std::replace_if(
        ime.begin(), ime.end(), [&](char c) { return zabranjeni.find(c) != zabranjeni.npos; }, '_');
    return ime.empty() ? "greda" : ime;
}

std::string PrivremenaMapa() {
    std::string mapa = std::filesystem::temp_directory_path().string();
    if (mapa.empty() || mapa.back() != std::filesystem::path::preferred_separator)
        mapa += std::filesystem::path::preferred_separator;
    return mapa;
}

} // namespace trabion
