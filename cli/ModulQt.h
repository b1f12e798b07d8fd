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
void* FunkcijaModulaQt(const char* ime);

// The same, as the function type F it has.
template <class F> F FunkcijaModula(const char* ime) {
    return reinterpret_cast<F>(FunkcijaModulaQt(ime));
}

template <std::size_t N> struct TImeFunkcije {
    char z[N];
    constexpr TImeFunkcije(const char (&s)[N]) { std::copy_n(s, N, z); }
};

// A table entry's writer for a function of the module: IzModulaQt<"PisiPngPresjeka">, and
// IzModulaQtNaPapir<"PisiPdfNacrta"> for one that prints on paper.
template <TImeFunkcije ime>
void IzModulaQt(const TUlaz& U, const TRez& R, const std::string& put, char separator) {
    static const auto pisi = reinterpret_cast<TPisi>(FunkcijaModulaQt(ime.z));
    pisi(U, R, put, separator);
}
template <TImeFunkcije ime>
void IzModulaQtNaPapir(const TUlaz& U, const TRez& R, const std::string& put, char separator,
                       TPapir papir) {
    static const auto pisi = reinterpret_cast<TPisiNaPapir>(FunkcijaModulaQt(ime.z));
    pisi(U, R, put, separator, papir);
}

} // namespace trabion
