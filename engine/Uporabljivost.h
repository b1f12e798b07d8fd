// Serviceability: creep and shrinkage, transformed sections, stresses, cracks, deflection.
#pragma once

#include "Zapisi.h"

namespace trabion {

void PuzanjeSkupljanje(const TUlaz& U, TRez& R);
TNeraspucan NeraspucaniPresjek(double b, double bw, double h, double hf, double As1, double d,
                               double As2, double d2, double alfaE);
TRaspucan RaspucaniPresjek(double b, double bw, double hf, double As1, double d, double As2,
                           double d2, double alfaE);
void ProvjereGSU(const TUlaz& U, TRez& R);

} // namespace trabion
