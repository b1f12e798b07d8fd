// The batch: every position of a project file or of a spreadsheet designed in turn, each handed
// on as soon as it is designed, so that no more than one position is held at a time.
#pragma once

#include "projekt/Projekt.h"

#include <functional>
#include <string>
#include <string_view>

namespace trabion {

// `gdje` names the position for messages: "Pozicija 3 (POZ 412)", or "Red 4 (POZ 412)" for a
// spreadsheet row (the line of the file).
using TGotovaPozicija = std::function<void(const TPozicijaProjekta& P, const std::string& gdje)>;

// The positions of a project file text; returns the project's name. Throws GreskaUlaza, naming
// the position, when the file is not a valid project file (after the positions read before).
std::string ProracunajProjekt(std::string_view tekst, const TGotovaPozicija& gotova);
// The rows of a CSV text (CsvUlaza.h); a row that is not a valid input is passed on in the
// state NeispravanUlaz with its message. Throws GreskaUlaza for a bad header.
void ProracunajCsv(std::string_view tekst, const TGotovaPozicija& gotova);

} // namespace trabion
