// The whole IFC model of a beam with every bar, built and written to text in memory, and the
// project model of many beams written to a file.
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "ifc/IfcProjekta.h"
#include "ifc/IzvozIfc.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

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

// The project model of n designed beams through its temporary file into a file on disk: time
// per beam stays flat as n grows (the peak memory, one beam's entities, is measured outside with
// /usr/bin/time on --ifc-projekt).
static void BM_IfcProjekta(benchmark::State& state) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    const std::string put = (std::filesystem::temp_directory_path() /
                             ("trabion_bench_" + std::to_string(::getpid()) + ".ifc"))
                                .string();
    for (auto _ : state) {
        TIfcProjekta projekt("Zgrada");
        for (int64_t i = 0; i < state.range(0); ++i)
            projekt.DodajGredu(U, R, '.');
        projekt.Spremi(put);
    }
    std::filesystem::remove(put);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IfcProjekta)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
