#include "cli/qt/IzlazDocx.h"

#include "drawing/qt/IzlazNacrta.h"
#include "drawing/qt/Slike.h"
#include "report/Izvjestaj.h"

#include <filesystem>

namespace trabion {

void PisiDocx(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    const std::filesystem::path mapa = std::filesystem::temp_directory_path();
    const std::string presjek = (mapa / "greda_presjek.emf").string();
    const std::string nacrt = (mapa / "greda_nacrt.emf").string();
    PisiEmfPresjeka(U, R, presjek, separator);
    PisiEmfNacrta(U, R, nacrt, separator);
    PisiIzvjestajDocx(U, R, presjek, nacrt, put, separator);
}

} // namespace trabion
