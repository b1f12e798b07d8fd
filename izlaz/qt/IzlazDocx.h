// The calculation report as a .docx file, with its pictures.
#pragma once

#include "engine/Zapisi.h"
#include "projekt/Projekt.h"
#include "report/Word.h"

#include <memory>
#include <string>

namespace trabion {

// The load scheme as an .emf picture made in memory, for the report of a position with extra
// loads; none (nullptr) without them, as that report has no such picture.
std::unique_ptr<TSlikaDatoteke> EmfOpterecenja(const TUlaz& U, const TRez& R, char separator);

// The report embedding the section, the sheet and the load scheme as .emf pictures made in
// memory, the section and the sheet the same bytes PisiEmfPresjeka and PisiEmfNacrta write.
// Numbers use the given decimal separator; the project's data given open the report.
void PisiDocx(const TUlaz& U, const TRez& R, const std::string& put, char separator,
              const TPodaciProjekta& podaci = {});

// The project report ("Ispis projekta u Word", --docx-projekt): the title page dated today, then
// the report of every designed position with its pictures, the pages numbered.
void PisiDocxProjekta(const TProjekt& projekt, const std::string& put, char separator);

} // namespace trabion
