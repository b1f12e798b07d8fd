// The whole IFC model of a beam with every bar, built and written to text in memory.
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "ifc/IzvozIfc.h"

#include <benchmark/benchmark.h>

#include <sstream>

using namespace trabion;

static void ModelUTekst(benchmark::State& state, const TUlaz& U) {
    TRez R;
    ProracunGrede(U, R);
    state.counters["sipke"] = R.nDonja + R.nGornja + R.nSpona;
    for (auto _ : state) {
        std::ostringstream izlaz;
        PisiIfc(izlaz, ModelGrede(U, R, '.'), "greda.ifc", "2024-03-05T09:07:02");
        benchmark::DoNotOptimize(izlaz.view().data());
    }
}

static void BM_IfcModel_zadana(benchmark::State& state) {
    TUlaz U;
    ZadaniUlaz(U);
    ModelUTekst(state, U);
}
BENCHMARK(BM_IfcModel_zadana);

// A 12 m span under a heavy load: 8 bottom, 3 top bars and 129 stirrups.
static void BM_IfcModel_dugackaGreda(benchmark::State& state) {
    TUlaz U;
    ZadaniUlaz(U);
    U.Lsv = 12;
    U.q = 25;
    ModelUTekst(state, U);
}
BENCHMARK(BM_IfcModel_dugackaGreda);
