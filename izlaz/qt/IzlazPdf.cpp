/*
 * Builds the PDF calculation reports with vector pictures. Each drawing is recorded, and a
 * TSlikaPdf replays that recording onto the page's painter when the page is painted. Because those
 * pictures only refer to their recordings, every recording is kept alive until the report is
 * written: as locals for one design, and in deques for a project.
 */
#include "izlaz/qt/IzlazPdf.h"

#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/ShemaOpterecenja.h"
#include "drawing/qt/PdfNacrta.h"
#include "drawing/qt/Slike.h"

#include <deque>

namespace trabion {

TSlikaPdf Vektorska(const TSnimljenaSlika& slika) {
    return TSlikaPdf(QSizeF(slika.Sirina, slika.Visina),
                     [&slika](QPainter& p, const QRectF& cilj) { CrtajSliku(p, slika, cilj); });
}

std::unique_ptr<TSlikaPdf> VektorskaOpterecenja(const TUlaz& U, const TRez& R, char separator) {
    if (U.tereti.empty())
        return nullptr;
    TSnimljenaSlika slika = SlikaOpterecenja(U, R, separator);
    // The size is read before the capture moves slika, so it never comes from a moved-from object.
    const QSizeF velicina(slika.Sirina, slika.Visina);
    return std::make_unique<TSlikaPdf>(velicina,
                                       [slika = std::move(slika)](QPainter& p, const QRectF& cilj) {
                                           CrtajSliku(p, slika, cilj);
                                       });
}

void PisiPdf(const TUlaz& U, const TRez& R, const std::string& put, char separator,
             const TPodaciProjekta& podaci) {
    OsigurajAplikaciju();
    const TSnimljenaSlika presjek = MetafilePresjeka(U, R, separator);
    const TSnimljenaSlika nacrt = MetafileNacrta(U, R, separator);
    // presjek and nacrt are declared first so they outlive the pictures that refer to them.
    const TSlikaPdf slikaPresjeka = Vektorska(presjek);
    const TSlikaPdf slikaNacrta = Vektorska(nacrt);
    const auto opterecenje = VektorskaOpterecenja(U, R, separator);
    PisiIzvjestajPdf(U, R, {&slikaPresjeka, &slikaNacrta, opterecenje.get()}, put, separator,
                     podaci);
}

void PisiPdfProjekta(const TProjekt& projekt, const std::string& put, char separator) {
    OsigurajAplikaciju();
    // the recordings and the pictures painting them live until the pages are painted
    std::deque<TSnimljenaSlika> snimke;
    // These are deques because emplace_back never moves existing elements, so the references
    // captured by Vektorska and the pointers stored in slike stay valid as more positions are
    // added. A vector could reallocate and leave them dangling.
    std::deque<TSlikaPdf> vektorske;
    std::deque<std::unique_ptr<TSlikaPdf>> opterecenja;
    std::vector<TSlikePozicije> slike;
    for (const TPozicijaProjekta& P : projekt.Pozicije) {
        if (!ImaProracun(P)) {
            // An empty entry keeps slike aligned with Pozicije, one entry per position.
            slike.emplace_back();
            continue;
        }
        const TSlikaPdf& presjek = vektorske.emplace_back(
            Vektorska(snimke.emplace_back(MetafilePresjeka(P.Ulaz, P.Rez, separator))));
        const TSlikaPdf& nacrt = vektorske.emplace_back(
            Vektorska(snimke.emplace_back(MetafileNacrta(P.Ulaz, P.Rez, separator))));
        const auto& opterecenje =
            opterecenja.emplace_back(VektorskaOpterecenja(P.Ulaz, P.Rez, separator));
        slike.push_back({&presjek, &nacrt, opterecenje.get()});
    }
    PisiIzvjestajProjektaPdf(projekt, DanasnjiDatum(), slike, put, separator);
}

} // namespace trabion
