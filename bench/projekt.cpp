// Reading and writing a project file of 10 000 positions.
#include "engine/Tablice.h"
#include "foundation/ZapisDatoteke.h"
#include "projekt/DatotekaProjekta.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

using namespace trabion;

namespace {

// Builds the project text once, outside the timed loop, from 10 000 copies of the default beam.
// Each copy gets its own label, and its span and permanent load vary in cycles of 70 and 37, so
// neighbouring positions differ. For example, i = 75 gives Lsv = 3 + (75 % 70) * 0.1 = 3.5 and g =
// 10 + (75 % 37) * 0.7 = 10.7.
std::string VelikiProjekt() {
    TProjekt projekt;
    projekt.Podaci.Naziv = "Veliki projekt";
    TUlaz U;
    ZadaniUlaz(U);
    for (int i = 0; i < 10000; ++i) {
        U.Oznaka = "POZ " + std::to_string(1000 + i);
        U.Lsv = 3 + i % 70 * 0.1;
        U.g = 10 + i % 37 * 0.7;
        projekt.Pozicije.push_back(NovaPozicija(U));
    }
    return TekstProjekta(projekt);
}

} // namespace

static void BM_CitajProjekt_10000(benchmark::State& state) {
    const std::string tekst = VelikiProjekt();
    for (auto _ : state)
        benchmark::DoNotOptimize(CitajProjekt(tekst));
    // Throughput counts the whole text once per iteration, so reading a project, reading positions
    // from memory and reading them from the file compare directly in bytes per second.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(tekst.size()));
}
BENCHMARK(BM_CitajProjekt_10000)->Unit(benchmark::kMillisecond);

// The batch's way: each position passed on as it is read.
static void BM_CitajPozicije_10000(benchmark::State& state) {
    const std::string tekst = VelikiProjekt();
    for (auto _ : state) {
        double zbroj = 0;
        // Summing the spans keeps every position handed over in use. The index argument is
        // ignored.
        CitajPozicije(tekst, [&](const TUlaz& U, std::size_t) { zbroj += U.Lsv; });
        benchmark::DoNotOptimize(zbroj);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(tekst.size()));
}
BENCHMARK(BM_CitajPozicije_10000)->Unit(benchmark::kMillisecond);

// The same from the file, a block at a time, as the batch reads it.
static void BM_CitajPozicijeDatoteke_10000(benchmark::State& state) {
    const std::string tekst = VelikiProjekt();
    // The process id in the name keeps concurrent runs off one file. The file is written once
    // before the loop and removed after it, so the timed reads include opening it but not writing
    // it.
    const std::string put = (std::filesystem::temp_directory_path() /
                             ("trabion_bench_projekt_" + std::to_string(::getpid()) + ".trabion"))
                                .string();
    ZapisiDatoteku(put, tekst);
    for (auto _ : state) {
        double zbroj = 0;
        CitajPozicijeDatoteke(put, [&](const TUlaz& U, std::size_t) { zbroj += U.Lsv; });
        benchmark::DoNotOptimize(zbroj);
    }
    std::filesystem::remove(put);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(tekst.size()));
}
BENCHMARK(BM_CitajPozicijeDatoteke_10000)->Unit(benchmark::kMillisecond);

static void BM_TekstProjekta_10000(benchmark::State& state) {
    // The project is read back from its own text, so the object that is timed being written is
    // exactly what reading produces.
    const TProjekt projekt = CitajProjekt(VelikiProjekt());
    for (auto _ : state)
        benchmark::DoNotOptimize(TekstProjekta(projekt));
}
BENCHMARK(BM_TekstProjekta_10000)->Unit(benchmark::kMillisecond);
