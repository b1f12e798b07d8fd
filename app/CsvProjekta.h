// The project and the spreadsheets of the command-line tool: the CSV rows of its input added as
// positions, and the project written as its CSV table of results. Qt-free.
#pragma once

#include "projekt/Projekt.h"

#include <string>
#include <string_view>
#include <vector>

namespace trabion {

struct TUvozCsv {
    std::vector<TPozicijaProjekta> Pozicije; // designed, or NeispravanUlaz with the row's message
    std::vector<std::string> Poruke;         // one a row that is not a valid input or was renamed
};

// The rows of a CSV input text (CsvUlaza.h) as new positions of `projekt`: a mark that the
// project or an earlier row has is given the next free one. Throws GreskaUlaza for a file the
// command-line tool refuses whole (no header, an unknown column).
TUvozCsv UveziCsv(const TProjekt& projekt, std::string_view tekst);

// What `--csv` writes for the project: the byte order mark, the header and one row a position,
// each ended by CR LF.
std::string TekstCsvProjekta(const TProjekt& projekt, char decimalni);

} // namespace trabion
