// The batch: 10 000 positions of a project file designed one after another, with the results
// as CSV rows, as table lines and as JSON lines (designs per second in items_per_second), from
// the text held whole and, as trabion-cli reads it, from the file. The batch designs on a second
// thread: the time is the wall's, the CPU time the whole process's.
#include "projekt/Serija.h"
#include "engine/Tablice.h"
#include "foundation/ZapisDatoteke.h"
#include "izlaz/Json.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/TablicaRezultata.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

using namespace trabion;

namespace {

constexpr int Pozicija = 10000;

std::string Projekt() {
    TProjekt projekt;
    projekt.Podaci.Naziv = "Serija";
    TUlaz U;
    ZadaniUlaz(U);
    for (int i = 0; i < Pozicija; ++i) {
        U.Oznaka = "POZ " + std::to_string(1000 + i);
        U.Presjek = uint8_t(i % 3);
        U.Lsv = 3 + i % 70 * 0.1;
        U.g = 10 + i % 37 * 0.7;
        U.h = 45 + 5 * (i % 4);
        projekt.Pozicije.push_back(NovaPozicija(U));
    }
    return TekstProjekta(projekt);
}

template <class F> void Serija(benchmark::State& state, F izlaz) {
    const std::string tekst = Projekt();
    for (auto _ : state) {
        std::string van;
        ProracunajProjekt(
            tekst, [](const TPregledSerije&) {},
            [&](const TPozicijaProjekta& P, const std::string&) { (van += izlaz(P)) += '\n'; });
        benchmark::DoNotOptimize(van);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * Pozicija);
}

} // namespace

static void BM_Serija_Csv(benchmark::State& state) {
    Serija(state, [](const TPozicijaProjekta& P) { return RedCsv(P, ','); });
}
BENCHMARK(BM_Serija_Csv)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

static void BM_Serija_Tablica(benchmark::State& state) {
    Serija(state, [](const TPozicijaProjekta& P) { return RedTablice(P, '.'); });
}
BENCHMARK(BM_Serija_Tablica)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

static void BM_Serija_Json(benchmark::State& state) {
    Serija(state, [](const TPozicijaProjekta& P) { return JsonLinija(P.Ulaz, P.Rez); });
}
BENCHMARK(BM_Serija_Json)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The reading and the design alone, for comparison.
static void BM_Serija_BezIzlaza(benchmark::State& state) {
    Serija(state, [](const TPozicijaProjekta&) { return std::string(); });
}
BENCHMARK(BM_Serija_BezIzlaza)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The batch's own way: the project read from its file a block at a time, each row written into
// one buffer kept from row to row.
template <class F> void SerijaIzDatoteke(benchmark::State& state, F izlaz) {
    const std::string put = (std::filesystem::temp_directory_path() /
                             ("trabion_bench_serija_" + std::to_string(::getpid()) + ".trabion"))
                                .string();
    ZapisiDatoteku(put, Projekt());
    std::string red;
    std::size_t bajtova = 0;
    for (auto _ : state)
        ProracunajDatotekuProjekta(
            put, [](const TPregledSerije&) {},
            [&](const TPozicijaProjekta& P, const std::string&) {
                red.clear();
                izlaz(red, P);
                bajtova += red.size();
            });
    benchmark::DoNotOptimize(bajtova);
    std::filesystem::remove(put);
    state.SetItemsProcessed(int64_t(state.iterations()) * Pozicija);
}

static void BM_SerijaIzDatoteke_Csv(benchmark::State& state) {
    SerijaIzDatoteke(state, [](std::string& red, const TPozicijaProjekta& P) {
        DodajRedTablice(red, P, '.');
        DodajRedCsv(red, P, ',');
    });
}
BENCHMARK(BM_SerijaIzDatoteke_Csv)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

static void BM_SerijaIzDatoteke_Json(benchmark::State& state) {
    SerijaIzDatoteke(state, [](std::string& red, const TPozicijaProjekta& P) {
        DodajJsonLiniju(red, P.Ulaz, P.Rez);
    });
}
BENCHMARK(BM_SerijaIzDatoteke_Json)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The JSON line of one design alone.
static void BM_JsonLinija(benchmark::State& state) {
    TPozicijaProjekta P;
    ZadaniUlaz(P.Ulaz);
    ProracunajPoziciju(P);
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonLinija(P.Ulaz, P.Rez));
}
BENCHMARK(BM_JsonLinija);
