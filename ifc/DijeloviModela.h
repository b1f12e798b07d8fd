// The pieces of the beam's IFC model, in the order the export writes them.
#pragma once

#include "engine/Zapisi.h"
#include "ifc/IfcPisac.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace trabion {

// The opening entities that later entities refer to.
struct TOsnova {
    int32_t Ishodiste = 0;    // point (0,0,0)
    int32_t SmjerX = 0;       // direction (1,0,0)
    int32_t SmjerY = 0;       // direction (0,1,0)
    int32_t SmjerZ = 0;       // direction (0,0,1)
    int32_t Smjestaj = 0;     // axis placement at the origin
    int32_t Tijelo = 0;       // the 'Body' representation subcontext
    int32_t PolozajEtaze = 0; // local placement of the storey
    int32_t Etaza = 0;        // the building storey
    int32_t StilBetona = 0;
    int32_t StilCelika = 0;
};

struct TGredaIfc {
    int32_t Greda = 0;   // the IFCBEAM
    int32_t Polozaj = 0; // its local placement; the bars are placed relative to it
};

// Units, contexts, the project named `naziv`, site, building, storey and the two surface styles.
TOsnova PocetniEntiteti(TIfcPisac& P, std::string_view naziv);
// The beam: profile, extruded solid, style, representation, placement and the IFCBEAM. Its
// placement in the storey is the axis placement `smjestaj` (O.Smjestaj: at the origin).
TGredaIfc GredaIfc(TIfcPisac& P, const TOsnova& O, const TUlaz& U, const TRez& R, int32_t smjestaj);

// What every bar of one group shares.
struct TVrstaSipke {
    std::string_view Ime;
    std::string_view Opis;
    std::string_view Oznaka; // object type and tag: the position number
    int32_t Promjer = 0;     // mm
    double Duljina = 0;      // mm, cut length
    std::string_view Tip;    // ".MAIN." or ".LIGATURE."
    std::string_view Celik;  // steel grade label
};

// Writes one bar along `put` (swept disk, style, representation, placement, IFCREINFORCINGBAR),
// empties the path and returns the bar's entity number.
int32_t DodajSipku(TIfcPisac& P, const TOsnova& O, const TGredaIfc& G, TPut& put,
                   const TVrstaSipke& vrsta);
// Every bar of the design: bottom rows, top bars, stirrups. Returns the bar entities in order.
std::vector<int32_t> SipkeIfc(TIfcPisac& P, const TOsnova& O, const TGredaIfc& G, const TUlaz& U,
                              const TRez& R);
// Containment in the storey, materials and the 'Trabion' property set of the beam.
// `separator` is the user's decimal separator for the spacings in the stirrup label.
void OdnosiISvojstva(TIfcPisac& P, const TOsnova& O, const TGredaIfc& G,
                     const std::vector<int32_t>& sipke, const TUlaz& U, const TRez& R,
                     char separator);

// The beam placed at `smjestaj`, its bars, their relations and properties.
void GredaSaSipkama(TIfcPisac& P, const TOsnova& O, const TUlaz& U, const TRez& R, int32_t smjestaj,
                    char separator);

} // namespace trabion
