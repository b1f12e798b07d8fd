// The whole calculation report of the default beam: typed into the .docx model, then zipped
// into the package in memory, without pictures and with the section and sheet EMF pictures that
// trabion-cli and the window embed.
#include "drawing/qt/IzlazNacrta.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "report/Docx.h"
#include "report/Izvjestaj.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

using namespace trabion;

namespace {

struct TZadana {
    TUlaz U;
    TRez R;
    TZadana() {
        ZadaniUlaz(U);
        ProracunGrede(U, R);
    }
};

} // namespace

static void BM_Izvjestaj_model(benchmark::State& state) {
    const TZadana z;
    for (auto _ : state) {
        TDocxWord word;
        IzvjestajUWord(word, z.U, z.R, "", "", ',');
        benchmark::DoNotOptimize(word.Dokument().Tijelo.data());
    }
}
BENCHMARK(BM_Izvjestaj_model);

static void BM_Izvjestaj_paket(benchmark::State& state) {
    const TZadana z;
    for (auto _ : state) {
        TDocxWord word;
        IzvjestajUWord(word, z.U, z.R, "", "", ',');
        const std::string paket = DocxPaket(word.Dokument());
        benchmark::DoNotOptimize(paket.data());
        state.counters["bajtova"] = double(paket.size());
    }
}
BENCHMARK(BM_Izvjestaj_paket);

static void BM_Izvjestaj_paket_sa_slikama(benchmark::State& state) {
    const TZadana z;
    const std::filesystem::path mapa =
        std::filesystem::temp_directory_path() / ("trabion_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directory(mapa);
    const std::string presjek = (mapa / "presjek.emf").string();
    const std::string nacrt = (mapa / "nacrt.emf").string();
    PisiEmfPresjeka(z.U, z.R, presjek, ',');
    PisiEmfNacrta(z.U, z.R, nacrt, ',');
    for (auto _ : state) {
        TDocxWord word;
        IzvjestajUWord(word, z.U, z.R, presjek, nacrt, ',');
        const std::string paket = DocxPaket(word.Dokument());
        benchmark::DoNotOptimize(paket.data());
        state.counters["bajtova"] = double(paket.size());
    }
    std::filesystem::remove_all(mapa);
}
BENCHMARK(BM_Izvjestaj_paket_sa_slikama);
