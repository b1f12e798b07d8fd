// Worked examples for the tests of every module: the default input, designed or changed, and
// design records filled by hand so that a test of a drawing or a report does not hang on the
// engine's choice of bars.
#pragma once

#include "engine/Zapisi.h"

#include <functional>

namespace trabion::test {

// A beam the input rules accept by construction, its values drawn by u(a, b) (a real number in
// [a, b)) and i(a, b) (a whole number in [a, b]), in a fixed order.
TUlaz SlucajnaGreda(const std::function<double(double, double)>& u,
                    const std::function<int(int, int)>& i);

// The default input ("POZ 411"), changed as the test asks.
TUlaz Zadani(const std::function<void(TUlaz&)>& izmjena = {});
// The slowest design of 20 000 random valid beams, written over the default input: a wide,
// shallow, doubly reinforced T-beam whose anchorage fails at every diameter, so the outer loop
// steps down until the bars no longer fit, and back.
void NajsporijaGreda(TUlaz& U);
TRez Proracunaj(const TUlaz& U);

// The default input and its design.
struct TProracun {
    TUlaz U;
    TRez R;
};
TProracun ZadaniProracun();

// Default input; result of the design: T-section 30/50, hf 20, beff 196 (83 + 83),
// 3 Ø22 in one row, 2 Ø12, Ø8 stirrups at 30 cm throughout, hook C = 8 cm.
void ZadaniPrimjer(TUlaz& U, TRez& R);
// Rectangular 30 x 60 with the default bars and support zones (Ø8 at 10 / 20 cm).
void PravokutniPrimjer(TUlaz& U, TRez& R);
// T-section 30 x 60, flange 15, overhangs of 60 cm on each side (drawn as 36 cm).
void TPrimjer60(TUlaz& U, TRez& R);
// Half-T 30 x 50, flange 20, overhang 83 cm on the left.
void PoluTPrimjer(TUlaz& U, TRez& R);

// The layout example of the sheet: clear span 6.0 m on 25 cm supports, T 30/60, 4 Ø16, 2 Ø12,
// 34 Ø8 stirrups in zones of 90 cm.
void PrimjerNacrta(TUlaz& U, TRez& R);

// The default input's result as the report shows it: a cracked T-beam with support zones, every
// check satisfied; tests change what they need.
TRez RezultatTGrede();

} // namespace trabion::test
