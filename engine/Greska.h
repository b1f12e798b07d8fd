// Errors carry one Croatian sentence; the command that started the work shows it.
#pragma once

#include <stdexcept>

namespace trabion {

// Input rejected by the reading or the rules.
struct GreskaUlaza : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Arithmetic failure during the design.
struct GreskaProracuna : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace trabion
