// The files of a project's positions: each position's single-beam outputs into one folder, named
// after its mark, and the project's IFC model.
#pragma once

#include "izlaz/IzlazneOpcije.h"
#include "projekt/ImeDatoteke.h"
#include "projekt/Projekt.h"

#include <string>
#include <string_view>
#include <vector>

namespace trabion {

// The file option of a format name of --formati: the option's name without "--" ("dxf", "ifc",
// "docx", "png-nacrt"…); nullptr for an unknown name.
const IzlaznaOpcija* OpcijaFormata(std::string_view format);
// "dxf,ifc" -> their options; throws GreskaUlaza naming an unknown format.
std::vector<const IzlaznaOpcija*> CitajFormate(std::string_view popis);

// The file name of an output for a file name stem: "POZ_1.dxf", "POZ_1_nacrt.png".
std::string ImeIzlaza(const IzlaznaOpcija& opcija, std::string_view stem);

// Writes every output in `formati` of one designed position into the folder `mapa` under a stem
// from its mark whose file names no earlier position of `imena` took. Every output is tried;
// returns the messages of those that failed (the option's prefix and the reason).
std::vector<std::string> PisiDatotekePozicije(const TUlaz& U, const TRez& R,
                                              const std::string& mapa,
                                              const std::vector<const IzlaznaOpcija*>& formati,
                                              const TPostavkeIzlaza& postavke,
                                              TImenaDatoteka& imena);

// The same for every designed position of a project (the window's "Izvoz nacrta projekta u DXF"
// passes the formats "dxf" and "dxf-mjerilo"), with the project's data; each message starts with
// the position's mark. Sheets with a title block are numbered N/M among the designed positions.
std::vector<std::string> PisiDatotekeProjekta(const TProjekt& projekt, const std::string& mapa,
                                              const std::vector<const IzlaznaOpcija*>& formati,
                                              const TPostavkeIzlaza& postavke);

// One IFC4 file of every designed position of the project ("Izvoz modela projekta u IFC").
// Throws GreskaDatoteke when it cannot be written.
void IzvozIfcProjekta(const TProjekt& projekt, const std::string& put, char separator);

} // namespace trabion
