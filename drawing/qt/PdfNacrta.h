// A recorded picture on one printed page (a PDF file or a printer): framed, with a title
// block in the lower right corner, scaled uniformly and never above the DXF size.
#pragma once

#include "drawing/Papir.h"
#include "drawing/SnimljenaSlika.h"

#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <string>

class QPagedPaintDevice;
class QPageSize;
class QPainter;
class QPdfWriter;

namespace trabion {

// What the title block says besides the scale and the program.
struct TNatpisLista {
    std::string Oznaka;   // the position mark, e.g. "POZ 411"
    std::string Projekt;  // the project's name; empty for a single beam (the row is left out)
    std::string Datum;    // as printed, e.g. "16. 12. 2026."
    char Separator = '.'; // of the scale's number
};

// A page in paper units of MjeriloDxf millimetres from the paper's top-left corner: the sheet's
// own unit at its DXF size, so the frame and the title block are drawn like the sheet.
struct TRasporedStranice {
    bool Polozeno = false; // landscape
    QRect Okvir;           // the frame
    QRect Zaglavlje;       // the title block, in the frame's lower right corner
    QRectF Slika;          // where the picture goes, centred above the title block
    double Mjerilo = 1;    // printed size / DXF size, at most 1
};

// papir: the paper's size in mm (either orientation); sirina x visina: the picture's logical
// size; redova: the rows of the title block. The orientation is the one with more room for the
// picture.
TRasporedStranice RasporedStranice(QSizeF papir, int sirina, int visina, int redova);

// The scale (at most 1) as the title block states it, e.g. "1:1,36 prema DXF-u".
std::string TekstMjerila(double mjerilo, char separator);

// Today's date as the title block shows it, e.g. "16. 12. 2026.".
std::string DanasnjiDatum();

// Paints the picture on one page of `uredjaj` (a QPdfWriter or a QPrinter that is not painting
// yet): keeps the device's paper size, sets the orientation that fits the picture best, then
// draws the picture, the frame and the title block. False when the device would not paint.
// Starts painting the paged device in units of `mm` millimetres from the paper's corner; false
// when the device cannot be painted.
bool PocniNaPapiru(QPainter& p, QPagedPaintDevice& uredjaj, double mm);

// Writes the PDF that `crtaj` paints on the writer (titled `naslov` when not empty, on `stranica`)
// to `put`; throws GreskaDatoteke when it cannot be made or written.
void SpremiPdfCrteza(const std::string& put, const std::string& naslov, const QPageSize& stranica,
                     const std::function<bool(QPdfWriter&)>& crtaj);

bool IspisiList(QPagedPaintDevice& uredjaj, const TSnimljenaSlika& slika,
                const TNatpisLista& natpis);

// The page of IspisiList as a PDF file on `papir`, written whole or not at all; GreskaDatoteke
// names the file and the reason.
void SpremiPdf(const TSnimljenaSlika& slika, const TNatpisLista& natpis, TPapir papir,
               const std::string& put);

} // namespace trabion
