#include "izlaz/qt/IzlazDocx.h"

#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/ShemaOpterecenja.h"
#include "drawing/qt/PdfNacrta.h"
#include "drawing/qt/Slike.h"
#include "report/Izvjestaj.h"

#include <deque>

namespace trabion {

std::unique_ptr<TSlikaDatoteke> EmfOpterecenja(const TUlaz& U, const TRez& R, char separator) {
    if (U.tereti.empty())
        return nullptr;
    return std::make_unique<TSlikaDatoteke>(EmfSlikeQt(SlikaOpterecenja(U, R, separator)));
}

void PisiDocx(const TUlaz& U, const TRez& R, const std::string& put, char separator,
              const TPodaciProjekta& podaci) {
    const TSlikaDatoteke presjek(EmfSlikeQt(MetafilePresjeka(U, R, separator)));
    const TSlikaDatoteke nacrt(EmfSlikeQt(MetafileNacrta(U, R, separator)));
    const auto opterecenje = EmfOpterecenja(U, R, separator);
    PisiIzvjestajDocx(U, R, {&presjek, &nacrt, opterecenje.get()}, put, separator, podaci);
}

void PisiDocxProjekta(const TProjekt& projekt, const std::string& put, char separator) {
    std::deque<TSlikaDatoteke> emf; // where the pointers of `slike` lead
    std::deque<std::unique_ptr<TSlikaDatoteke>> opterecenja;
    std::vector<TSlikePozicije> slike;
    for (const TPozicijaProjekta& P : projekt.Pozicije) {
        if (!ImaProracun(P)) {
            slike.emplace_back();
            continue;
        }
        const TSlikaDatoteke& presjek =
            emf.emplace_back(EmfSlikeQt(MetafilePresjeka(P.Ulaz, P.Rez, separator)));
        const TSlikaDatoteke& nacrt =
            emf.emplace_back(EmfSlikeQt(MetafileNacrta(P.Ulaz, P.Rez, separator)));
        const auto& opterecenje =
            opterecenja.emplace_back(EmfOpterecenja(P.Ulaz, P.Rez, separator));
        slike.push_back({&presjek, &nacrt, opterecenje.get()});
    }
    PisiIzvjestajProjektaDocx(projekt, DanasnjiDatum(), slike, put, separator);
}

} // namespace trabion
