#include "projekt/Serija.h"

#include "projekt/CsvUlaza.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/TablicaRezultata.h"

#include <algorithm>

namespace trabion {

namespace {

std::string Gdje(const char* sto, std::size_t broj, const std::string& oznaka) {
    std::string s = std::string(sto) + " " + std::to_string(broj);
    return oznaka.empty() ? s : s + " (" + oznaka + ")";
}

void DodajOznaku(TPregledSerije& pregled, const std::string& oznaka) {
    pregled.SirinaOznake = std::max(pregled.SirinaOznake, SirinaStupcaOznake(oznaka));
}

} // namespace

namespace {

// `citaj` reads the positions (CitajPozicije or CitajPozicijeDatoteke), once to check and once to
// design.
template <class Citaj>
void Proracunaj(const Citaj& citaj, const TPocetakSerije& pocni, const TGotovaPozicija& gotova) {
    // A first reading that designs nothing: a file that breaks at its end gives no output.
    TPregledSerije pregled;
    pregled.Podaci = citaj([&](const TUlaz& U, std::size_t) { DodajOznaku(pregled, U.Oznaka); });
    pocni(pregled);
    TPozicijaProjekta P;
    citaj([&](const TUlaz& U, std::size_t broj) {
        P.Ulaz = U;
        ProracunajPoziciju(P);
        gotova(P, Gdje("Pozicija", broj, U.Oznaka));
    });
}

} // namespace

void ProracunajProjekt(std::string_view tekst, const TPocetakSerije& pocni,
                       const TGotovaPozicija& gotova) {
    Proracunaj([tekst](const auto& pozicija) { return CitajPozicije(tekst, pozicija); }, pocni,
               gotova);
}

void ProracunajDatotekuProjekta(const std::string& put, const TPocetakSerije& pocni,
                                const TGotovaPozicija& gotova) {
    Proracunaj([&put](const auto& pozicija) { return CitajPozicijeDatoteke(put, pozicija); }, pocni,
               gotova);
}

void ProracunajCsv(std::string_view tekst, const TPocetakSerije& pocni,
                   const TGotovaPozicija& gotova) {
    TPregledSerije pregled;
    CitajCsvUlaza(tekst, [&](const TRedCsv& r) { DodajOznaku(pregled, r.Ulaz.Oznaka); });
    pocni(pregled);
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
