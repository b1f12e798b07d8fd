// The calculation report of the default beam as PDF, made in memory with both drawings as
// vector pictures: the drawings recorded, the report typed and laid out, the pages painted.
#include "drawing/Nacrt.h"
#include "drawing/Presjek.h"
#include "drawing/qt/Slike.h"
#include "engine/ProracunGrede.h"
#include "engine/Tablice.h"
#include "report/pdf/IzvjestajPdf.h"

#include <QBuffer>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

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
