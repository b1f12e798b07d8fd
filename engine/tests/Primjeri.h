// Small fixtures shared by the engine tests.
#pragma once

#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"

#include <functional>

namespace trabion::test {

inline TUlaz Zadani(const std::function<void(TUlaz&)>& izmjena = {}) {
    TUlaz U;
    ZadaniUlaz(U);
    if (izmjena)
        izmjena(U);
    return U;
}

inline TRez Proracunaj(const TUlaz& U) {
    TRez R;
    ProracunGrede(U, R);
    return R;
}

} // namespace trabion::test
