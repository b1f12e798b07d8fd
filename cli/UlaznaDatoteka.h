// The file of --ulaz: a JSON object of input fields (read as the window reads its edits), or a
// project file, of which one position is taken.
#pragma once

#include "engine/Zapisi.h"

#include <map>
#include <optional>
#include <string>

namespace trabion {

struct TUlaznaDatoteka {
    std::map<std::string, std::string> Polja; // field -> value as typed (from a JSON object)
    TUlaz Osnova;                             // what the fields apply to: the defaults or the
                                              // chosen position of the project
    TPodaciProjekta Podaci;                   // the project's; none for a JSON object
};

// `pozicija` picks a project's position by its mark, else by its number from 1; without it the
// first. Throws GreskaUlaza for a file that is not a valid input, GreskaDatoteke for one that
// cannot be read.
TUlaznaDatoteka CitajUlaznuDatoteku(const std::string& put,
                                    const std::optional<std::string>& pozicija);

} // namespace trabion
