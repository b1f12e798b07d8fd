// trabion-cli --docx: the calculation report as a .docx file.
#pragma once

#include "engine/Zapisi.h"

#include <string>

namespace trabion {

// Saves the section and the sheet as greda_presjek.emf and greda_nacrt.emf in the temporary
// folder, as the window's Word command does, then writes the report embedding them. Numbers
// use the given decimal separator. C linkage: trabion-cli finds it by name in its Qt module.
extern "C" void PisiDocx(const TUlaz& U, const TRez& R, const std::string& put, char separator);

} // namespace trabion
