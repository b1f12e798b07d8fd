// The whole calculation report of the default beam: typed into the .docx model, then zipped
// into the package (written to /dev/null, which takes it directly), without pictures and with the
// section and sheet EMF pictures that trabion-cli and the window embed.
#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/qt/Slike.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "report/Docx.h"
#include "report/Izvjestaj.h"

#include <benchmark/benchmark.h>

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
        IzvjestajUWord(word, z.U, z.R, {}, ',');
        benchmark::DoNotOptimize(word.Dokument().Tijelo.data());
    }
}
BENCHMARK(BM_Izvjestaj_model);

static void BM_Izvjestaj_paket(benchmark::State& state) {
    const TZadana z;
    for (auto _ : state) {
        TDocxWord word;
        IzvjestajUWord(word, z.U, z.R, {}, ',');
        word.Spremi("/dev/null");
    }
}
BENCHMARK(BM_Izvjestaj_paket);

static void BM_Izvjestaj_paket_sa_slikama(benchmark::State& state) {
    const TZadana z;
    const TSlikaDatoteke presjek(EmfSlikeQt(MetafilePresjeka(z.U, z.R, ',')));
    const TSlikaDatoteke nacrt(EmfSlikeQt(MetafileNacrta(z.U, z.R, ',')));
    for (auto _ : state) {
        TDocxWord word;
        IzvjestajUWord(word, z.U, z.R, {&presjek, &nacrt}, ',');
        word.Spremi("/dev/null");
    }
}
BENCHMARK(BM_Izvjestaj_paket_sa_slikama);
