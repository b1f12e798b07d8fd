#include "projekt/Serija.h"

#include "projekt/CsvUlaza.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/RedPozicija.h"
#include "projekt/TablicaRezultata.h"

#include <algorithm>
#include <thread>

namespace trabion {

namespace {

// e.g. "Pozicija 3 (P-1)", written over `gdje`, whose room is kept from one position to the next
void Gdje(std::string& gdje, const char* sto, std::size_t broj, const std::string& oznaka) {
    ((gdje = sto) += ' ') += std::to_string(broj);
    if (!oznaka.empty())
        ((gdje += " (") += oznaka) += ')';
}

void DodajOznaku(TPregledSerije& pregled, const std::string& oznaka) {
    pregled.SirinaOznake = std::max(pregled.SirinaOznake, SirinaStupcaOznake(oznaka));
}

} // namespace

namespace {

// citaj(red) reads and designs the positions into `red` on a thread of its own, while this one
// hands them to `gotova`.
template <class Citaj> void UDvijeNiti(const Citaj& citaj, const TGotovaPozicija& gotova) {
    TRedPozicija red;
    std::thread nit([&] {
        try {
            citaj(red);
            red.Zavrsi(nullptr);
        } catch (...) {
            red.Zavrsi(std::current_exception());
        }
    });
    try {
        red.Predaj(gotova);
    } catch (...) {
        nit.join();
        throw;
    }
    nit.join();
}

// `citaj` reads the positions (CitajPozicije or CitajPozicijeDatoteke), once to check and once to
// design.
template <class Citaj>
void Proracunaj(const Citaj& citaj, const TPocetakSerije& pocni, const TGotovaPozicija& gotova) {
    // A first reading that designs nothing: a file that breaks at its end gives no output.
    TPregledSerije pregled;
    pregled.Podaci = citaj([&](const TUlaz& U, std::size_t) { DodajOznaku(pregled, U.Oznaka); },
                           OznakeProvjerene::Ne);
    pocni(pregled);
    UDvijeNiti(
        [&](TRedPozicija& red) {
            citaj(
                [&](const TUlaz& U, std::size_t broj) {
                    red.Stavi([&](TPozicijaProjekta& P, std::string& gdje) {
                        P.Ulaz = U;
                        ProracunajPoziciju(P);
                        Gdje(gdje, "Pozicija", broj, U.Oznaka);
                    });
                },
                OznakeProvjerene::Da);
        },
        gotova);
}

} // namespace

void ProracunajProjekt(std::string_view tekst, const TPocetakSerije& pocni,
                       const TGotovaPozicija& gotova) {
    Proracunaj([tekst](const auto& pozicija,
                       OznakeProvjerene p) { return CitajPozicije(tekst, pozicija, p); },
               pocni, gotova);
}

void ProracunajDatotekuProjekta(const std::string& put, const TPocetakSerije& pocni,
                                const TGotovaPozicija& gotova) {
    Proracunaj([&put](const auto& pozicija,
                      OznakeProvjerene p) { return CitajPozicijeDatoteke(put, pozicija, p); },
               pocni, gotova);
}

void ProracunajCsv(std::string_view tekst, const TPocetakSerije& pocni,
                   const TGotovaPozicija& gotova) {
    TPregledSerije pregled;
    CitajCsvUlaza(tekst, [&](const TRedCsv& r) { DodajOznaku(pregled, r.Ulaz.Oznaka); });
    pocni(pregled);
    UDvijeNiti(
        [&](TRedPozicija& red) {
            CitajCsvUlaza(tekst, [&](const TRedCsv& r) {
                red.Stavi([&](TPozicijaProjekta& P, std::string& gdje) {
                    P.Ulaz = r.Ulaz;
                    if (r.Greska.empty()) {
                        ProracunajPoziciju(P);
                    } else {
                        P.Rez = TRez{};
                        P.Stanje = StanjePozicije::NeispravanUlaz;
                        P.Poruka = r.Greska;
                    }
                    Gdje(gdje, "Red", r.Red, r.Ulaz.Oznaka);
                });
            });
        },
        gotova);
}

} // namespace trabion
