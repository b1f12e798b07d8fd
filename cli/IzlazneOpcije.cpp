#include "cli/IzlazneOpcije.h"
#include "cli/ModulQt.h"
#include "drawing/Nacrt.h"
#include "ifc/IzvozIfc.h"

namespace trabion {

const std::vector<IzlaznaOpcija>& IzlazneOpcije() {
    static const std::vector<IzlaznaOpcija> opcije = {
        {"--ifc", "Greška pri izvozu u IFC: ", IzvozIfc},
        {"--png-presjek", "Greška pri spremanju slike presjeka: ", IzModulaQt<"PisiPngPresjeka">},
        {"--svg-presjek", "Greška pri spremanju slike presjeka: ", IzModulaQt<"PisiSvgPresjeka">},
        {"--dxf", "Greška pri izvozu u DXF: ", IzvozDxf},
        {"--emf-presjek", "Greška pri spremanju slike presjeka: ", IzModulaQt<"PisiEmfPresjeka">},
        {"--emf-nacrt", "Greška pri spremanju slike nacrta: ", IzModulaQt<"PisiEmfNacrta">},
        {"--png-nacrt", "Greška pri spremanju slike nacrta: ", IzModulaQt<"PisiPngNacrta">},
        {"--svg-nacrt", "Greška pri spremanju slike nacrta: ", IzModulaQt<"PisiSvgNacrta">},
        {"--docx", "Greška pri ispisu u Word: ", IzModulaQt<"PisiDocx">},
    };
    return opcije;
}

} // namespace trabion
