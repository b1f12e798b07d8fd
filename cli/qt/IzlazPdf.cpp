/*
 * Writes the beam's PDF report with vector pictures: after OsigurajAplikaciju, the section and the
 * sheet are recorded, and each recording is wrapped as a page picture that replays it onto the PDF
 * painter only when the report draws it.
 */
#include "cli/qt/IzlazPdf.h"

#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/qt/Slike.h"
#include "report/pdf/IzvjestajPdf.h"

namespace trabion {

namespace {

// The recorded picture replayed onto the page's painter, as the window paints it.
TSlikaPdf Vektorska(const TSnimljenaSlika& slika) {
    // The lambda captures the recording by reference, so the recording must outlive the picture;
    // PisiPdf keeps both as locals until the report has been written.
    return TSlikaPdf(QSizeF(slika.Sirina, slika.Visina),
                     [&slika](QPainter& p, const QRectF& cilj) { CrtajSliku(p, slika, cilj); });
}

} // namespace

void PisiPdf(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    OsigurajAplikaciju();
    const TSnimljenaSlika presjek = MetafilePresjeka(U, R, separator);
    const TSnimljenaSlika nacrt = MetafileNacrta(U, R, separator);
    const TSlikaPdf slikaPresjeka = Vektorska(presjek);
    const TSlikaPdf slikaNacrta = Vektorska(nacrt);
    PisiIzvjestajPdf(U, R, &slikaPresjeka, &slikaNacrta, put, separator);
}

} // namespace trabion
