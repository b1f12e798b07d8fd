/*
 * Holds the table of file outputs and writes any one of them. Each row pairs an option name and a
 * failure-message prefix with a writer. A writer either takes only the number separator or also
 * takes a paper size. PisiIzlaz chooses the call by the kind of writer the row holds.
 */
#include "cli/IzlazneOpcije.h"
#include "cli/ModulQt.h"
#include "drawing/Nacrt.h"
#include "ifc/IzvozIfc.h"

namespace trabion {

const std::vector<IzlaznaOpcija>& IzlazneOpcije() {
    // A function-local static, built on the first call and returned by reference, so every caller
    // sees the same rows in this order.
    static const std::vector<IzlaznaOpcija> opcije = {
        {"--ifc", "Greška pri izvozu u IFC: ", IzvozIfc},
        {"--png-presjek", "Greška pri spremanju slike presjeka: ", IzModulaQt<"PisiPngPresjeka">},
        {"--svg-presjek", "Greška pri spremanju slike presjeka: ", IzModulaQt<"PisiSvgPresjeka">},
        {"--dxf", "Greška pri izvozu u DXF: ", IzvozDxf},
        {"--emf-presjek", "Greška pri spremanju slike presjeka: ", IzModulaQt<"PisiEmfPresjeka">},
        {"--emf-nacrt", "Greška pri spremanju slike nacrta: ", IzModulaQt<"PisiEmfNacrta">},
        {"--png-nacrt", "Greška pri spremanju slike nacrta: ", IzModulaQt<"PisiPngNacrta">},
        {"--svg-nacrt", "Greška pri spremanju slike nacrta: ", IzModulaQt<"PisiSvgNacrta">},
        {"--pdf-presjek", "Greška pri izvozu presjeka u PDF: ", IzModulaQtNaPapir<"PisiPdfPresjeka">},
        {"--pdf-nacrt", "Greška pri izvozu nacrta u PDF: ", IzModulaQtNaPapir<"PisiPdfNacrta">},
        {"--docx", "Greška pri ispisu u Word: ", IzModulaQt<"PisiDocx">},
        {"--pdf", "Greška pri izvozu izvještaja u PDF: ", IzModulaQt<"PisiPdf">},
    };
    return opcije;
}

void PisiIzlaz(const IzlaznaOpcija& opcija, const TUlaz& U, const TRez& R, const std::string& put,
               const TPostavkeIzlaza& postavke) {
    // Writers of the first kind receive only the separator. The others also receive the paper from
    // the settings, which is A3 unless it is set.
    if (const auto* pisi = std::get_if<TPisi>(&opcija.pisi))
        (*pisi)(U, R, put, postavke.separator);
    else
        std::get<TPisiNaPapir>(opcija.pisi)(U, R, put, postavke.separator, postavke.papir);
}

} // namespace trabion
