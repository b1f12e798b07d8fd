#include "cli/IzlazneOpcije.h"
#include "cli/IzlazDocx.h"
#include "cli/IzlazPdf.h"
#include "drawing/qt/IzlazNacrta.h"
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
        {"--docx", "Greška pri ispisu u Word: ", PisiDocx},
        {"--pdf", "Greška pri izvozu izvještaja u PDF: ", PisiPdf},
    };
    return opcije;
}

} // namespace trabion
