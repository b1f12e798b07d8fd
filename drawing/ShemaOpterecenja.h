// The load scheme of a position: the beam between its supports with its loads and their
// positions, below it the ULS moment diagram and the shear envelope.
#pragma once

#include "drawing/Risac.h"
#include "drawing/SnimljenaSlika.h"
#include "engine/Zapisi.h"

namespace trabion {

constexpr int SirinaSheme = 1000;
constexpr int VisinaSheme = 900;

// Draws into (0, 0)..(SirinaSheme, VisinaSheme); `separator` is the decimal separator of the
// numbers shown.
void CrtajShemuOpterecenja(TRisac& d, const TUlaz& U, const TRez& R, char separator);
// ObrisiPozadinu, then the scheme.
TSnimljenaSlika SlikaOpterecenja(const TUlaz& U, const TRez& R, char separator);

} // namespace trabion
