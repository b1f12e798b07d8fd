// Reading a whole file into memory, with a message a user can act on when it cannot be read.
#pragma once

#include "foundation/ZapisDatoteke.h"

#include <string>

namespace trabion {

// The file's bytes. Throws GreskaDatoteke naming the file and the reason when it cannot be read,
// also when it is a folder, a device or a pipe (reading those would fail late or never end), e.g.
// Datoteka "/tmp" se ne može pročitati: to je mapa
std::string ProcitajDatoteku(const std::string& put);

} // namespace trabion
