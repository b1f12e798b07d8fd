/*
 * Builds the beam's .docx report: the section and the sheet are recorded, turned into in-memory
 * EMF pictures, and passed by address to the report writer.
 */
#include "cli/qt/IzlazDocx.h"

#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/qt/Slike.h"
#include "report/Izvjestaj.h"

namespace trabion {

void PisiDocx(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    const TSlikaDatoteke presjek(EmfSlikeQt(MetafilePresjeka(U, R, separator)));
    const TSlikaDatoteke nacrt(EmfSlikeQt(MetafileNacrta(U, R, separator)));
    PisiIzvjestajDocx(U, R, &presjek, &nacrt, put, separator);
}

} // namespace trabion
