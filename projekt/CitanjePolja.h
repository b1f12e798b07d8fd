// Turns FIELD=VALUE pairs (and a JSON object of the same fields) into a validated input,
// reading and checking them as the window reads its controls.
#pragma once

#include "engine/Zapisi.h"

#include <map>
#include <string>

namespace trabion {

// Field name -> value as typed, stored over `osnova` (the defaults, or a position of a project),
// then checked by the input rules. Throws GreskaUlaza with the
// window's message on bad input.
TUlaz CitajPolja(const std::map<std::string, std::string>& polja, const TUlaz& osnova);
// Throws GreskaUlaza, as CitajPolja does, when no input field has the name.
void ProvjeriImePolja(const std::string& ime);

} // namespace trabion
