// The one list of the input fields: every place that reads, writes or shows the fields of TUlaz
// (the defaults, the window's panel, FIELD=VALUE, the JSON of a design, the project file) loops
// over it instead of naming the fields again. A new field is one row here and its member in TUlaz.
#pragma once

#include "Zapisi.h"

#include <span>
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

// The groups of the window's panel, top to bottom; each but the first under its heading.
enum class GrupaPolja : uint8_t {
    Pozicija,
    Geometrija,
    Opterecenje,
    Materijal,
    Uporabljivost,
    Armatura,
    Trajnost
};

// The control that shows a field in the panel.
enum class KontrolaPolja : uint8_t {
    Nema,    // not shown: the window keeps the value of the position it shows
    Tekst,   // a line of text
    Broj,    // a line read as a number
    Izbor,   // a drop-down list of the field's choices
    Kvacica, // a check box
    Gumbi,   // a row of option buttons, one per choice
};

// The section types (Presjek 0, 1, 2) a field applies to, one bit each.
inline constexpr uint8_t SviPresjeci = 0b111;
inline constexpr uint8_t PresjeciSPlocom = 0b110;
inline constexpr uint8_t SamoT = 0b010;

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
    GrupaPolja Grupa;
    KontrolaPolja Kontrola;
    uint8_t Presjeci = SviPresjeci;    // where the window enables it
    const char* NatpisPoluT = nullptr; // the label for the half-T section, where it differs
    // The choices of a list or of option buttons: the names (RazredBetona, Presjek), the letters
    // or words stored, or for a number the numbers as typed.
    std::span<const char* const> Izbori{};
    // The first project-file version that knows the field; a later field is written to a project
    // only where it differs from its default, so a project that uses none stays version 1.
    int Verzija = 1;
    // What a list shows for each choice where that differs from the choice itself.
    std::span<const char* const> NatpisiIzbora{};
};

// Every field, in the order the window shows and reads them (the order of its rules of reading).
std::span<const TPoljeUlaza> PoljaUlaza();
// The same fields in TUlaz's declaration order: the order of every file and JSON object.
const std::vector<const TPoljeUlaza*>& PoljaRedomZapisa();
// The field of that name, or nullptr.
const TPoljeUlaza* NadjiPolje(std::string_view ime);
// The field of a member, e.g. PoljeClana(&TUlaz::Oznaka).
const TPoljeUlaza& PoljeClana(const ClanUlaza& clan);
// The place of a field in PoljaUlaza().
std::size_t IndeksPolja(const TPoljeUlaza& p);

// Whether the window enables the field for a section type (none chosen: only the fields of all).
bool VrijediZaPresjek(const TPoljeUlaza& p, int presjek);
// The label of the field for a section type.
std::string NatpisPolja(const TPoljeUlaza& p, uint8_t presjek);

// Stores a value of the member's type in the field's member of U.
void UpisiVrijednost(const TPoljeUlaza& p, const VrijednostPolja& v, TUlaz& U);
// Copies the field's member from one input to another.
void PrepisiPolje(const TPoljeUlaza& p, const TUlaz& iz, TUlaz& u);

// The value of a field's choice i (0-based, below Izbori.size()).
VrijednostPolja VrijednostIzbora(const TPoljeUlaza& p, std::size_t i);
// The choice that holds the field's value in U; -1 when none does (a value from a file that the
// rules reject).
int IndeksIzbora(const TPoljeUlaza& p, const TUlaz& U);
// What a list shows for the field's choice i.
const char* NatpisIzbora(const TPoljeUlaza& p, std::size_t i);

// The member of a field of kind Broj.
inline double TUlaz::*BrojcaniClan(const TPoljeUlaza& p) {
    return std::get<double TUlaz::*>(p.Clan);
}

} // namespace trabion
