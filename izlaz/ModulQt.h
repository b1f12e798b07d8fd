// The outputs that draw with Qt reach trabion-cli through a module of its own (trabion-cli-qt,
// next to the program), loaded only when one of them is asked, so that a run without pictures
// does not load Qt.
#pragma once

#include "izlaz/IzlazneOpcije.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace trabion {

// The program's argv[0], from which the module's folder is found where the system keeps no
// record of the running program's file. Given once, before the first output.
void ZadajArgv0(const char* argv0);

// The folder of a program started as `argv0`: its folder when it names a path (holds a '/'),
// else the first folder of `path` (the PATH variable, ':'-separated; an empty entry is the
// working folder) that holds such a regular file. Empty when none does.
std::filesystem::path MapaIzArgv0(std::string_view argv0, std::string_view path);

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

// A table entry's writer for a function of the module: IzModulaQt<"PisiPngPresjeka">,
// IzModulaQtNaPapir<"PisiPdfNacrta"> for one that prints on paper, and
// IzModulaQtSPostavkama<"PisiDocx"> for one that takes the settings whole.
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
template <TImeFunkcije ime>
void IzModulaQtSPostavkama(const TUlaz& U, const TRez& R, const std::string& put,
                           const TPostavkeIzlaza& postavke) {
    static const auto pisi = reinterpret_cast<TPisiSPostavkama>(FunkcijaModulaQt(ime.z));
    pisi(U, R, put, postavke);
}

} // namespace trabion
