/*
 * Writes the section picture and the sheet of a design to files. Each writer records the drawing
 * with MetafilePresjeka or MetafileNacrta and hands that recording to the saver for its format.
 * EMF goes through SpremiEmfQt so the application object exists first. The PDF sheets are gathered
 * as list entries for SpremiPdfMjerila, which prints one page per entry.
 */
#include "izlaz/qt/IzlazCrteza.h"

#include "drawing/EmfRisac.h"
#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/qt/ListMjerila.h"
#include "drawing/qt/PamcenoMjerenje.h"
#include "drawing/qt/PdfNacrta.h"
#include "drawing/qt/Slike.h"

#include <algorithm>

namespace trabion {

namespace {

// The EMF texts are measured with Qt's fonts, which need the application object.
void SpremiEmfQt(const TSnimljenaSlika& slika, const std::string& put) {
    OsigurajAplikaciju();
    SpremiEmf(slika, QtMjerenje(), put);
}

// The title of a single-beam page holds the position's mark, an empty second text and today's
// date.
TNatpisLista NatpisJedneGrede(const TUlaz& U, char separator) {
    return {U.Oznaka, "", DanasnjiDatum(), separator};
}

} // namespace

void PisiEmfPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    SpremiEmfQt(MetafilePresjeka(U, R, separator), put);
}

void PisiPngPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    SpremiPng(MetafilePresjeka(U, R, separator), put);
}

void PisiSvgPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    SpremiSvg(MetafilePresjeka(U, R, separator), put);
}

void PisiEmfNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    SpremiEmfQt(MetafileNacrta(U, R, separator), put);
}

void PisiPngNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    SpremiPng(MetafileNacrta(U, R, separator), put);
}

void PisiSvgNacrta(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    SpremiSvg(MetafileNacrta(U, R, separator), put);
}

void PisiPdfPresjeka(const TUlaz& U, const TRez& R, const std::string& put, char separator,
                     TPapir papir) {
    SpremiPdf(MetafilePresjeka(U, R, separator), NatpisJedneGrede(U, separator), papir, put);
}

void PisiPdfNacrta(const TUlaz& U, const TRez& R, const std::string& put,
                   const TPostavkeIzlaza& postavke) {
    // This is a one-entry list, so the page's title block carries whatever list and listova values
    // the caller's settings hold.
    SpremiPdfMjerila({{&U, &R, ZaglavljeIzlaza(U, postavke)}}, postavke.papir, postavke.separator,
                     put);
}

void PisiPdfNacrtaProjekta(const TProjekt& projekt, const std::string& put, char separator,
                           TPapir papir) {
    TPostavkeIzlaza postavke;
    postavke.podaci = projekt.Podaci;
    // The total is counted before the loop so every title block already knows M. For example, with
    // three positions of which one has no design, listova is 2.
    postavke.listova =
        int(std::count_if(projekt.Pozicije.begin(), projekt.Pozicije.end(),
                          [](const TPozicijaProjekta& P) { return ImaProracun(P); }));
    std::vector<TListZaIspis> listovi;
    for (const TPozicijaProjekta& P : projekt.Pozicije) {
        // A position without a design gets no page and does not advance the page count.
        if (!ImaProracun(P))
            continue;
        // The count is advanced before ZaglavljeIzlaza so that each header is built with a count
        // that includes its own page.
        ++postavke.list;
        listovi.push_back({&P.Ulaz, &P.Rez, ZaglavljeIzlaza(P.Ulaz, postavke)});
    }
    SpremiPdfMjerila(listovi, papir, separator, put);
}

} // namespace trabion
