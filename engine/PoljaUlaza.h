// The one list of the input fields: every place that reads, writes or shows the fields of TUlaz
// (the defaults, the window's rows, FIELD=VALUE, the JSON of a design, the project file) loops
// over it instead of naming the fields again.
#pragma once

#include "Zapisi.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trabion {

// How a field is typed and stored. The kind fixes the member's type: Tekst std::string, Broj
// double, CijeliBroj and RazredBetona int32_t, DaNe bool, Presjek uint8_t, KlasaCementa char,
// Izbor std::string.
enum class VrstaPolja : uint8_t {
    Tekst,        // the mark
    Broj,         // a real number
    CijeliBroj,   // a whole number (the bar counts)
    DaNe,         // true / false
    Presjek,      // section type index 0, 1, 2
    RazredBetona, // index into RazrediBetona
    KlasaCementa, // one letter
    Izbor,        // one word of a fixed list (upper case), checked by the input rules
};

using ClanUlaza = std::variant<std::string TUlaz::*, uint8_t TUlaz::*, double TUlaz::*,
                               bool TUlaz::*, int32_t TUlaz::*, char TUlaz::*>;
// Holds the alternative of the same type as the member.
using VrijednostPolja = std::variant<std::string, uint8_t, double, bool, int32_t, char>;

struct TPoljeUlaza {
    const char* Ime;    // the member's name: the key in files and the FIELD of FIELD=VALUE
    const char* Natpis; // the label the window shows, with its unit; "" where it has no control
    VrstaPolja Vrsta;
    ClanUlaza Clan;
    VrijednostPolja Zadano; // the default input
    int Red;                // index of the window's numeric row, -1 for the other controls
    int Unos;               // place in the order the window reads its controls
};

// Every field, in TUlaz's declaration order.
const std::array<TPoljeUlaza, 35>& PoljaUlaza();
// The fields version 1 of the project file knew come first; the others are written to a project
// only where they differ from their default.
inline constexpr std::size_t BrojPoljaVerzije1 = 30;
// The same fields in the order the window reads them (the order of its rules of reading).
const std::array<const TPoljeUlaza*, 35>& PoljaRedomUnosa();
// The field of that name, or nullptr.
const TPoljeUlaza* NadjiPolje(std::string_view ime);
// The field shown in numeric row `red` (0 to 22).
const TPoljeUlaza& PoljeReda(int red);
// The field of a member, e.g. PoljeClana(&TUlaz::Oznaka).
const TPoljeUlaza& PoljeClana(const ClanUlaza& clan);

// The member of a field of kind Broj.
inline double TUlaz::*BrojcaniClan(const TPoljeUlaza& p) {
    return std::get<double TUlaz::*>(p.Clan);
}

} // namespace trabion
