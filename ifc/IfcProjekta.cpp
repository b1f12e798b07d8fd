/*
 * Collects many beams into one model. The constructor writes the opening entities once, and each
 * added beam gets its own placement, offset 2 m further along Y. Saving writes the header, then
 * the entity lines held so far, then the closing lines.
 */
#include "ifc/IfcProjekta.h"

#include "foundation/ZapisDatoteke.h"
#include "ifc/IzvozIfc.h"

namespace trabion {

namespace {

constexpr double RazmakGreda = 2000; // mm between the axes of neighbouring beams

} // namespace

// tok_ is declared before P_, so the temporary file exists when P_ chooses between streaming and
// keeping lines.
TIfcProjekta::TIfcProjekta(std::string_view naziv)
    : P_(tok_.Datoteka() ? TIfcPisac(tok_.Datoteka()) : TIfcPisac()),
      O_(PocetniEntiteti(P_, "Trabion " + std::string(naziv))) {}

void TIfcProjekta::DodajGredu(const TUlaz& U, const TRez& R, char separator) {
    // Beam number k sits at Y = 2000 × k mm: 0, 2000, 4000, …
    const int32_t tocka = Tocka3D(P_, 0, RazmakGreda * greda_++, 0);
    const int32_t smjestaj = P_.Dodaj("IFCAXIS2PLACEMENT3D(" + IfcRef(tocka) + ",$,$)");
    GredaSaSipkama(P_, O_, U, R, smjestaj, separator);
}

void TIfcProjekta::Spremi(const std::string& put) const {
    // Without a temporary file the lines are kept in P_, so the in-memory save is used.
    if (!tok_.Datoteka())
        return SpremiIfc(P_, put);
    ZapisiDatoteku(put, [&](const TDioSadrzaja& dodaj) {
        dodaj(ZaglavljeSpremanjaIfc(put));
        // The streamed lines already end in KrajRedaIfc, so they are copied unchanged between
        // header and end.
        tok_.Citaj(dodaj);
        dodaj(KrajIfc);
    });
}

} // namespace trabion
