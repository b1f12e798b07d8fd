// The "Pozicije" page as plain data: one row per position, its main inputs (cells typed as the
// panel's fields are read) and its results. Qt-free; the window's table model shows it.
#pragma once

#include "engine/PoljaUlaza.h"
#include "projekt/Projekt.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace trabion {

enum class VrstaStupca : uint8_t {
    Ulaz,       // a field of the input, editable
    Sipke,      // the bars Poz 1, 2 or 3
    Masa,       // the steel mass
    Ocjena,     // one verdict, "da" or "NE"
    Upozorenje, // the first warning, or the state and message of a position without a design
};

struct TStupacPozicija {
    const char* Naslov;
    VrstaStupca Vrsta;
    ClanUlaza Clan{};     // the field of an input column
    std::size_t Broj = 0; // which bars (0 to 2) or which verdict (0 to 7)
};

std::span<const TStupacPozicija> StupciPozicija();

std::string TekstCelije(const TPozicijaProjekta& P, std::size_t stupac, char decimalni);
// The number a numeric cell sorts by; nullopt for a text column or an empty cell.
std::optional<double> BrojCelije(const TPozicijaProjekta& P, std::size_t stupac);
// The verdict of a verdict cell of a designed position; nullopt for every other cell.
std::optional<bool> OcjenaCelije(const TPozicijaProjekta& P, std::size_t stupac);
// Stores a typed text in the input column's field of U, as FIELD=VALUE reads it (the concrete
// class and the section type by name); throws GreskaUlaza for a text that is not a value of it.
void UpisiCeliju(TUlaz& U, std::size_t stupac, const std::string& tekst);

} // namespace trabion
