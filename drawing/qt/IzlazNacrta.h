// trabion-cli's file options for the sheet and the EMF pictures: --dxf, --emf-presjek,
// --emf-nacrt, --png-nacrt, --svg-nacrt. The numbers on the drawings use the given decimal
// separator; every file is written whole or not at all.
#pragma once

#include "engine/Zapisi.h"

#include <string>

namespace trabion {

void PisiDxf(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiEmfPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiEmfNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiPngNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator);
void PisiSvgNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator);

} // namespace trabion
