// trabion-cli --docx: the calculation report as a .docx file.
#pragma once

#include "engine/Zapisi.h"
#include "projekt/Projekt.h"

#include <string>

namespace trabion {

// The report embedding the section and the sheet as .emf pictures made in memory, the same
// bytes --emf-presjek and --emf-nacrt write. Numbers use the given decimal separator. C linkage:
// trabion-cli finds it by name in its Qt module.
extern "C" void PisiDocx(const TUlaz& U, const TRez& R, const std::string& put, char separator);

// The project report ("Ispis projekta u Word", --docx-projekt): the title page dated today, then
// the report of every designed position with its two pictures, the pages numbered.
extern "C" void PisiDocxProjekta(const TProjekt& projekt, const std::string& put, char separator);

} // namespace trabion
