// The batch: every position of a project file or of a spreadsheet designed in turn, each handed
// on as soon as it is designed, so that no more than one position is held at a time.
#pragma once

#include "projekt/Projekt.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace trabion {

// What the whole input tells before its first position is designed.
struct TPregledSerije {
    TPodaciProjekta Podaci;       // the project's data; none for a spreadsheet
    std::size_t SirinaOznake = 0; // of the results table's mark column (TablicaRezultata.h)
};
using TPocetakSerije = std::function<void(const TPregledSerije&)>;

// `gdje` names the position for messages: "Pozicija 3 (POZ 412)", or "Red 4 (POZ 412)" for a
// spreadsheet row (the line of the file).
using TGotovaPozicija = std::function<void(const TPozicijaProjekta& P, const std::string& gdje)>;

// The positions of a project file text. The text is read whole and checked first: GreskaUlaza,
// naming the position, when it is not a valid project file, before `pocni` and any position.
void ProracunajProjekt(std::string_view tekst, const TPocetakSerije& pocni,
                       const TGotovaPozicija& gotova);
// The same from the file `put`, read twice a block at a time and never held whole; throws
// GreskaDatoteke when it cannot be read.
void ProracunajDatotekuProjekta(const std::string& put, const TPocetakSerije& pocni,
                                const TGotovaPozicija& gotova);
// The rows of a CSV text (CsvUlaza.h); a row that is not a valid input is passed on in the
// state NeispravanUlaz with its message. Throws GreskaUlaza for a bad header, before `pocni`.
void ProracunajCsv(std::string_view tekst, const TPocetakSerije& pocni,
                   const TGotovaPozicija& gotova);

} // namespace trabion
