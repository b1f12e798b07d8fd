/*
 * Holds the table of file outputs, built once on the first call, and the helpers that run a row.
 * PisiIzlaz calls the row's writer with the part of TPostavkeIzlaza its signature takes. The sheet
 * writers get their title block from ZaglavljeIzlaza, which adds sheet numbers only when listova
 * is above 0.
 */
#include "izlaz/IzlazneOpcije.h"
#include "drawing/Nacrt.h"
#include "ifc/IzvozIfc.h"
#include "izlaz/ModulQt.h"

namespace trabion {

const std::vector<IzlaznaOpcija>& IzlazneOpcije() {
    // A function-local static, so the rows live for the whole program and the pointers
    // OpcijaFormata hands out stay valid.
    static const std::vector<IzlaznaOpcija> opcije = {
        {"--dxf", "Greška pri izvozu u DXF: ", IzvozDxf},
        {"--ifc", "Greška pri izvozu u IFC: ", IzvozIfc},
        {"--docx", "Greška pri ispisu u Word: ", IzModulaQtSPostavkama<"PisiDocx">},
        {"--pdf", "Greška pri izvozu izvještaja u PDF: ", IzModulaQtSPostavkama<"PisiPdf">},
        {"--emf-presjek", "Greška pri spremanju slike presjeka: ", IzModulaQt<"PisiEmfPresjeka">},
        {"--emf-nacrt", "Greška pri spremanju slike nacrta: ", IzModulaQt<"PisiEmfNacrta">},
        {"--png-presjek", "Greška pri spremanju slike presjeka: ", IzModulaQt<"PisiPngPresjeka">},
        {"--png-nacrt", "Greška pri spremanju slike nacrta: ", IzModulaQt<"PisiPngNacrta">},
        {"--svg-presjek", "Greška pri spremanju slike presjeka: ", IzModulaQt<"PisiSvgPresjeka">},
        {"--svg-nacrt", "Greška pri spremanju slike nacrta: ", IzModulaQt<"PisiSvgNacrta">},
        {"--pdf-presjek",
         "Greška pri izvozu presjeka u PDF: ", IzModulaQtNaPapir<"PisiPdfPresjeka">},
        {"--pdf-nacrt", "Greška pri izvozu nacrta u PDF: ", IzModulaQtSPostavkama<"PisiPdfNacrta">},
        {"--dxf-mjerilo", "Greška pri izvozu nacrta u mjerilu u DXF: ", IzvozDxfMjerila},
    };
    return opcije;
}

TZaglavlje ZaglavljeIzlaza(const TUlaz& U, const TPostavkeIzlaza& postavke) {
    TZaglavlje z = ZaglavljeGrede(U, postavke.podaci);
    // listova 0 means a single beam: the title block keeps what ZaglavljeGrede gave it.
    if (postavke.listova > 0) {
        z.List = postavke.list;
        z.Listova = postavke.listova;
    }
    return z;
}

void IzvozDxfMjerila(const TUlaz& U, const TRez& R, const std::string& put,
                     const TPostavkeIzlaza& postavke) {
    SpremiDxfMjerila(U, R, ZaglavljeIzlaza(U, postavke), postavke.papir, put, postavke.separator);
}

void PisiIzlaz(const IzlaznaOpcija& opcija, const TUlaz& U, const TRez& R, const std::string& put,
               const TPostavkeIzlaza& postavke) {
    // The variant has exactly these three alternatives, so a row that holds neither of the first
    // two holds a TPisiSPostavkama for std::get.
    if (const auto* pisi = std::get_if<TPisi>(&opcija.pisi))
        (*pisi)(U, R, put, postavke.separator);
    else if (const auto* naPapir = std::get_if<TPisiNaPapir>(&opcija.pisi))
        (*naPapir)(U, R, put, postavke.separator, postavke.papir);
    else
        std::get<TPisiSPostavkama>(opcija.pisi)(U, R, put, postavke);
}

} // namespace trabion
