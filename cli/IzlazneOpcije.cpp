#include "cli/IzlazneOpcije.h"
#include "cli/IzlazDocx.h"
#include "cli/IzlazPdf.h"
#include "drawing/qt/IzlazNacrta.h"
#include "drawing/qt/PdfNacrta.h"
#include "drawing/qt/Slike.h"
#include "ifc/IzvozIfc.h"

namespace trabion {

const std::vector<IzlaznaOpcija>& IzlazneOpcije() {
    static const std::vector<IzlaznaOpcija> opcije = {
        {"--ifc", "Greška pri izvozu u IFC: ", IzvozIfc},
        {"--png-presjek", "Greška pri spremanju slike presjeka: ", PisiPngPresjeka},
        {"--svg-presjek", "Greška pri spremanju slike presjeka: ", PisiSvgPresjeka},
        {"--dxf", "Greška pri izvozu u DXF: ", PisiDxf},
        {"--emf-presjek", "Greška pri spremanju slike presjeka: ", PisiEmfPresjeka},
        {"--emf-nacrt", "Greška pri spremanju slike nacrta: ", PisiEmfNacrta},
        {"--png-nacrt", "Greška pri spremanju slike nacrta: ", PisiPngNacrta},
        {"--svg-nacrt", "Greška pri spremanju slike nacrta: ", PisiSvgNacrta},
        {"--pdf-presjek", "Greška pri izvozu presjeka u PDF: ", PisiPdfPresjeka},
        {"--pdf-nacrt", "Greška pri izvozu nacrta u PDF: ", PisiPdfNacrta},
        {"--docx", "Greška pri ispisu u Word: ", PisiDocx},
        {"--pdf", "Greška pri izvozu izvještaja u PDF: ", PisiPdf},
    };
    return opcije;
}

void PisiIzlaz(const IzlaznaOpcija& opcija, const TUlaz& U, const TRez& R, const std::string& put,
               const TPostavkeIzlaza& postavke) {
    if (const auto* pisi = std::get_if<TPisi>(&opcija.pisi))
        (*pisi)(U, R, put, postavke.separator);
    else
        std::get<TPisiNaPapir>(opcija.pisi)(U, R, put, postavke.separator, postavke.papir);
}

} // namespace trabion
