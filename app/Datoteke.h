// The names of the files the window writes.
#pragma once

#include "projekt/ImeDatoteke.h"

#include <QString>
#include <string>

namespace trabion {

// The name a save dialog offers: `ime` in the folder of the project file `projekt`, or `ime`
// alone for a project never saved (the dialog's own folder).
QString ImeUMapiProjekta(const std::string& projekt, const QString& ime);

} // namespace trabion
