#include "projekt/Serija.h"

#include "projekt/CsvUlaza.h"
#include "projekt/DatotekaProjekta.h"

namespace trabion {

namespace {

std::string Gdje(const char* sto, std::size_t broj, const std::string& oznaka) {
    std::string s = std::string(sto) + " " + std::to_string(broj);
    return oznaka.empty() ? s : s + " (" + oznaka + ")";
}

} // namespace

std::string ProracunajProjekt(std::string_view tekst, const TGotovaPozicija& gotova) {
    TPozicijaProjekta P;
    return CitajPozicije(tekst, [&](const TUlaz& U, std::size_t broj) {
        P.Ulaz = U;
        ProracunajPoziciju(P);
        gotova(P, Gdje("Pozicija", broj, U.Oznaka));
    });
}

void ProracunajCsv(std::string_view tekst, const TGotovaPozicija& gotova) {
    TPozicijaProjekta P;
    CitajCsvUlaza(tekst, [&](const TRedCsv& r) {
        P.Ulaz = r.Ulaz;
        if (r.Greska.empty()) {
            ProracunajPoziciju(P);
        } else {
            P.Rez = TRez{};
            P.Stanje = StanjePozicije::NeispravanUlaz;
            P.Poruka = r.Greska;
        }
        gotova(P, Gdje("Red", r.Red, r.Ulaz.Oznaka));
    });
}

} // namespace trabion
