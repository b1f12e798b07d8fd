// The input rows' labels as the window shows them: the symbols of the drawings (γc, ψ2, kN/m³)
// where the field table writes them in plain letters for the command line and the files.
#pragma once

#include "engine/PoljaUlaza.h"

#include <QString>
#include <cstdint>

namespace trabion {

// The label of `p` for the section type `presjek`, its symbols written out.
QString NatpisNaEkranu(const TPoljeUlaza& p, uint8_t presjek);

} // namespace trabion
