// trabion-cli's options of the project's data (--naziv, --investitor…): for one beam they open
// its report, each over what the project file of --ulaz holds.
#pragma once

#include "engine/Zapisi.h"

#include <array>
#include <string>
#include <string_view>

namespace trabion {

struct TOpcijaPodatka {
    std::string_view ime; // "--naziv"
    std::string TPodaciProjekta::*clan;
};

// In the order of the record, as the usage text lists them.
const std::array<TOpcijaPodatka, 5>& OpcijePodataka();
// The option named `ime`, or nullptr.
const TOpcijaPodatka* OpcijaPodatka(std::string_view ime);

} // namespace trabion
