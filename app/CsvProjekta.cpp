/*
 * Turns CSV input text into new positions of a project and writes a project back as a CSV table.
 * UveziCsv gets each row from CitajCsvUlaza, renames a clashing mark, designs a valid row and
 * keeps an invalid one with its message. TekstCsvProjekta joins the byte order mark, the header
 * and one row per position.
 */
#include "app/CsvProjekta.h"

#include "engine/Ulaz.h"
#include "projekt/CsvUlaza.h"
#include "projekt/TablicaRezultata.h"

namespace trabion {

TUvozCsv UveziCsv(const TProjekt& projekt, std::string_view tekst) {
    TUvozCsv uvoz;
    // the project with the rows added so far, for the free marks
    TProjekt sve = projekt;
    CitajCsvUlaza(tekst, [&](const TRedCsv& r) {
        TPozicijaProjekta P;
        P.Ulaz = r.Ulaz;
        const std::string gdje = "Red " + std::to_string(r.Red);
        if (IndeksOznake(sve, P.Ulaz.Oznaka) >= 0) {
            P.Ulaz.Oznaka = SljedecaOznaka(sve, P.Ulaz.Oznaka);
            uvoz.Poruke.push_back(gdje + ": oznaku \"" + ZaPoruku(r.Ulaz.Oznaka) +
                                  "\" već ima pozicija, dodana je kao \"" +
                                  ZaPoruku(P.Ulaz.Oznaka) + "\".");
        }
        // Only a row without a parse error is designed. A faulty row is still added, marked
        // NeispravanUlaz.
        if (r.Greska.empty()) {
            ProracunajPoziciju(P);
        } else {
            P.Stanje = StanjePozicije::NeispravanUlaz;
            P.Poruka = r.Greska;
            uvoz.Poruke.push_back(gdje + " (" + P.Ulaz.Oznaka + "): " + r.Greska);
        }
        sve.Pozicije.push_back(P);
        uvoz.Pozicije.push_back(std::move(P));
    });
    return uvoz;
}

std::string TekstCsvProjekta(const TProjekt& projekt, char decimalni) {
    std::string tekst = std::string(BomUtf8) + ZaglavljeCsv(decimalni) + "\r\n";
    for (const TPozicijaProjekta& P : projekt.Pozicije)
        (tekst += RedCsv(P, decimalni)) += "\r\n";
    return tekst;
}

} // namespace trabion
