// The IFC4 model of a project: every beam with its bars under the one storey, side by side along
// the global Y axis 2 m apart, each named after its mark.
#pragma once

#include "engine/Zapisi.h"
#include "ifc/DijeloviModela.h"
#include "ifc/IfcPisac.h"

#include <string>
#include <string_view>

namespace trabion {

class TIfcProjekta {
  public:
    // `naziv` is the project's name; the IFCPROJECT is "Trabion " and it.
    explicit TIfcProjekta(std::string_view naziv);
    // Adds a designed beam next to the last one. `separator` as in ModelGrede.
    void DodajGredu(const TUlaz& U, const TRez& R, char separator);
    // Whole or not at all, as SpremiIfc.
    void Spremi(const std::string& put) const;

  private:
    TIfcPisac P_;
    TOsnova O_;
    int greda_ = 0; // beams added so far
};

} // namespace trabion
