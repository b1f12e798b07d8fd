// trabion-cli --projekt and --ulaz-csv: every position designed in one run, its results streamed
// to standard output (a table line or a JSON line each) and to the files asked for.
#pragma once

#include "izlaz/IzlazneOpcije.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trabion {

struct TOpcijeSerije {
    std::string Projekt;                       // --projekt
    std::string Csv;                           // --ulaz-csv
    std::string Tablica;                       // --csv: the results table
    std::string Mapa;                          // --izlaz
    std::vector<const IzlaznaOpcija*> Formati; // --formati
    bool ImaFormate = false;
    std::string IfcProjekta;  // --ifc-projekt
    std::string DocxProjekta; // --docx-projekt
    std::string PdfProjekta;  // --pdf-projekt
    std::string PdfNacrta;    // --pdf-nacrti: every position's sheet to scale
};

// Takes `arg` when it is an option of the batch (reading its value through `vrijednost`) and
// returns true; `opcije` is created by the first of them.
bool CitajOpcijuSerije(const std::string& arg, const std::function<std::string()>& vrijednost,
                       std::optional<TOpcijeSerije>& opcije);
// Throws GreskaUlaza when the options do not go together.
void ProvjeriOpcijeSerije(const TOpcijeSerije& opcije);

// Runs the batch; returns the exit status: 0 when every position was designed, 1 when a design
// or a file failed, 2 when the file or an input is invalid. Every message on standard error
// names the position.
int ProracunajSeriju(const TOpcijeSerije& opcije, bool json, const TPostavkeIzlaza& postavke);

} // namespace trabion
