// Hand-filled design records for the drawing tests (the default design and a
// few section variants), so the drawing tests do not hang on the engine's bar choice.
#pragma once

#include "engine/Tablice.h"
#include "engine/Zapisi.h"

namespace trabion::test {

// Default input; result of the design: T-section 30/50, hf 20, beff 196 (83 + 83),
// 3 Ø22 in one row, 2 Ø12, Ø8 stirrups at 30 cm throughout, hook C = 8 cm.
inline void ZadaniPrimjer(TUlaz& U, TRez& R) {
    ZadaniUlaz(U);
    R = TRez{};
    R.beff1 = 83;
    R.beff2 = 83;
    R.beff = 196;
    R.hfRac = 20;
    R.nDonja = 3;
    R.fiDonja = 22;
    R.nRed1 = 3;
    R.nRed2 = 0;
    R.nGornja = 2;
    R.fiGornja = 12;
    R.fiSpone = 8;
    R.sLezaj = 30;
    R.sSredina = 30;
    R.Pozicije[2].C = 8;
}

// Rectangular 30 x 60 with the default bars and support zones (Ø8 at 10 / 20 cm).
inline void PravokutniPrimjer(TUlaz& U, TRez& R) {
    ZadaniPrimjer(U, R);
    U.Presjek = 0;
    U.h = 60;
    R.beff1 = R.beff2 = 0;
    R.beff = 30;
    R.hfRac = 0;
    R.sLezaj = 10;
    R.sSredina = 20;
}

// T-section 30 x 60, flange 15, overhangs of 60 cm on each side (drawn as 36 cm).
inline void TPrimjer60(TUlaz& U, TRez& R) {
    ZadaniPrimjer(U, R);
    U.h = 60;
    U.hf = 15;
    R.beff1 = R.beff2 = 60;
    R.beff = 150;
    R.hfRac = 15;
}

// Half-T 30 x 50, flange 20, overhang 83 cm on the left.
inline void PoluTPrimjer(TUlaz& U, TRez& R) {
    ZadaniPrimjer(U, R);
    U.Presjek = 2;
    R.beff1 = 83;
    R.beff2 = 0;
    R.beff = 113;
}

} // namespace trabion::test
