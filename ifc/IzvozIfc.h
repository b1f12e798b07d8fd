// The IFC4 model of the designed beam with every bar, as an ISO 10303-21 file.
#pragma once

#include "engine/Zapisi.h"
#include "ifc/IfcPisac.h"

#include <ctime>
#include <ostream>
#include <string>
#include <string_view>

namespace trabion {

// Every DATA entity of the model, in order: units, contexts, project structure, styles, the
// beam, every bar, containment, materials and the property set. `separator` is the user's
// decimal separator (it appears in the stirrup spacings of the property set).
TIfcPisac ModelGrede(const TUlaz& U, const TRez& R, char separator);

// The file: header and DATA section, every line ended by CR LF. `imeDatoteke` is the file
// name without its folder, `vrijeme` the time stamp of VrijemeIfc.
void PisiIfc(std::ostream& izlaz, const TIfcPisac& P, std::string_view imeDatoteke,
             std::string_view vrijeme);

// The lines of the file before its DATA entities, and those after them.
std::string ZaglavljeIfc(std::string_view imeDatoteke, std::string_view vrijeme);
inline constexpr std::string_view KrajIfc = "ENDSEC;\r\nEND-ISO-10303-21;\r\n";

// "2024-03-05T09:07:02".
std::string VrijemeIfc(const std::tm& t);
// The header of the file `put` as it is saved now: named without its folder, stamped with the
// local time.
std::string ZaglavljeSpremanjaIfc(const std::string& put);

// Writes the model as the file `put`, named in its header and stamped with the local time, whole
// or not at all. Throws GreskaDatoteke naming the file when it cannot be written.
void SpremiIfc(const TIfcPisac& P, const std::string& put);

// Builds the whole model in memory, then writes the file whole or not at all. Throws
// GreskaDatoteke naming the file when it cannot be written.
void IzvozIfc(const TUlaz& U, const TRez& R, const std::string& put, char separator);

} // namespace trabion
