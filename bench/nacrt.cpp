// The reinforcement sheet drawn into a DXF file and into an EMF picture, in memory, for the
// default beam and for a long beam with support zones (73 stirrups).
#include "drawing/Nacrt.h"
#include "drawing/DxfRisac.h"
#include "drawing/EmfRisac.h"
#include "drawing/qt/CanvasRisac.h"
#include "drawing/qt/Slike.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"

#include <benchmark/benchmark.h>

using namespace trabion;

namespace {

TUlaz Zadana() {
    TUlaz U;
    ZadaniUlaz(U);
    return U;
}

// Rectangular 30/90, 12 m clear span, g 40, q 25 kN/m: stirrups at 12.5 cm near the supports.
TUlaz Duga() {
    TUlaz U = Zadana();
    U.Presjek = 0;
    U.Lsv = 12;
    U.h = 90;
    U.g = 40;
    U.q = 25;
    return U;
}

void NacrtUDxf(benchmark::State& state, const TUlaz& U) {
    TRez R;
    ProracunGrede(U, R);
    state.counters["spone"] = static_cast<double>(R.xSpona.size());
    for (auto _ : state) {
        const TRasporedNacrta L = RasporedNacrta(U, R);
        TDxfRisac d(L.VisinaLista, 0.25);
        CrtajNacrt(d, U, R, L, '.');
        const std::string dxf = d.Sadrzaj();
        benchmark::DoNotOptimize(dxf.data());
    }
}

// From the design to the .emf bytes: the recorded sheet, then every text measured with Qt.
void NacrtUEmf(benchmark::State& state, const TUlaz& U) {
    OsigurajAplikaciju();
    const TQtMjerenjeTeksta mjerenje;
    TRez R;
    ProracunGrede(U, R);
    state.counters["spone"] = static_cast<double>(R.xSpona.size());
    for (auto _ : state) {
        const std::vector<uint8_t> emf = EmfSlike(MetafileNacrta(U, R, '.'), mjerenje);
        benchmark::DoNotOptimize(emf.data());
    }
}

} // namespace

static void BM_NacrtDxf_zadana(benchmark::State& state) {
    NacrtUDxf(state, Zadana());
}
BENCHMARK(BM_NacrtDxf_zadana);

static void BM_NacrtDxf_duga(benchmark::State& state) {
    NacrtUDxf(state, Duga());
}
BENCHMARK(BM_NacrtDxf_duga);

static void BM_NacrtEmf_zadana(benchmark::State& state) {
    NacrtUEmf(state, Zadana());
}
BENCHMARK(BM_NacrtEmf_zadana);

static void BM_NacrtEmf_duga(benchmark::State& state) {
    NacrtUEmf(state, Duga());
}
BENCHMARK(BM_NacrtEmf_duga);
