// The calculation report as a PDF file, with its pictures.
#pragma once

#include "drawing/SnimljenaSlika.h"
#include "engine/Zapisi.h"
#include "projekt/Projekt.h"
#include "report/pdf/IzvjestajPdf.h"

#include <memory>
#include <string>

namespace trabion {

// The recorded picture as the report's vector picture: replayed onto the page's painter, as the
// window paints it. The picture must outlive the result.
TSlikaPdf Vektorska(const TSnimljenaSlika& slika);

// The load scheme as the report's vector picture, holding its own recording, for a position with
// extra loads; none (nullptr) without them, as that report has no such picture.
std::unique_ptr<TSlikaPdf> VektorskaOpterecenja(const TUlaz& U, const TRez& R, char separator);

// The report with the section, the sheet and the load scheme as vector pictures. Numbers use the
// given decimal separator; the project's data given open the report.
void PisiPdf(const TUlaz& U, const TRez& R, const std::string& put, char separator,
             const TPodaciProjekta& podaci = {});

// The project report as PDF ("Ispis projekta u PDF", --pdf-projekt): the content of
// PisiDocxProjekta, pages numbered.
void PisiPdfProjekta(const TProjekt& projekt, const std::string& put, char separator);

} // namespace trabion
