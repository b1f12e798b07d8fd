// Errors carry one Croatian sentence; the command that started the work shows it.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace trabion {

// Input rejected by the reading or the rules.
struct GreskaUlaza : std::runtime_error {
    using std::runtime_error::runtime_error;
    GreskaUlaza(const std::string& poruka, std::string polje)
        : std::runtime_error(poruka), Polje(std::move(polje)) {}
    // The TUlaz field a broken rule concerns, for the window to put the focus on; empty when the
    // rule names no single field.
    std::string Polje;
    // For a rule of one extra load ("tereti"): its index (0-based) and its field ("djelovanje",
    // "vrsta", "iznos", "a" or "b"); -1 and empty otherwise.
    int Teret = -1;
    std::string PoljeTereta;
};

// Arithmetic failure during the design.
struct GreskaProracuna : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace trabion
