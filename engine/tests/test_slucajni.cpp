// Random valid beams: the design ends, every number is finite and every bar can be drawn.
#include "Primjeri.h"

#include "engine/Greska.h"
#include "engine/Propisi.h"
#include "engine/Ulaz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace trabion;

namespace {

TUlaz SlucajniUlaz(std::mt19937& gen) {
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto i = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    return test::SlucajnaGreda(u, i);
}

bool Valjan(const TUlaz& U) {
    try {
        ProvjeriUlaz(U);
        return true;
    } catch (const GreskaUlaza&) {
        return false;
    }
}

} // namespace

TEST(SlucajneGrede, ProracunZavrsavaSKonacnimRezultatima) {
    std::mt19937 gen(20261216);
    int proracunato = 0;
    for (int n = 0; n < 3000; ++n) {
        const TUlaz U = SlucajniUlaz(gen);
        if (!Valjan(U))
            continue;
        TRez R;
        ProracunGrede(U, R);
        ++proracunato;
        for (double v : {R.d, R.As1, R.AsDonja, R.AsGornja, R.VRdMax, R.lbd, R.wk, R.Progib,
                         R.MasaArmature, R.SekII.x, R.SekIIEff.I, R.sigmaS, R.sLezaj})
            ASSERT_TRUE(std::isfinite(v)) << n;
        // what the drawings and the model must place stays placeable
        ASSERT_LE(R.nRed1 + R.nRed2, R.nDonja);
        ASSERT_LE(R.nDonja, std::max(1000, 2 * R.nRed1 + 4));
        ASSERT_LE(R.nGornja, 1000);
        ASSERT_EQ(R.nSpona, int(R.xSpona.size()));
        for (std::size_t k = 1; k < R.xSpona.size(); ++k)
            ASSERT_LT(R.xSpona[k - 1], R.xSpona[k]);
        if (R.DonjaNeStane || R.GornjaNeStane) {
            ASSERT_FALSE(R.SavijanjeOK);
        }
    }
    EXPECT_GT(proracunato, 1000);
}

// Also where the inner loop does not settle, the figures are those of the bars shown and the
// bending verdict judges those bars at their own depth.
TEST(SlucajneGrede, BrojkeIOcjenaPripadajuPrikazanimSipkama) {
    std::mt19937 gen(1511);
    int proracunato = 0;
    for (int n = 0; n < 6000; ++n) {
        const TUlaz U = SlucajniUlaz(gen);
        if (!Valjan(U))
            continue;
        const TRez R = test::Proracunaj(U);
        ++proracunato;
        const auto [d, d2] = test::DubineSipki(U, R);
        ASSERT_DOUBLE_EQ(R.d, d) << n;
        ASSERT_DOUBLE_EQ(R.d2, d2) << n;
        ASSERT_DOUBLE_EQ(R.AsDonja, R.nDonja * PovrsinaSipke(R.fiDonja)) << n;
        ASSERT_DOUBLE_EQ(R.AsGornja, R.nGornja * PovrsinaSipke(R.fiGornja)) << n;
        if (R.SavijanjeOK) {
            ASSERT_LE(R.AsReq - 1e-6, R.AsDonja) << n;
            ASSERT_LE(R.As2Req - 1e-6, R.AsGornja) << n;
        }
        // a support spacing wider than required fails the shear, always with the 7,5 cm warning
        if (R.sReq > 0 && R.sLezaj > R.sReq + 1e-9) {
            ASSERT_FALSE(R.PoprecnaOK) << n;
            ASSERT_NE(R.Upozorenja.find("Potreban razmak spona manji od 7,5 cm"), std::string::npos)
                << n;
        }
    }
    EXPECT_GT(proracunato, 2000);
}

namespace {

// Any value the rules accept, each field's edges drawn often: a quarter of the draws take one of
// the two edges (an open edge as a value just inside it).
TUlaz UlazNaCijelomOpsegu(std::mt19937& gen) {
    auto i = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    auto u = [&](double a, double b) {
        switch (i(0, 7)) {
        case 0:
            return a;
        case 1:
            return b;
        default:
            return std::uniform_real_distribution<double>(a, b)(gen);
        }
    };
    TUlaz U = test::Zadani();
    U.Presjek = uint8_t(i(0, 2));
    U.Lsv = u(1, 50);
    U.bsup = u(1e-3, 500);
    U.bw = u(15, 600);
    U.h = u(20, 500);
    U.hf = u(1e-3, U.h - 10);
    U.RazmakL = i(0, 7) == 0 ? 1e300 : u(1e-3, 5000);
    U.RazmakD = i(0, 7) == 0 ? 1e300 : u(1e-3, 5000);
    U.beffZad = i(0, 3) == 0 ? u(U.bw + 1e-3, std::max(U.bw + 1e-3, 2000.0)) : 0;
    U.g = u(0, 10000);
    U.q = u(U.g > 0 ? 0 : 1e-3, 10000);
    U.VlastitaTezina = i(0, 1) == 1;
    U.psi2 = u(0, 1);
    U.RazredBetona = i(0, 6);
    U.fyk = u(400, 600);
    U.Es = u(150, 250);
    U.gamaC = u(1, 2);
    U.gamaS = u(1, 2);
    U.alfaCC = u(0.8, 1);
    U.cnom = u(15, 80);
    U.dg = u(4, 63);
    U.wmax = u(0.05, 1);
    U.ProgibL = u(100, 10000);
    U.RH = u(20, 99.999);
    U.t0 = u(1, 36500);
    U.KlasaCementa = "SNR"[i(0, 2)];
    U.phiZad = i(0, 1) == 0 ? u(0, 10) : 0;
    U.BrojDonjih = i(0, 3) == 0 ? i(0, 1) == 0 ? 999 : i(2, 40) : 0;
    U.BrojGornjih = i(0, 3) == 0 ? i(0, 1) == 0 ? 999 : i(2, 20) : 0;
    U.RazredIzlozenosti = i(0, 1) == 0 ? "" : std::string(RazrediIzlozenosti[i(0, 10)]);
    U.Dcdev = u(0, 20);
    U.VijekUporabe = i(0, 1) == 0 ? 50 : 100;
    U.Pozar = PozarneOtpornosti[i(0, 6)];
    U.RazredCelika = std::string(RazrediCelika[i(0, 2)]);
    return U;
}

} // namespace

// No accepted input reaches the arithmetic guard, and every beam gets stirrups.
TEST(SlucajneGrede, CijeliDopusteniOpsegBezGreskeISaSponama) {
    std::mt19937 gen(2020);
    int proracunato = 0;
    for (int n = 0; n < 4000 && proracunato < 1500; ++n) {
        const TUlaz U = UlazNaCijelomOpsegu(gen);
        if (!Valjan(U))
            continue;
        TRez R;
        ASSERT_NO_THROW(ProracunGrede(U, R)) << n;
        ++proracunato;
        ASSERT_GE(R.nSpona, 2) << n;
        ASSERT_GE(R.Pozicije[2].Komada, 2) << n;
    }
    EXPECT_EQ(proracunato, 1500);
}
