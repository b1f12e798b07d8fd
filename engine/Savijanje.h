// Longitudinal reinforcement: bending, bars per row, bottom and top bars, support moment.
#pragma once

#include "Zapisi.h"

namespace trabion {

void Savijanje(const TUlaz& U, TRez& R);
int SipkiURedu(const TUlaz& U, const TRez& R, int fi);
void OdaberiDonju(const TUlaz& U, TRez& R);
void LezajniMoment(const TUlaz& U, TRez& R);
void OdaberiGornju(const TUlaz& U, TRez& R);

} // namespace trabion
