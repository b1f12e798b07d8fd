/*
 * Builds the .docx calculation reports. The section, the sheet and, when there are extra loads,
 * the load scheme are turned into .emf pictures in memory, and pointers to them are handed to the
 * report writers. The single report keeps its pictures as locals for the whole call. The project
 * report gets them on demand through a callback.
 */
#include "izlaz/qt/IzlazDocx.h"

#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/ShemaOpterecenja.h"
#include "drawing/qt/PdfNacrta.h"
#include "drawing/qt/Slike.h"
#include "report/Izvjestaj.h"

#include <optional>

namespace trabion {

std::unique_ptr<TSlikaDatoteke> EmfOpterecenja(const TUlaz& U, const TRez& R, char separator) {
    if (U.tereti.empty())
        return nullptr;
    return std::make_unique<TSlikaDatoteke>(EmfSlikeQt(SlikaOpterecenja(U, R, separator)));
}

void PisiDocx(const TUlaz& U, const TRez& R, const std::string& put, char separator,
              const TPodaciProjekta& podaci) {
    // The report takes these pictures by address, so they are locals that live until
    // PisiIzvjestajDocx returns.
    const TSlikaDatoteke presjek(EmfSlikeQt(MetafilePresjeka(U, R, separator)));
    const TSlikaDatoteke nacrt(EmfSlikeQt(MetafileNacrta(U, R, separator)));
    const auto opterecenje = EmfOpterecenja(U, R, separator);
    PisiIzvjestajDocx(U, R, {&presjek, &nacrt, opterecenje.get()}, put, separator, podaci);
}

// Each position's pictures are made as its report is typed and dropped at the next one.
void PisiDocxProjekta(const TProjekt& projekt, const std::string& put, char separator) {
    std::optional<TSlikaDatoteke> presjek, nacrt;
    std::unique_ptr<TSlikaDatoteke> opterecenje;
    // The returned pointers point into presjek, nacrt and opterecenje, which the next call
    // overwrites.
    const auto slike = [&](size_t i) {
        const TPozicijaProjekta& P = projekt.Pozicije[i];
        presjek.emplace(EmfSlikeQt(MetafilePresjeka(P.Ulaz, P.Rez, separator)));
        nacrt.emplace(EmfSlikeQt(MetafileNacrta(P.Ulaz, P.Rez, separator)));
        opterecenje = EmfOpterecenja(P.Ulaz, P.Rez, separator);
        return TSlikePozicije{&*presjek, &*nacrt, opterecenje.get()};
    };
    PisiIzvjestajProjektaDocx(projekt, DanasnjiDatum(), slike, put, separator);
}

} // namespace trabion
