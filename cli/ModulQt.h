// The outputs that draw with Qt live in a module of their own (trabion-cli-qt, next to
// trabion-cli), loaded only when one of them is asked, so that a run without pictures does not
// load Qt.
#pragma once

#include "cli/IzlazneOpcije.h"

#include <algorithm>
#include <cstddef>

namespace trabion {

// The C-linkage function `ime` of the module; loads the module on first use. Throws with the
// module's path and the loader's reason when either is missing.
Pisac FunkcijaModulaQt(const char* ime);

template <std::size_t N> struct TImeFunkcije {
    char z[N];
    constexpr TImeFunkcije(const char (&s)[N]) { std::copy_n(s, N, z); }
};

// A table entry's writer for a function of the module: IzModulaQt<"PisiPngPresjeka">.
template <TImeFunkcije ime>
void IzModulaQt(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    static const Pisac pisi = FunkcijaModulaQt(ime.z);
    pisi(U, R, put, separator);
}

} // namespace trabion
