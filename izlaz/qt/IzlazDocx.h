// The calculation report as a .docx file, with its pictures.
#pragma once

#include "engine/Zapisi.h"
#include "projekt/Projekt.h"

#include <string>

namespace trabion {

// The report embedding the section and the sheet as .emf pictures made in memory, the same
// bytes PisiEmfPresjeka and PisiEmfNacrta write. Numbers use the given decimal separator.
void PisiDocx(const TUlaz& U, const TRez& R, const std::string& put, char separator);

// The project report ("Ispis projekta u Word", --docx-projekt): the title page dated today, then
// the report of every designed position with its two pictures, the pages numbered.
void PisiDocxProjekta(const TProjekt& projekt, const std::string& put, char separator);

} // namespace trabion
