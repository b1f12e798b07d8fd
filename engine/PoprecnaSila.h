// Shear design and the stirrup positions.
#pragma once

#include "Zapisi.h"

namespace trabion {

double ZaokruziDolje25(double x);
double ZaokruziGore5(double x);
void PoprecnaSila(const TUlaz& U, TRez& R);
void RasporedSpona(const TUlaz& U, TRez& R);

// The struts resist the shear at the support face: VRd,max >= VEd.
bool DijagonaleNose(const TRez& R);
// The support spacing carries VEd,red: it is not wider than the required spacing, which the
// 5 cm floor of the spacing can exceed.
bool RazmakUzLezajNosi(const TRez& R);

} // namespace trabion
