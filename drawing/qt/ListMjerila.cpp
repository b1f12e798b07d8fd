/*
 * Prints scale sheets page by page on a paged Qt device, and saves them as a PDF through
 * SpremiPdfCrteza. The device's paper size decides the orientation and each sheet's layout. One
 * drawer on one painter covers all the pages.
 */
#include "drawing/qt/ListMjerila.h"

#include "drawing/qt/CanvasRisac.h"
#include "drawing/qt/PdfNacrta.h"
#include "drawing/qt/Slike.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace trabion {

namespace {

QPageSize StranicaPapira(TPapir papir) {
    const TVelicinaPapira mm = MilimetriPapira(papir);
    return QPageSize(QSizeF(mm.Kraca, mm.Dulja), QPageSize::Millimeter);
}

} // namespace

bool IspisiListoveMjerila(QPagedPaintDevice& uredjaj, const std::vector<TListZaIspis>& listovi,
                          char separator) {
    const QSizeF mm = uredjaj.pageLayout().pageSize().size(QPageSize::Millimeter);
    // The page size in whole millimetres, as its longer and shorter side, whichever way round the
    // device holds it.
    const TVelicinaPapira papir{int(std::lround(std::max(mm.width(), mm.height()))),
                                int(std::lround(std::min(mm.width(), mm.height())))};
    // the layout turns the paper as RasporedListaMjerila does
    uredjaj.setPageOrientation(papir.Kraca <= 210 ? QPageLayout::Portrait : QPageLayout::Landscape);
    QPainter p;
    if (!PocniNaPapiru(p, uredjaj, JedinicaLista))
        return false;
    TCanvasRisac risac(p);
    for (std::size_t i = 0; i < listovi.size(); ++i) {
        // Every sheet after the first asks for a new page; a refusal ends printing with false.
        if (i > 0 && !uredjaj.newPage())
            return false;
        const TListZaIspis& l = listovi[i];
        const TListMjerila L = RasporedListaMjerila(*l.U, *l.R, papir, separator);
        CrtajListMjerila(risac, *l.U, *l.R, L, l.Zaglavlje, separator);
    }
    return p.end();
}

void SpremiPdfMjerila(const std::vector<TListZaIspis>& listovi, TPapir papir, char separator,
                      const std::string& put) {
    // With no sheets the title is empty, and SpremiPdfCrteza then leaves it unset.
    const std::string naslov =
        listovi.empty() ? "" : "Armaturni nacrt grede " + listovi.front().Zaglavlje.Oznaka;
    SpremiPdfCrteza(put, naslov, StranicaPapira(papir),
                    [&](QPdfWriter& pdf) { return IspisiListoveMjerila(pdf, listovi, separator); });
}

} // namespace trabion
