/*
 * Implements the editing operations on TDokument. Each list command delegates to the project's
 * functions, takes the index they return as Odabrana and sets Izmijenjen. Snimka and Vrati copy
 * the positions and the selection for undo. PoljeGreske finds the field to blame by repeating the
 * validation with one field reset at a time.
 */
#include "app/Dokument.h"

#include "engine/Greska.h"
#include "engine/PoljaUlaza.h"
#include "engine/Tablice.h"
#include "engine/Ulaz.h"

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <utility>

namespace trabion {

TDokument NoviDokument() {
    TUlaz U;
    ZadaniUlaz(U);
    TDokument d;
    d.Projekt.Pozicije.push_back(NovaPozicija(U));
    return d;
}

TDokument OtvoreniDokument(TProjekt projekt, std::string put) {
    if (projekt.Pozicije.empty())
        projekt.Pozicije = NoviDokument().Projekt.Pozicije;
    TDokument d;
    d.Projekt = std::move(projekt);
    d.Put = std::move(put);
    return d;
}

std::string ImeDokumenta(const TDokument& d) {
    if (d.Put.empty())
        return ImeNovogProjekta;
    return std::filesystem::path(d.Put).filename().string();
}

TPozicijaProjekta& OdabranaPozicija(TDokument& d) {
    // at throws std::out_of_range if Odabrana is past the end, instead of reading outside the
    // vector.
    return d.Projekt.Pozicije.at(d.Odabrana);
}

void DodajKopiju(TDokument& d) {
    d.Odabrana = DodajPoziciju(d.Projekt, OdabranaPozicija(d).Ulaz);
    d.Izmijenjen = true;
}

void Udvostruci(TDokument& d) {
    d.Odabrana = UdvostruciPoziciju(d.Projekt, d.Odabrana);
    d.Izmijenjen = true;
}

bool ObrisiOdabranu(TDokument& d) {
    if (d.Projekt.Pozicije.size() < 2)
        return false;
    ObrisiPoziciju(d.Projekt, d.Odabrana);
    // Deleting the last position selects the new last one. With 3 positions and Odabrana 2, the
    // result is 2 positions and Odabrana 1. The guard above keeps the size at least 1, so the
    // subtraction cannot wrap.
    d.Odabrana = std::min(d.Odabrana, d.Projekt.Pozicije.size() - 1);
    d.Izmijenjen = true;
    return true;
}

void PomakniOdabranu(TDokument& d, bool gore) {
    const std::size_t bilo = d.Odabrana;
    d.Odabrana = gore ? PomakniGore(d.Projekt, bilo) : PomakniDolje(d.Projekt, bilo);
    // Moving the first position up or the last one down returns the same index, and then the
    // changed flag keeps its value.
    d.Izmijenjen = d.Izmijenjen || d.Odabrana != bilo;
}

bool PromijeniPodatke(TDokument& d, const TPodaciProjekta& podaci) {
    const auto tekstovi = [](const TPodaciProjekta& p) {
        return std::tie(p.Naziv, p.Gradjevina, p.Investitor, p.Projektant, p.BrojProjekta);
    };
    // std::tie compares the five texts member by member as references, without copying.
    if (tekstovi(d.Projekt.Podaci) == tekstovi(podaci))
        return false;
    d.Projekt.Podaci = podaci;
    d.Izmijenjen = true;
    return true;
}

void PromijeniUlaz(TDokument& d, const TUlaz& U) {
    TPozicijaProjekta& P = OdabranaPozicija(d);
    P.Ulaz = U;
    ProvjeriPoziciju(P);
    d.Izmijenjen = true;
}

std::string ProvjeriOznaku(const TDokument& d, const TUlaz& U) {
    return ProvjeriOznaku(d.Projekt, U, d.Odabrana);
}

std::string ProvjeriOznaku(const TProjekt& projekt, const TUlaz& U, std::size_t i) {
    const int j = IndeksOznake(projekt, U.Oznaka);
    // There is no clash when no position has the mark, or when the one that has it is position i
    // itself. j + 1 is the 1-based number shown in the message.
    if (j < 0 || std::size_t(j) == i)
        return {};
    return "Oznaku \"" + ZaPoruku(U.Oznaka) + "\" već ima pozicija " + std::to_string(j + 1) + ".";
}

namespace {

// The message and field of the rules' complaint about U; "" when there is none.
std::pair<std::string, std::string> Prigovor(const TUlaz& U) {
    try {
        ProvjeriUlaz(U);
    } catch (const GreskaUlaza& e) {
        return {e.what(), e.Polje};
    }
    return {};
}

} // namespace

std::string PoljeGreske(const TUlaz& U) {
    const auto [poruka, polje] = Prigovor(U);
    // The search ends here when there is no complaint or the complaint names its own field.
    if (poruka.empty() || !polje.empty())
        return polje;
    TUlaz zadano;
    ZadaniUlaz(zadano);
    for (const TPoljeUlaza& p : PoljaUlaza()) {
        TUlaz probni = U;
        // Each field in turn is reset to its default in a copy. The first field whose reset
        // changes or removes the message is the one named.
        PrepisiPolje(p, zadano, probni);
        if (Prigovor(probni).first != poruka)
            return p.Ime;
    }
    return {};
}

void ProracunajSve(TProjekt& projekt) {
    for (TPozicijaProjekta& P : projekt.Pozicije)
        ProracunajPoziciju(P);
}

TSnimkaDokumenta Snimka(const TDokument& d) {
    return {d.Projekt.Pozicije, d.Odabrana};
}

void Vrati(TDokument& d, const TSnimkaDokumenta& s) {
    d.Projekt.Pozicije = s.Pozicije;
    d.Odabrana = s.Odabrana;
    // Undo brings back positions that differ from the saved file's, so the document counts as
    // changed even if the snapshot matches it.
    d.Izmijenjen = true;
}

} // namespace trabion
