/*
 * Keeps a project's positions and their states. NovaPozicija and ProvjeriPoziciju reset a position
 * and check its input. ProracunajPoziciju then designs it and sets Zadovoljava or NeZadovoljava
 * from the checks, or an error state with its message. The rest edits the list: new marks come
 * from counting up the digits at a mark's end, and positions are added, copied, removed or moved
 * by index.
 */
#include "projekt/Projekt.h"

#include "engine/Greska.h"
#include "engine/ProracunGrede.h"
#include "engine/Ulaz.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace trabion {

namespace {

// The digit text one higher, keeping its width while it fits ("09" -> "10", "99" -> "100").
std::string Uvecaj(std::string znamenke) {
    // Carries from the last digit leftwards: in "09" the 9 becomes 0 and the 0 becomes 1. When
    // every digit was 9, all are now 0 and a 1 goes in front.
    for (auto i = znamenke.size(); i-- > 0;) {
        if (znamenke[i] != '9') {
            ++znamenke[i];
            return znamenke;
        }
        znamenke[i] = '0';
    }
    return '1' + znamenke;
}

} // namespace

TPozicijaProjekta NovaPozicija(const TUlaz& U) {
    TPozicijaProjekta P;
    P.Ulaz = U;
    ProvjeriPoziciju(P);
    return P;
}

void ProvjeriPoziciju(TPozicijaProjekta& P) {
    // Clearing the result and message first means a position never keeps a design made from an
    // earlier input.
    P.Rez = TRez{};
    P.Poruka.clear();
    P.Stanje = StanjePozicije::NijeProracunata;
    try {
        // Only GreskaUlaza becomes a state; any other exception leaves the function.
        ProvjeriUlaz(P.Ulaz);
    } catch (const GreskaUlaza& e) {
        P.Stanje = StanjePozicije::NeispravanUlaz;
        P.Poruka = e.what();
    }
}

void ProracunajPoziciju(TPozicijaProjekta& P) {
    ProvjeriPoziciju(P);
    if (P.Stanje == StanjePozicije::NeispravanUlaz)
        return;
    try {
        // Any std::exception from the design becomes GreskaProracuna with the result cleared, so a
        // partial result is never kept.
        ProracunGrede(P.Ulaz, P.Rez);
    } catch (const std::exception& e) {
        P.Rez = TRez{};
        P.Stanje = StanjePozicije::GreskaProracuna;
        P.Poruka = e.what();
        return;
    }
    P.Stanje = SveZadovoljava(P.Rez) ? StanjePozicije::Zadovoljava : StanjePozicije::NeZadovoljava;
}

bool ImaProracun(const TPozicijaProjekta& P) {
    return P.Stanje == StanjePozicije::Zadovoljava || P.Stanje == StanjePozicije::NeZadovoljava;
}

bool SveZadovoljava(const TRez& R) {
    const auto ocjene = OcjeneProvjera(R);
    // Durability and fire must pass too, though OcjeneProvjera lists only the six checks.
    return std::all_of(ocjene.begin(), ocjene.end(), [](bool ok) { return ok; }) && R.TrajnostOK &&
           R.PozarOK;
}

std::array<bool, 6> OcjeneProvjera(const TRez& R) {
    return {R.SavijanjeOK, R.PoprecnaOK, R.SidrenjeOK, R.NaprezanjaOK, R.PukotineOK, R.ProgibOK};
}

const char* NazivStanja(StanjePozicije s) {
    switch (s) {
    case StanjePozicije::Zadovoljava:
        return "zadovoljava";
    case StanjePozicije::NeZadovoljava:
        return "ne zadovoljava";
    case StanjePozicije::NeispravanUlaz:
        return "neispravan ulaz";
    case StanjePozicije::GreskaProracuna:
        return "greška u proračunu";
    case StanjePozicije::NijeProracunata:
        break;
    }
    // Reached for NijeProracunata and for any value outside the named states.
    return "nije proračunata";
}

std::string SljedecaOznaka(const TProjekt& projekt, std::string_view oznaka) {
    // The views point into the positions' marks, which this function does not change.
    std::unordered_set<std::string_view> zauzete;
    for (const TPozicijaProjekta& P : projekt.Pozicije)
        zauzete.insert(P.Ulaz.Oznaka);

    auto kraj = oznaka.size();
    // Only the digits at the end count: "A-09" splits into "A-" and "09".
    while (kraj > 0 && oznaka[kraj - 1] >= '0' && oznaka[kraj - 1] <= '9')
        --kraj;
    std::string pocetak(oznaka.substr(0, kraj));
    std::string broj(oznaka.substr(kraj));
    if (broj.empty()) {
        // Without a number, a space is added unless the mark is empty or already ends in one.
        // Counting starts from 1, so "POZ" gives "POZ 2" and an empty mark gives "2".
        if (!pocetak.empty() && pocetak.back() != ' ')
            pocetak += ' ';
        broj = "1";
    }
    // Each pass makes a larger number, and the project holds finitely many marks, so a free one is
    // always reached.
    for (;;) {
        broj = Uvecaj(std::move(broj));
        std::string kandidat = pocetak + broj;
        if (!zauzete.count(kandidat))
            return kandidat;
    }
}

int IndeksOznake(const TProjekt& projekt, std::string_view oznaka) {
    const auto& p = projekt.Pozicije;
    const auto it = std::find_if(
        p.begin(), p.end(), [&](const TPozicijaProjekta& P) { return P.Ulaz.Oznaka == oznaka; });
    return it == p.end() ? -1 : int(it - p.begin());
}

std::size_t DodajPoziciju(TProjekt& projekt, const TUlaz& uzor) {
    TUlaz U = uzor;
    U.Oznaka = SljedecaOznaka(projekt, uzor.Oznaka);
    projekt.Pozicije.push_back(NovaPozicija(U));
    return projekt.Pozicije.size() - 1;
}

std::size_t UdvostruciPoziciju(TProjekt& projekt, std::size_t i) {
    // at throws for a bad index. The position is copied before insert, which may reallocate the
    // vector.
    TPozicijaProjekta kopija = projekt.Pozicije.at(i);
    kopija.Ulaz.Oznaka = SljedecaOznaka(projekt, kopija.Ulaz.Oznaka);
    projekt.Pozicije.insert(projekt.Pozicije.begin() + std::ptrdiff_t(i) + 1, std::move(kopija));
    return i + 1;
}

void ObrisiPoziciju(TProjekt& projekt, std::size_t i) {
    projekt.Pozicije.erase(projekt.Pozicije.begin() + std::ptrdiff_t(i));
}

std::size_t PomakniGore(TProjekt& projekt, std::size_t i) {
    // At the top, or past the end, nothing moves.
    if (i == 0 || i >= projekt.Pozicije.size())
        return i;
    std::swap(projekt.Pozicije[i - 1], projekt.Pozicije[i]);
    return i - 1;
}

std::size_t PomakniDolje(TProjekt& projekt, std::size_t i) {
    // This covers the last position and any index past it.
    if (i + 1 >= projekt.Pozicije.size())
        return i;
    std::swap(projekt.Pozicije[i], projekt.Pozicije[i + 1]);
    return i + 1;
}

} // namespace trabion
