// The whole design of one beam.
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "testsupport/Primjeri.h"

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

// The slowest design of 20 000 random valid beams.
static void BM_ProracunGrede_najsporija(benchmark::State& state) {
    TUlaz U;
    ZadaniUlaz(U);
    test::NajsporijaGreda(U);
    TRez R;
    for (auto _ : state) {
        ProracunGrede(U, R);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(BM_ProracunGrede_najsporija);
