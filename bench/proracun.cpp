// The whole design of one beam.
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace trabion;

static void BM_ProracunGrede_zadana(benchmark::State& state) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    for (auto _ : state) {
        ProracunGrede(U, R);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(BM_ProracunGrede_zadana);

// The outer loop steps down through the diameters: the slowest path.
static void BM_ProracunGrede_koraciDolje(benchmark::State& state) {
    TUlaz U;
    ZadaniUlaz(U);
    U.bsup = 15;
    U.g = 60;
    TRez R;
    for (auto _ : state) {
        ProracunGrede(U, R);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(BM_ProracunGrede_koraciDolje);

// Fifty extra loads, forces and part loads, permanent and variable, along the span.
static void BM_ProracunGrede_pedesetTereta(benchmark::State& state) {
    TUlaz U;
    ZadaniUlaz(U);
    for (int i = 0; i < 50; ++i) {
        const double a = 0.1 * i;
        const TDjelovanje d = i % 3 == 0 ? TDjelovanje::Q : TDjelovanje::G;
        if (i % 2 == 0)
            U.tereti.push_back({d, TVrstaTereta::Sila, 5.0 + i % 7, a, std::nullopt});
        else
            U.tereti.push_back({d, TVrstaTereta::Dio, 2.0 + i % 5, a, std::min(a + 1.5, U.Lsv)});
    }
    TRez R;
    for (auto _ : state) {
        ProracunGrede(U, R);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(BM_ProracunGrede_pedesetTereta);

// The slowest design of 20 000 random valid beams: a wide, shallow, doubly reinforced T-beam whose
// anchorage fails at every diameter, so the outer loop steps down until the bars no longer fit,
// and back.
static void BM_ProracunGrede_najsporija(benchmark::State& state) {
    TUlaz U;
    ZadaniUlaz(U);
    U.Presjek = 1;
    U.Lsv = 9.0414863047190011;
    U.bsup = 14.941288265399635;
    U.bw = 163.93811712623574;
    U.h = 22.787541761063039;
    U.hf = 10.13701161245495;
    U.RazmakL = 236.69275666612666;
    U.RazmakD = 765.82338724357544;
    U.beffZad = 281.3197135378141;
    U.g = 15.515409652143717;
    U.q = 46.201947715948336;
    U.VlastitaTezina = true;
    U.psi2 = 0.30032480321824551;
    U.RazredBetona = 2;
    U.cnom = 19.017079788027331;
    U.dg = 8.305358337238431;
    U.wmax = 0.21735685921739789;
    U.ProgibL = 101.21446792036295;
    U.RH = 32.486518930643797;
    U.t0 = 210.27280418761075;
    U.KlasaCementa = 'R';
    U.phiZad = 0;
    U.BrojDonjih = 0;
    U.BrojGornjih = 0;
    TRez R;
    for (auto _ : state) {
        ProracunGrede(U, R);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(BM_ProracunGrede_najsporija);
