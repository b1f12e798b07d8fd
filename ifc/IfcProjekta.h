// The IFC4 model of a project: every beam with its bars under the one storey, side by side along
// the global Y axis 2 m apart, each named after its mark.
#pragma once

#include "engine/Zapisi.h"
#include "foundation/PrivremeniTok.h"
#include "ifc/DijeloviModela.h"
#include "ifc/IfcPisac.h"

#include <string>
#include <string_view>

namespace trabion {

// Each beam's entities go to an unnamed temporary file as the beam is added, so that a project
// of any size is held in memory one beam at a time; where no temporary file can be made they are
// kept in memory.
class TIfcProjekta {
  public:
    // `naziv` is the project's name; the IFCPROJECT is "Trabion " and it.
    explicit TIfcProjekta(std::string_view naziv);
    // Adds a designed beam next to the last one. `separator` as in ModelGrede.
    void DodajGredu(const TUlaz& U, const TRez& R, char separator);
    // Whole or not at all, as SpremiIfc.
    void Spremi(const std::string& put) const;

  private:
    TPrivremeniTok tok_; // the DATA lines written so far
    TIfcPisac P_;
    TOsnova O_;
    int greda_ = 0; // beams added so far
};

} // namespace trabion
