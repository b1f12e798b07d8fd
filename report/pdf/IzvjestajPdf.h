// The calculation report as PDF: the report's content typed through the PDF back end, laid out
// on A4 pages with the .docx's margins and numbered in the footer.
#pragma once

#include "engine/Zapisi.h"
#include "report/Izvjestaj.h"
#include "report/pdf/PdfWord.h"

#include <string>
#include <vector>

class QPagedPaintDevice;

namespace trabion {

// Paints the report onto the device (a QPdfWriter, or a QPrinter for printing), A4 portrait with
// the .docx's margins, "stranica N od M" in every page's footer; the painting ends with the last
// page. The pictures are TSlikaPdf; a missing one (nullptr) is left out. Needs a
// QGuiApplication.
void IzvjestajUPdf(const TUlaz& U, const TRez& R, const TSlikePozicije& slike, char separator,
                   QPagedPaintDevice& uredaj, const TPodaciProjekta& podaci = {});

// The report as a PDF file, made in memory and written whole or not at all (GreskaDatoteke).
void PisiIzvjestajPdf(const TUlaz& U, const TRez& R, const TSlikePozicije& slike,
                      const std::string& put, char separator, const TPodaciProjekta& podaci = {});

// The project report (IzvjestajProjektaUWord) painted the same way; the pictures are TSlikaPdf,
// alive until the painting ends.
void IzvjestajProjektaUPdf(const TProjekt& projekt, const std::string& datum,
                           const std::vector<TSlikePozicije>& slike, char separator,
                           QPagedPaintDevice& uredaj);
void PisiIzvjestajProjektaPdf(const TProjekt& projekt, const std::string& datum,
                              const std::vector<TSlikePozicije>& slike, const std::string& put,
                              char separator);

} // namespace trabion
