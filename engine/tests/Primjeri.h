// Small fixtures shared by the engine tests.
#pragma once

#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "testsupport/Primjeri.h"

#include <algorithm>
#include <utility>

namespace trabion::test {

// Effective depths (d, d2) of the bars a result shows, from the cover, the aggregate and the bars.
inline std::pair<double, double> DubineSipki(const TUlaz& U, const TRez& R) {
    const double c = U.cnom / 10.0;
    const double a1 = R.fiSpone / 10.0 + c + R.fiDonja / 20.0;
    double a = a1;
    if (R.nRed2 > 0) {
        const double sv = std::max(std::max(double(R.fiDonja), 20.0), U.dg + 5.0) / 10.0;
        a = (R.nRed1 * a1 + R.nRed2 * (a1 + R.fiDonja / 10.0 + sv)) / (R.nRed1 + R.nRed2);
    }
    return {U.h - a, R.fiSpone / 10.0 + c + R.fiGornja / 20.0};
}

} // namespace trabion::test
