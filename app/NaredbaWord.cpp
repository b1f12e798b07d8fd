// The report command: the report as a .docx where the user chooses (the project's folder
// offered), embedding the two pages' pictures (and the load scheme of a position with extra
// loads) as .emf made in memory, then opened with the desktop's default application (where Word
// would show it).
#include "app/UlaznaPloca.h"

#include "app/Cekanje.h"
#include "app/Datoteke.h"
#include "drawing/qt/Slike.h"
#include "izlaz/qt/IzlazDocx.h"
#include "report/Izvjestaj.h"

namespace trabion {

void TUlaznaPloca::BtnWordClick() {
    if (!CitajUlaz())
        return;
    try {
        TCekanje cekanje;
        Proracun();
    } catch (const std::exception& e) {
        Dijalozi.Poruka(VrstaPoruke::Greska, NaslovGreskePrograma,
                        PorukaGreskePrograma(QString::fromUtf8(e.what())));
        return;
    }
    const QString ime =
        QString::fromStdString(ImeZaDatoteku(Ulaz.Oznaka)) + QStringLiteral("_izvjestaj.docx");
    const auto put = Dijalozi.Spremi(QStringLiteral("Ispis u Word"),
                                     QStringLiteral("Word dokument (*.docx)|*.docx"),
                                     ImeUMapiProjekta(PutProjekta, ime), QStringLiteral("docx"));
    if (!put)
        return;
    std::optional<QString> greskaPrograma;
    std::optional<QString> greskaIzvjestaja;
    {
        TCekanje cekanje;
        std::optional<TSlikaDatoteke> presjek;
        std::optional<TSlikaDatoteke> nacrt;
        std::unique_ptr<TSlikaDatoteke> opterecenje;
        try {
            presjek.emplace(EmfSlikeQt(*MfPresjek));
            nacrt.emplace(EmfSlikeQt(*MfNacrt));
            opterecenje = EmfOpterecenja(Ulaz, Rez, Separator);
        } catch (const std::exception& e) {
            greskaPrograma = QString::fromUtf8(e.what());
        }
        if (!greskaPrograma) {
            try {
                PisiIzvjestajDocx(Ulaz, Rez, {&*presjek, &*nacrt, opterecenje.get()},
                                  put->toStdString(), Separator, PodaciProjekta);
            } catch (const std::exception& e) {
                greskaIzvjestaja = QString::fromUtf8(e.what());
            }
        }
    }
    if (greskaPrograma) {
        Dijalozi.Poruka(VrstaPoruke::Greska, NaslovGreskePrograma,
                        PorukaGreskePrograma(*greskaPrograma));
        return;
    }
    if (greskaIzvjestaja) {
        Greska(QStringLiteral("Greška pri ispisu u Word: ") + *greskaIzvjestaja);
        return;
    }
    if (!Dijalozi.Otvori(*put))
        Obavijest(QStringLiteral("Izvještaj je spremljen, ali ga nijedan program ne može "
                                 "otvoriti:\n") +
                  *put);
}

} // namespace trabion
