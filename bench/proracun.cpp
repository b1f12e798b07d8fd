// The whole design of one beam.
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"

#include <benchmark/benchmark.h>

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
