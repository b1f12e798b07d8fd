// Longitudinal reinforcement: bending, bars per row, bottom and top bars, support moment.
#pragma once

#include "Zapisi.h"

namespace trabion {

void Savijanje(const TUlaz& U, TRez& R);
int SipkiURedu(const TUlaz& U, const TRez& R, int fi);
// What the bottom-bar choice minimises: the area, plus 15 % for a second row and 5 % for every
// bar beyond five.
double TezinaDonje(int n, int redova, double As);
void OdaberiDonju(const TUlaz& U, TRez& R);
void LezajniMoment(const TUlaz& U, TRez& R);
void OdaberiGornju(const TUlaz& U, TRez& R);

} // namespace trabion
