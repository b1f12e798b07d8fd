// trabion-cli --pdf: the calculation report as a PDF file.
#pragma once

#include "engine/Zapisi.h"
#include "projekt/Projekt.h"

#include <string>

namespace trabion {

// The report with the section and the sheet as vector pictures. Numbers use the given decimal
// separator. C linkage: trabion-cli finds it by name in its Qt module.
extern "C" void PisiPdf(const TUlaz& U, const TRez& R, const std::string& put, char separator);

// The project report as PDF (--pdf-projekt): the content of PisiDocxProjekta, pages numbered.
extern "C" void PisiPdfProjekta(const TProjekt& projekt, const std::string& put, char separator);

} // namespace trabion
