// The report and the sheet as PDF and on paper: the commands of the "Izvještaj" and "Nacrt"
// menus. Like every command, each reads the input and designs again first.
#include "app/UlaznaPloca.h"

#include "app/Cekanje.h"
#include "app/Datoteke.h"
#include "drawing/qt/ListMjerila.h"
#include "izlaz/qt/IzlazPdf.h"

#include <QPrinter>

namespace trabion {

namespace {

// The paper formats offered, in the order shown; CitajPapir turns the chosen name into a TPapir.
const QStringList Papiri = {QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A2"),
                            QStringLiteral("A1")};

} // namespace

// Returns nullopt when the choice dialog gives nothing, so callers stop before any export.
std::optional<TPapir> OdaberiPapir(TDijalozi& dijalozi, const QString& naslov) {
    const auto papir = dijalozi.OdaberiStavku(naslov, QStringLiteral("Format papira:"), Papiri, 0);
    if (!papir)
        return std::nullopt;
    return CitajPapir(Papiri[*papir].toStdString());
}

// The sheet's title block, built from this beam's input and the project's data.
TZaglavlje TUlaznaPloca::Zaglavlje() const {
    return ZaglavljeGrede(Ulaz, PodaciProjekta);
}

// Uses the shared Izvoz path; the writer runs after Proracun, so MfPresjek and MfNacrt hold this
// run's pictures when they are dereferenced.
void TUlaznaPloca::IzvjestajPdfClick() {
    Izvoz(
        {QStringLiteral("_izvjestaj.pdf"), QStringLiteral("Izvoz izvještaja u PDF"),
         QStringLiteral("PDF (*.pdf)|*.pdf"), QStringLiteral("pdf"),
         [this](const std::string& put) {
             // This wait indicator sits inside the writer, so it covers only making the vector
             // pictures and the file, not the save dialog before them.
             TCekanje cekanje;
             const TSlikaPdf presjek = Vektorska(*MfPresjek);
             const TSlikaPdf nacrt = Vektorska(*MfNacrt);
             const auto opterecenje = VektorskaOpterecenja(Ulaz, Rez, Separator);
             PisiIzvjestajPdf(Ulaz, Rez, {&presjek, &nacrt, opterecenje.get()}, put, Separator,
                              PodaciProjekta);
         },
         [](const QString& put) { return QStringLiteral("Izvještaj je spremljen u PDF:\n") + put; },
         QStringLiteral("Greška pri izvozu izvještaja u PDF: ")});
}

void TUlaznaPloca::NacrtPdfClick() {
    // The paper is chosen before reading and designing, so a cancel here leaves the window
    // untouched.
    const auto papir = OdaberiPapir(Dijalozi, QStringLiteral("Izvoz nacrta u PDF"));
    if (!papir)
        return;
    Izvoz({QStringLiteral("_nacrt.pdf"), QStringLiteral("Izvoz nacrta u PDF"),
           QStringLiteral("PDF (*.pdf)|*.pdf"), QStringLiteral("pdf"),
           [this, papir](const std::string& put) {
               // One sheet list holding this beam's input, results and title block.
               SpremiPdfMjerila({{&Ulaz, &Rez, Zaglavlje()}}, *papir, Separator, put);
           },
           [](const QString& put) { return QStringLiteral("Nacrt je spremljen u PDF:\n") + put; },
           QStringLiteral("Greška pri izvozu nacrta u PDF: ")});
}

void TUlaznaPloca::IspisIzvjestajaClick() {
    // The report callback always returns true, so only a throw reports a failure.
    Ispis([this](QPrinter& pisac) {
        const TSlikaPdf presjek = Vektorska(*MfPresjek);
        const TSlikaPdf nacrt = Vektorska(*MfNacrt);
        const auto opterecenje = VektorskaOpterecenja(Ulaz, Rez, Separator);
        IzvjestajUPdf(Ulaz, Rez, {&presjek, &nacrt, opterecenje.get()}, Separator, pisac,
                      PodaciProjekta);
        return true;
    });
}

void TUlaznaPloca::IspisNacrtaClick() {
    Ispis([this](QPrinter& pisac) {
        return IspisiListoveMjerila(pisac, {{&Ulaz, &Rez, Zaglavlje()}}, Separator);
    });
}

// Reads and designs first, then shows the print dialog, and a cancelled dialog ends quietly. A
// false from the callback means the printer refused the job and is reported with the same prefix
// as exceptions.
void TUlaznaPloca::Ispis(const std::function<bool(QPrinter&)>& ispisi) {
    if (!CitajUlaz())
        return;
    const QString prefiks = QStringLiteral("Greška pri ispisu: ");
    try {
        Proracun();
        QPrinter pisac(QPrinter::HighResolution);
        pisac.setDocName(QString::fromStdString(ImeZaDatoteku(Ulaz.Oznaka)));
        if (!Dijalozi.Ispis(pisac))
            return;
        bool ispisano = false;
        {
            // The wait indicator covers only the printing, not the dialog.
            TCekanje cekanje;
            ispisano = ispisi(pisac);
        }
        if (!ispisano)
            Greska(prefiks + QStringLiteral("pisač ne prima ispis."));
    } catch (const std::exception& e) {
        Greska(prefiks + QString::fromUtf8(e.what()));
    }
}

} // namespace trabion
