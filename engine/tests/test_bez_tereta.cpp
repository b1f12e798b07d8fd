// A beam without extra loads is designed exactly as before they existed: every field of the
// result, bit for bit, against fingerprints taken from that design.
#include "Primjeri.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

using namespace trabion;
using test::Zadani;

namespace {

// FNV-1a over the bit patterns of the fields.
struct Otisak {
    uint64_t h = 14695981039346656037ull;

    void Bajtovi(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    void Dodaj(double v) { Bajtovi(&v, sizeof v); }
    void Dodaj(int32_t v) { Bajtovi(&v, sizeof v); }
    void Dodaj(bool v) { Dodaj(int32_t(v)); }
    void Dodaj(std::string_view s) {
        Dodaj(int32_t(s.size()));
        Bajtovi(s.data(), s.size());
    }
    template <class... T> void Sve(const T&... v) { (Dodaj(v), ...); }
};

void DodajRezultat(Otisak& o, const TRez& R) {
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
    o.Dodaj(int32_t(R.xSpona.size()));
    for (double x : R.xSpona)
        o.Dodaj(x);
    for (const TPozicija& p : R.Pozicije)
        o.Sve(p.Broj, p.Promjer, p.Komada, int32_t(p.Oblik), p.A, p.B, p.C, p.Duljina,
              std::string_view(p.Naziv));
    o.Dodaj(std::string_view(R.Upozorenja));
}

uint64_t OtisakGrede(const TUlaz& U) {
    TRez R;
    ProracunGrede(U, R);
    Otisak o;
    DodajRezultat(o, R);
    return o.h;
}

// Beams that the rules accept by construction, drawn with a generator whose numbers are the same
// on every standard library.
TUlaz SlucajnaGreda(std::mt19937& gen) {
    auto u = [&](double a, double b) { return a + (b - a) * (double(gen()) / 4294967296.0); };
    auto i = [&](int a, int b) { return a + int(gen() % uint32_t(b - a + 1)); };
    return test::SlucajnaGreda(u, i);
}

struct BezTereta {
    const char* naziv;
    void (*izmjena)(TUlaz&);
    uint64_t otisak;
};

} // namespace

class GredaBezTereta : public ::testing::TestWithParam<BezTereta> {};

TEST_P(GredaBezTereta, IstaKaoPrije) {
    EXPECT_EQ(OtisakGrede(Zadani(GetParam().izmjena)), GetParam().otisak);
}

INSTANTIATE_TEST_SUITE_P(
    Primjeri, GredaBezTereta,
    ::testing::Values(BezTereta{"zadana", [](TUlaz&) {}, 0x8d7456f21e2b119bull},
                      BezTereta{"uskiLezaj", [](TUlaz& U) { U.bsup = 20; }, 0xd938723f9fa61363ull},
                      BezTereta{"koraciDolje",
                                [](TUlaz& U) {
                                    U.bsup = 15;
                                    U.g = 60;
                                },
                                0x3a8b002116da8f3cull},
                      BezTereta{"povratak",
                                [](TUlaz& U) {
                                    U.Presjek = 0;
                                    U.bw = 20;
                                    U.bsup = 15;
                                    U.g = 60;
                                },
                                0x5602a135ea478e0eull},
                      BezTereta{"zonaUzLezaj",
                                [](TUlaz& U) {
                                    U.Presjek = 0;
                                    U.Lsv = 6;
                                    U.g = 40;
                                    U.q = 25;
                                },
                                0x0f26f4d2e6ae02a5ull},
                      BezTereta{"poluT",
                                [](TUlaz& U) {
                                    U.Presjek = 2;
                                    U.VlastitaTezina = false;
                                },
                                0x7f7757ba60c28773ull},
                      BezTereta{"samoPromjenjivo",
                                [](TUlaz& U) {
                                    U.g = 0;
                                    U.VlastitaTezina = false;
                                    U.q = 30;
                                },
                                0x3ff272123122714eull},
                      // The slowest design of 20 000 random valid beams (bench_proracun).
                      BezTereta{"najsporija", test::NajsporijaGreda, 0x3014b6661549c715ull}),
    [](const auto& info) { return std::string(info.param.naziv); });

TEST(GredaBezTereta, SlucajneGredeIsteKaoPrije) {
    std::mt19937 gen(19);
    Otisak o;
    for (int n = 0; n < 1500; ++n)
        DodajRezultat(o, test::Proracunaj(SlucajnaGreda(gen)));
    EXPECT_EQ(o.h, 0xd853c55ce379dd77ull);
}
