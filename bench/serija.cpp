// The batch: 10 000 positions of a project file designed one after another, with the results
// as CSV rows, as table lines and as JSON lines (designs per second in items_per_second).
#include "projekt/Serija.h"
#include "engine/Tablice.h"
#include "izlaz/Json.h"
#include "projekt/DatotekaProjekta.h"
#include "projekt/TablicaRezultata.h"

#include <benchmark/benchmark.h>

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
BENCHMARK(BM_Serija_Csv)->Unit(benchmark::kMillisecond);

static void BM_Serija_Tablica(benchmark::State& state) {
    Serija(state, [](const TPozicijaProjekta& P) { return RedTablice(P, '.'); });
}
BENCHMARK(BM_Serija_Tablica)->Unit(benchmark::kMillisecond);

static void BM_Serija_Json(benchmark::State& state) {
    Serija(state, [](const TPozicijaProjekta& P) { return JsonLinija(P.Ulaz, P.Rez); });
}
BENCHMARK(BM_Serija_Json)->Unit(benchmark::kMillisecond);

// The reading and the design alone, for comparison.
static void BM_Serija_BezIzlaza(benchmark::State& state) {
    Serija(state, [](const TPozicijaProjekta&) { return std::string(); });
}
BENCHMARK(BM_Serija_BezIzlaza)->Unit(benchmark::kMillisecond);

// The JSON line of one design alone.
static void BM_JsonLinija(benchmark::State& state) {
    TPozicijaProjekta P;
    ZadaniUlaz(P.Ulaz);
    ProracunajPoziciju(P);
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonLinija(P.Ulaz, P.Rez));
}
BENCHMARK(BM_JsonLinija);
