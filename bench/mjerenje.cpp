// Text measuring for the EMF spacing array: the advances of a long text, by its length (the
// reported complexity shows the cost growing linearly).
#include "drawing/qt/CanvasRisac.h"
#include "drawing/qt/Slike.h"

#include <benchmark/benchmark.h>

using namespace trabion;

static void BM_PomaciDugogTeksta(benchmark::State& state) {
    OsigurajAplikaciju();
    const TQtMjerenjeTeksta mjerenje;
    std::u16string tekst;
    while (tekst.size() < static_cast<std::size_t>(state.range(0)))
        tekst += u"POZ 411 – Ø8/17.5 ";
    tekst.resize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const std::vector<double> pomaci = mjerenje.Pomaci(tekst, 40, false);
        benchmark::DoNotOptimize(pomaci.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PomaciDugogTeksta)->Arg(250)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity();
