/*
 * Makes file-name stems from position marks and keeps them unique within one folder.
 */
#include "projekt/ImeDatoteke.h"

#include "engine/Ulaz.h"
#include "projekt/KljucImena.h"

#include <algorithm>

namespace trabion {

std::string ImeZaDatoteku(std::string_view oznaka) {
    // These characters, the space among them, become '_'; for example, "POZ 4/1" gives "POZ_4_1".
    constexpr std::string_view zabranjeni = " \"*/:<>?\\|";
    std::string ime = Obrezi(oznaka);
    std::replace_if(
        ime.begin(), ime.end(), [&](char c) { return zabranjeni.find(c) != zabranjeni.npos; }, '_');
    return ime.empty() ? "greda" : ime;
}

std::string TImenaDatoteka::Jedinstveno(std::string_view oznaka,
                                        const std::vector<std::string>& nastavci) {
    const std::string osnova = ImeZaDatoteku(oznaka);
    const auto slobodno = [&](const std::string& stem) {
        return std::none_of(nastavci.begin(), nastavci.end(), [&](const std::string& n) {
            return zauzeta_.contains(KljucImena(stem + n));
        });
    };
    std::string ime = osnova;
    // A stem is free only when none of the names it makes with any suffix is taken. For example,
    // with "a.pdf" taken, the mark "A" and suffix ".pdf" yield "A_2".
    for (int n = 2; !slobodno(ime); ++n)
        ime = osnova + "_" + std::to_string(n);
    for (const std::string& n : nastavci)
        zauzeta_.insert(KljucImena(ime + n));
    return ime;
}

} // namespace trabion
