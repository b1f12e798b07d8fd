// The reinforcement sheet drawn into a DXF file, an EMF picture and a PNG picture, in memory,
// for the default beam and for a long beam with support zones (73 stirrups). The PNG is timed
// painted only and painted then encoded, which shows what its compression costs.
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

// From the design to the painted sheet; with `png`, on to the .png bytes.
void NacrtUPng(benchmark::State& state, const TUlaz& U, bool png) {
    OsigurajAplikaciju();
    TRez R;
    ProracunGrede(U, R);
    for (auto _ : state) {
        const TSnimljenaSlika slika = MetafileNacrta(U, R, '.');
        if (png) {
            const QByteArray b = PngSlike(slika);
            benchmark::DoNotOptimize(b.data());
            state.counters["bajtova"] = double(b.size());
        } else {
            const QImage img = SlikaUImage(slika);
            benchmark::DoNotOptimize(img.constBits());
        }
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

static void BM_NacrtSlika_zadana(benchmark::State& state) {
    NacrtUPng(state, Zadana(), false);
}
BENCHMARK(BM_NacrtSlika_zadana);

static void BM_NacrtPng_zadana(benchmark::State& state) {
    NacrtUPng(state, Zadana(), true);
}
BENCHMARK(BM_NacrtPng_zadana);
