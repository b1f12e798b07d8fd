// A fingerprint of a design result: its fields, bit for bit, so that a test can pin a whole
// design to the figures it gave when the fingerprint was taken.
#pragma once

#include "engine/Zapisi.h"

#include <cstdint>
#include <string_view>

namespace trabion::test {

// FNV-1a over the bit patterns of the fields.
struct Otisak {
    // Starting value of 64-bit FNV-1a, its offset basis. A fingerprint that was fed nothing keeps
    // it, so two fingerprints agree only when the same bytes came in the same order.
    uint64_t h = 14695981039346656037ull;

    // Folds n raw bytes into h, one at a time: XOR with the byte, then multiply by the FNV prime.
    // The product wraps modulo 2^64 because h is unsigned. The bytes are the value's in-memory
    // representation, so byte order is part of the result.
    void Bajtovi(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // Hashing the bit pattern makes 0.0 and -0.0 differ, and so does any change in the last bit.
    // That is what pins a design bit for bit rather than to a tolerance.
    void Dodaj(double v) { Bajtovi(&v, sizeof v); }
    void Dodaj(int32_t v) { Bajtovi(&v, sizeof v); }
    // Widened to int32_t, so a bool always adds four bytes holding 0 or 1, whatever sizeof(bool)
    // is.
    void Dodaj(bool v) { Dodaj(int32_t(v)); }
    // The length goes in before the bytes, so neighbouring strings cannot trade characters: "ab"
    // followed by "c" hashes differently from "a" followed by "bc".
    void Dodaj(std::string_view s) {
        Dodaj(int32_t(s.size()));
        Bajtovi(s.data(), s.size());
    }
    // Fold expression that calls Dodaj on each argument from left to right. The order counts
    // because the hash is not commutative.
    template <class... T> void Sve(const T&... v) { (Dodaj(v), ...); }
};

// The order of fields here is part of every stored fingerprint. Adding, dropping or reordering a
// field changes them all, even when no figure changes.
inline void DodajRezultat(Otisak& o, const TRez& R) {
    o.Sve(R.Leff, R.ai, R.Lgrede, R.l0, R.beff1, R.beff2, R.beff, R.b, R.hfRac, R.Ac, R.u, R.h0,
          R.gVl, R.gUk, R.fck, R.fcd, R.fyd, R.fcm, R.fctm, R.fctk005, R.fctd, R.Ecm, R.nu1, R.pEd,
          R.MEd, R.VEd, R.VEdLez, R.VEdRed, R.Mk, R.Mqp, R.d, R.a, R.d2, R.dGor, R.muEd, R.omega,
          R.x, R.zM, R.xi, R.BlokUPloci, R.DonjaNeStane, R.GornjaNeStane, R.Ff, R.Mf, R.muEdW,
          R.Dvostruko, R.Mlim, R.sigmaS2, R.epsS2, R.As2Tlak, R.As1, R.AsMin, R.AsMax, R.AsReq,
          R.nDonja, R.fiDonja, R.nRed1, R.nRed2, R.fiMax, R.AsDonja, R.MEdS, R.muS, R.omegaS,
          R.AsLezaj, R.As2Req, R.nGornja, R.fiGornja, R.AsGornja, R.fiSpone, R.nKrakova, R.Asw,
          R.zV, R.k, R.rhoL, R.vMin, R.CRdc, R.VRdc1, R.VRdcMin, R.VRdc, R.cotTheta, R.theta,
          R.VRdMax, R.rhoWMin, R.slMax, R.sRhoMin, R.sReq, R.MinPoprecna, R.sLezaj, R.sSredina,
          R.LZona, R.VRdsSredina, R.nSponaZona, R.nSponaSredina, R.nSpona, R.FE, R.sigmaSd, R.fbd,
          R.lbRqd, R.lbMin, R.lbdRavno, R.lbd, R.lRaspolozivo, R.pLezaj, R.alfa5, R.Kuka, R.hVilice,
          R.phi0, R.phi, R.t0Kor, R.phiRH, R.betaFcm, R.betaT0, R.kh, R.betaRH, R.epsCd0, R.epsCd,
          R.epsCa, R.epsCs, R.EcEff, R.alfaE, R.alfaEEff, R.Mcr, R.sigmaC, R.sigmaS, R.sigmaCqp,
          R.sigmaSqp, R.Raspucan, R.hcef, R.AcEff, R.rhoPEff, R.c, R.sSipki, R.epsSmCm, R.srMax,
          R.wk, R.rI, R.rII, R.zeta, R.rM, R.rCsI, R.rCsII, R.rCs, R.rTot, R.Progib, R.ProgibDop,
          R.BrojPozicija, R.Vbeton, R.Oplata, R.MasaArmature, R.SavijanjeOK, R.PoprecnaOK,
          R.SidrenjeOK, R.NaprezanjaOK, R.PukotineOK, R.ProgibOK);
    for (const TNeraspucan& s : {R.SekI, R.SekIEff})
        o.Sve(s.A, s.yc, s.I, s.S);
    for (const TRaspucan& s : {R.SekII, R.SekIIEff})
        o.Sve(s.x, s.I, s.S);
    // The count goes in before the values, so the bars' positions that follow cannot be confused
    // with extra stirrup positions.
    o.Dodaj(int32_t(R.xSpona.size()));
    for (double x : R.xSpona)
        o.Dodaj(x);
    for (const TPozicija& p : R.Pozicije)
        o.Sve(p.Broj, p.Promjer, p.Komada, int32_t(p.Oblik), p.A, p.B, p.C, p.Duljina,
              std::string_view(p.Naziv));
    o.Dodaj(std::string_view(R.Upozorenja));
}

} // namespace trabion::test
