// Hand-filled design records for the sheet tests: the layout example of the sheet (clear span
// 6.0 m on 25 cm supports, T 30/60, 4 Ø16, 2 Ø12, 34 Ø8 stirrups in zones of 90 cm) and
// helpers to look into a recorded sheet.
#pragma once

#include "drawing/SnimljenaSlika.h"
#include "engine/Tablice.h"
#include "engine/Zapisi.h"

#include <string>
#include <vector>

namespace trabion::test {

inline void PrimjerNacrta(TUlaz& U, TRez& R) {
    ZadaniUlaz(U);
    U.Presjek = 1;
    U.Lsv = 6.0;
    U.bsup = 25;
    U.bw = 30;
    U.h = 60;
    U.hf = 20;
    U.cnom = 25;
    U.RazredBetona = 1;
    R = TRez{};
    R.Lgrede = 650;
    R.beff1 = R.beff2 = 60;
    R.beff = 150;
    R.hfRac = 20;
    R.nDonja = 4;
    R.fiDonja = 16;
    R.nRed1 = 4;
    R.nRed2 = 0;
    R.nGornja = 2;
    R.fiGornja = 12;
    R.fiSpone = 8;
    R.sLezaj = 10;
    R.sSredina = 20;
    R.LZona = 90;
    R.nSponaZona = 9;
    R.nSponaSredina = 16;
    R.nSpona = 34;
    for (int i = 0; i < 9; ++i)
        R.xSpona.push_back(30 + 10 * i);
    for (int i = 0; i < 16; ++i)
        R.xSpona.push_back(145 + 20 * i);
    for (int i = 8; i >= 0; --i)
        R.xSpona.push_back(620 - 10 * i);
    R.BrojPozicija = 3;
    R.Pozicije[0] = {1, 16, 4, 1, 645, 55, 0, 755, "donja armatura"};
    R.Pozicije[1] = {2, 12, 2, 1, 642, 53, 0, 748, "gornja armatura"};
    R.Pozicije[2] = {3, 8, 34, 2, 25, 55, 8, 176, "spone"};
    R.Vbeton = 0.78;
    R.Oplata = 6.6;
}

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
