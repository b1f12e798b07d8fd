// trabion-cli's file options for the sheet and the EMF pictures: --emf-presjek, --emf-nacrt,
// --png-nacrt, --svg-nacrt. The numbers on the drawings use the given decimal separator; every
// file is written whole or not at all. C linkage: trabion-cli finds them by name in its Qt
// module.
#pragma once

#include "engine/Zapisi.h"

#include <string>

namespace trabion {

extern "C" {
void PisiEmfPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiEmfNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiPngNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiSvgNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator);
}

} // namespace trabion
