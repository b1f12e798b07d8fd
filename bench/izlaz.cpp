// Every output of the default beam, written as `trabion-cli` writes them all in one run: each row
// of the output table into a file of a temporary folder, the drawing ones through the CLI's Qt
// module. The first iteration pays what a fresh process pays once (loading the module and Qt,
// reading the font list, making each font size, measuring each text); the later ones show the
// cost of the outputs themselves. A process's whole cost is measured on the CLI itself.
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "izlaz/IzlazneOpcije.h"
#include "testsupport/PrivremenaMapa.h"

#include <benchmark/benchmark.h>

using namespace trabion;

static void BM_SviIzlaziGrede(benchmark::State& state) {
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    const TPostavkeIzlaza postavke;
    const test::TPrivremenaMapa mapa("trabion_bench_");
    for (auto _ : state)
        for (const IzlaznaOpcija& opcija : IzlazneOpcije())
            PisiIzlaz(opcija, U, R, (mapa.put / std::string(opcija.ime.substr(2))).string(),
                      postavke);
}
BENCHMARK(BM_SviIzlaziGrede)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
