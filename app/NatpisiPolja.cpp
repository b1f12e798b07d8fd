/*
 * Gives an input field's on-screen label: for the few fields listed here, a fixed markup label
 * converted to UTF-8 text, and for every other field the field table's own label for the section
 * type.
 */
#include "app/NatpisiPolja.h"

#include "markup/Tekst.h"

#include <string_view>

namespace trabion {

namespace {

// The labels with a symbol, in the drawings' markup, by field name.
struct TNatpisSimbolom {
    std::string_view Polje;
    const char* Natpis;
};

constexpr TNatpisSimbolom NatpisiSimbolom[] = {
    {"psi2", "{psi}2 (nazovistalna komb.)"},
    {"VlastitaTezina", "Dodaj vlastitu težinu rebra (25 kN/m{3})"},
    {"gamaC", "{gama}c"},
    {"gamaS", "{gama}s"},
    {"alfaCC", "{alfa}cc"},
    {"phiZad", "Koef. puzanja {phi} (0 = prema EC2)"},
};

} // namespace

QString NatpisNaEkranu(const TPoljeUlaza& p, uint8_t presjek) {
    // A linear search in which the first matching name wins.
    for (const TNatpisSimbolom& n : NatpisiSimbolom)
        if (n.Polje == p.Ime)
            return QString::fromStdString(PretvoriTekstUtf8(n.Natpis));
    return QString::fromStdString(NatpisPolja(p, presjek));
}

} // namespace trabion
