// The report command: the two pictures as .emf files in the temporary folder, the report as a
// .docx beside them, opened with the desktop's default application (where Word would show it).
#include "app/FormMain.h"

#include "app/Cekanje.h"
#include "app/Datoteke.h"
#include "drawing/EmfRisac.h"
#include "drawing/qt/CanvasRisac.h"
#include "report/Izvjestaj.h"

namespace trabion {

void TFormMain::BtnWordClick() {
    if (!CitajUlaz())
        return;
    std::optional<QString> greskaPrograma;
    std::optional<QString> greskaIzvjestaja;
    std::string dokument;
    {
        TCekanje cekanje;
        std::string presjek;
        std::string nacrt;
        try {
            Proracun();
            const std::string mapa = PrivremenaMapa();
            presjek = mapa + "greda_presjek.emf";
            nacrt = mapa + "greda_nacrt.emf";
            dokument = mapa + ImeZaDatoteku(Ulaz.Oznaka) + "_izvjestaj.docx";
            const TQtMjerenjeTeksta mjerenje;
            SpremiEmf(*MfPresjek, mjerenje, presjek);
            SpremiEmf(*MfNacrt, mjerenje, nacrt);
        } catch (const std::exception& e) {
            greskaPrograma = QString::fromUtf8(e.what());
        }
        if (!greskaPrograma) {
            try {
                PisiIzvjestajDocx(Ulaz, Rez, presjek, nacrt, dokument, Separator);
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
    const QString put = QString::fromStdString(dokument);
    if (!Dijalozi.Otvori(put))
        Obavijest(QStringLiteral("Izvještaj je spremljen, ali ga nijedan program ne može "
                                 "otvoriti:\n") +
                  put);
}

} // namespace trabion
