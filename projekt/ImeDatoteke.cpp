#include "projekt/ImeDatoteke.h"

#include "engine/Ulaz.h"

#include <algorithm>

namespace trabion {

std::string ImeZaDatoteku(std::string_view oznaka) {
    constexpr std::string_view zabranjeni = " \"*/:<>?\\|";
    std::string ime = Obrezi(oznaka);
    std::replace_if(
        ime.begin(), ime.end(), [&](char c) { return zabranjeni.find(c) != zabranjeni.npos; }, '_');
    return ime.empty() ? "greda" : ime;
}

namespace {

std::string MalimSlovima(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return s;
}

} // namespace

std::string TImenaDatoteka::Jedinstveno(std::string_view oznaka) {
    const std::string osnova = ImeZaDatoteku(oznaka);
    std::string ime = osnova;
    for (int n = 2; !zauzeta_.insert(MalimSlovima(ime)).second; ++n)
        ime = osnova + "_" + std::to_string(n);
    return ime;
}

} // namespace trabion
