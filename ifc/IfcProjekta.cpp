#include "ifc/IfcProjekta.h"

#include "ifc/IzvozIfc.h"

namespace trabion {

namespace {

constexpr double RazmakGreda = 2000; // mm between the axes of neighbouring beams

} // namespace

TIfcProjekta::TIfcProjekta(std::string_view naziv)
    : O_(PocetniEntiteti(P_, "Trabion " + std::string(naziv))) {}

void TIfcProjekta::DodajGredu(const TUlaz& U, const TRez& R, char separator) {
    const int32_t tocka = Tocka3D(P_, 0, RazmakGreda * greda_++, 0);
    const int32_t smjestaj = P_.Dodaj("IFCAXIS2PLACEMENT3D(" + IfcRef(tocka) + ",$,$)");
    GredaSaSipkama(P_, O_, U, R, smjestaj, separator);
}

void TIfcProjekta::Spremi(const std::string& put) const {
    SpremiIfc(P_, put);
}

} // namespace trabion
