// Looking into a recorded picture: its texts.
#pragma once

#include "drawing/SnimljenaSlika.h"

#include <string>
#include <vector>

namespace trabion::test {

// The texts of a recorded picture, in order (as given, markup).
inline std::vector<poziv::Tekst> Tekstovi(const TSnimljenaSlika& s) {
    std::vector<poziv::Tekst> t;
    for (const TPoziv& p : s.Pozivi)
        if (const auto* c = std::get_if<poziv::Tekst>(&p.Oblik))
            t.push_back(*c);
    return t;
}

// The first text call with exactly this text, or nullptr.
inline const poziv::Tekst* NadjiTekst(const TSnimljenaSlika& s, const std::string& tekst) {
    for (const TPoziv& p : s.Pozivi)
        if (const auto* c = std::get_if<poziv::Tekst>(&p.Oblik); c && c->Sadrzaj == tekst)
            return c;
    return nullptr;
}

} // namespace trabion::test
