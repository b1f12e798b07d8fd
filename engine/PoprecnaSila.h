// Shear design and the stirrup positions.
#pragma once

#include "Statika.h"
#include "Zapisi.h"

namespace trabion {

// The ULS shear envelopes of a span toward its left and its right support, each from its own
// support line.
struct TOvojnicePoprecne {
    TTokSile lijevo;
    TTokSile desno;
};
TOvojnicePoprecne OvojnicePoprecne(const TRaspon& gsn);
// The same with the order of gsn's changes already taken.
TOvojnicePoprecne OvojnicePoprecne(const TRaspon& gsn, const TPoredakPromjena& poredak);

double ZaokruziDolje25(double x);
double ZaokruziGore5(double x);
// Without envelopes the shear is that of the uniform loads alone, a straight line from VEd.
void PoprecnaSila(const TUlaz& U, TRez& R, const TOvojnicePoprecne* ovojnice = nullptr);
void RasporedSpona(const TUlaz& U, TRez& R);

// The struts resist the shear at the support face: VRd,max >= VEd.
bool DijagonaleNose(const TRez& R);
// The support spacing carries VEd,red: it is not wider than the required spacing, which the
// 5 cm floor of the spacing can exceed.
bool RazmakUzLezajNosi(const TRez& R);

} // namespace trabion
