// Shear design and the stirrup positions.
#pragma once

#include "Zapisi.h"

namespace trabion {

double ZaokruziDolje25(double x);
double ZaokruziGore5(double x);
void PoprecnaSila(const TUlaz& U, TRez& R);
void RasporedSpona(const TUlaz& U, TRez& R);

} // namespace trabion
