#include "ifc/IfcProjekta.h"

#include "foundation/ZapisDatoteke.h"
#include "ifc/IzvozIfc.h"

#include <cerrno>
#include <system_error>

namespace trabion {

namespace {

constexpr double RazmakGreda = 2000; // mm between the axes of neighbouring beams

[[noreturn]] void GreskaToka() {
    throw std::system_error(errno != 0 ? errno : EIO, std::generic_category());
}

} // namespace

TIfcProjekta::TIfcProjekta(std::string_view naziv)
    : tok_(std::tmpfile()), P_(tok_ ? TIfcPisac(tok_.get()) : TIfcPisac()),
      O_(PocetniEntiteti(P_, "Trabion " + std::string(naziv))) {}

void TIfcProjekta::DodajGredu(const TUlaz& U, const TRez& R, char separator) {
    const int32_t tocka = Tocka3D(P_, 0, RazmakGreda * greda_++, 0);
    const int32_t smjestaj = P_.Dodaj("IFCAXIS2PLACEMENT3D(" + IfcRef(tocka) + ",$,$)");
    GredaSaSipkama(P_, O_, U, R, smjestaj, separator);
}

void TIfcProjekta::Spremi(const std::string& put) const {
    if (!tok_)
        return SpremiIfc(P_, put);
    std::FILE* f = tok_.get();
    ZapisiDatoteku(put, [&](const TDioSadrzaja& dodaj) {
        dodaj(ZaglavljeSpremanjaIfc(put));
        errno = 0;
        if (std::fflush(f) != 0 || std::fseek(f, 0, SEEK_SET) != 0)
            GreskaToka();
        char dio[1 << 16];
        while (const std::size_t n = std::fread(dio, 1, sizeof dio, f))
            dodaj({dio, n});
        if (std::ferror(f) || std::fseek(f, 0, SEEK_END) != 0)
            GreskaToka();
        dodaj(KrajIfc);
    });
}

} // namespace trabion
