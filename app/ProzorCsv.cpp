// "Uvoz iz CSV-a…" and "Izvoz u CSV…": the spreadsheets of the command-line tool from the window.
#include "app/CsvProjekta.h"
#include "app/Prozor.h"
#include "app/UlaznaPloca.h"
#include "foundation/CitanjeDatoteke.h"
#include "foundation/ZapisDatoteke.h"

#include <QDir>

namespace trabion {

namespace {

// One filter string serves both the import and the export dialog.
const QString FiltarCsv = QStringLiteral("CSV tablica (*.csv)|*.csv");

} // namespace

void TProzor::UvozCsvClick() {
    if (const auto put = Dijalozi.Odaberi(QStringLiteral("Uvoz iz CSV-a"), FiltarCsv))
        UvozCsv(*put);
}

// The file is read and parsed whole before the document changes, so a failing read or parse leaves
// the project as it was. The method returns true only when positions were appended. It stores the
// panel first so that typed values are part of the project the import extends.
bool TProzor::UvozCsv(const QString& put) {
    if (!PohraniPanel(true))
        return false;
    TUvozCsv uvoz;
    try {
        uvoz = UveziCsv(Dok.Projekt, ProcitajDatoteku(put.toStdString()));
    } catch (const std::exception& e) {
        Greska(QStringLiteral("Datoteka \"%1\" nije uvezena.\n%2")
                   .arg(QDir::toNativeSeparators(put), QString::fromUtf8(e.what())));
        return false;
    }
    // An empty import is reported but leaves no undo step and does not mark the document changed.
    if (uvoz.Pozicije.empty()) {
        Obavijest(QStringLiteral("Datoteka \"%1\" nema nijedne pozicije.")
                      .arg(QDir::toNativeSeparators(put)));
        return false;
    }
    // The snapshot is taken before the append, so one undo removes every imported position
    // together.
    TSnimkaDokumenta prije = Snimka(Dok);
    // This selects the first imported position: with 3 positions already there, the imported ones
    // start at index 3.
    Dok.Odabrana = Dok.Projekt.Pozicije.size();
    for (TPozicijaProjekta& P : uvoz.Pozicije)
        Dok.Projekt.Pozicije.push_back(std::move(P));
    Dok.Izmijenjen = true;
    Zabiljezi(QStringLiteral("Uvoz iz CSV-a"), std::move(prije));
    PrikaziDokument();
    // Moving the elements out leaves the vector's size unchanged, so the count is still right
    // here.
    QString poruka = QStringLiteral("Dodano pozicija: %1.").arg(uvoz.Pozicije.size());
    for (const std::string& p : uvoz.Poruke)
        poruka += u'\n' + QString::fromStdString(p);
    Obavijest(poruka);
    return true;
}

void TProzor::IzvozCsvClick() {
    // Typed values are stored first so that they reach the file. A failed write is only reported
    // and the document stays untouched.
    if (!PohraniPanel(true))
        return;
    const auto put = Dijalozi.Spremi(QStringLiteral("Izvoz u CSV"), FiltarCsv,
                                     ImeProjekta() + QStringLiteral(".csv"), QStringLiteral("csv"));
    if (!put)
        return;
    try {
        ZapisiDatoteku(put->toStdString(),
                       TekstCsvProjekta(Dok.Projekt, Forma->DecimalniSeparator()));
    } catch (const std::exception& e) {
        Greska(QStringLiteral("Greška pri izvozu u CSV: ") + QString::fromUtf8(e.what()));
    }
}

} // namespace trabion
