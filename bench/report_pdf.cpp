// The calculation report of the default beam as PDF, made in memory with both drawings as
// vector pictures: the drawings recorded, the report typed and laid out, the pages painted; and
// the project report as PDF by its number of positions.
#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/qt/Slike.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "izlaz/qt/IzlazPdf.h"
#include "projekt/Projekt.h"
#include "report/pdf/IzvjestajPdf.h"

#include <QBuffer>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <filesystem>

using namespace trabion;

static void BM_IzvjestajPdf(benchmark::State& state) {
    OsigurajAplikaciju();
    TUlaz U;
    ZadaniUlaz(U);
    TRez R;
    ProracunGrede(U, R);
    for (auto _ : state) {
        const TSnimljenaSlika presjek = MetafilePresjeka(U, R, ',');
        const TSnimljenaSlika nacrt = MetafileNacrta(U, R, ',');
        const auto slika = [](const TSnimljenaSlika& s) {
            return TSlikaPdf(QSizeF(s.Sirina, s.Visina),
                             [&s](QPainter& p, const QRectF& cilj) { CrtajSliku(p, s, cilj); });
        };
        const TSlikaPdf slikaPresjeka = slika(presjek);
        const TSlikaPdf slikaNacrta = slika(nacrt);
        QByteArray pdf;
        QBuffer spremnik(&pdf);
        spremnik.open(QIODevice::WriteOnly);
        {
            QPdfWriter pisac(&spremnik);
            IzvjestajUPdf(U, R, {&slikaPresjeka, &slikaNacrta}, ',', pisac);
        }
        benchmark::DoNotOptimize(pdf.data());
        state.counters["bajtova"] = double(pdf.size());
    }
}
BENCHMARK(BM_IzvjestajPdf)->Unit(benchmark::kMillisecond);

// The project report as PDF, pictures and all, as trabion-cli --pdf-projekt writes it, by the
// number of positions: CPU time, which should grow linearly with them.
static void BM_IzvjestajProjektaPdf(benchmark::State& state) {
    OsigurajAplikaciju();
    TProjekt projekt;
    projekt.Podaci.Naziv = "Stambena zgrada";
    TUlaz U;
    ZadaniUlaz(U);
    for (int i = 0; i < state.range(0); ++i) {
        U.Oznaka = "POZ " + std::to_string(1000 + i);
        U.Presjek = uint8_t(i % 3);
        U.Lsv = 3 + i % 70 * 0.1;
        U.g = 10 + i % 37 * 0.7;
        U.q = 5 + i % 11;
        U.bw = 25 + 5 * (i % 3);
        U.h = 45 + 5 * (i % 4);
        TPozicijaProjekta& P = projekt.Pozicije.emplace_back(NovaPozicija(U));
        ProracunajPoziciju(P);
    }
    const std::string put =
        (std::filesystem::temp_directory_path() / "trabion_bench_projekt.pdf").string();
    for (auto _ : state)
        PisiPdfProjekta(projekt, put, ',');
    std::filesystem::remove(put);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IzvjestajProjektaPdf)
    ->Arg(10)
    ->Arg(20)
    ->Arg(50)
    ->Arg(200)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kSecond)
    ->Complexity(benchmark::oN);
