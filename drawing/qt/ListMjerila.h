// The sheet to scale on printed pages: one sheet a page, a PDF file or a printer.
#pragma once

#include "drawing/NacrtMjerilo.h"
#include "drawing/Papir.h"
#include "engine/Zapisi.h"

#include <string>
#include <vector>

class QPagedPaintDevice;

namespace trabion {

// One sheet: the design it draws (which must outlive the call) and its title block.
struct TListZaIspis {
    const TUlaz* U = nullptr;
    const TRez* R = nullptr;
    TZaglavlje Zaglavlje;
};

// Paints every sheet on a page of its own of `uredjaj` (a QPdfWriter or a QPrinter that is not
// painting yet), laid out for the device's paper, whose orientation it sets. False when the
// device would not paint.
bool IspisiListoveMjerila(QPagedPaintDevice& uredjaj, const std::vector<TListZaIspis>& listovi,
                          char separator);

// The pages of IspisiListoveMjerila as a PDF file on `papir`, written whole or not at all;
// GreskaDatoteke names the file and the reason.
void SpremiPdfMjerila(const std::vector<TListZaIspis>& listovi, TPapir papir, char separator,
                      const std::string& put);

} // namespace trabion
