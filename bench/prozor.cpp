// The window's live design: from a changed value to the redrawn pages (design, summary, section,
// sheet) for the default beam, and opening a project of 200 positions with every one designed.
#include "app/Prozor.h"
#include "app/Dijalozi.h"
#include "app/UlaznaPloca.h"
#include "engine/Tablice.h"
#include "projekt/DatotekaProjekta.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>

using namespace trabion;

namespace {

// Nothing asks the user in a benchmark.
struct TBezDijaloga : TDijalozi {
    // Every override gives the answer that declines or does nothing: no message shown, no path
    // chosen, changes discarded, questions answered no. Nothing in a timed call can then wait on a
    // modal dialog.
    void Poruka(VrstaPoruke, const QString&, const QString&) override {}
    std::optional<QString> Spremi(const QString&, const QString&, const QString&,
                                  const QString&) override {
        return std::nullopt;
    }
    bool Otvori(const QString&) override { return false; }
    std::optional<QString> Odaberi(const QString&, const QString&) override { return std::nullopt; }
    OdgovorSpremanja SpremitiPromjene(const QString&) override { return OdgovorSpremanja::Odbaci; }
    bool Pitaj(const QString&, const QString&, bool) override { return false; }
    std::optional<int> OdaberiStavku(const QString&, const QString&, const QStringList&,
                                     int) override {
        return std::nullopt;
    }
    bool Ispis(QPrinter&) override { return false; }
    std::optional<QString> OdaberiMapu(const QString&) override { return std::nullopt; }
    std::optional<TPostavke> Postavke(const TPostavke&) override { return std::nullopt; }
    void Prikazi(const QString&, const QString&) override {}
    std::optional<TPodaciProjekta> PodaciProjekta(const TPodaciProjekta&) override {
        return std::nullopt;
    }
};

// Every page but the table painted, as each is when it is shown.
void NacrtajStranice(TProzor& w) {
    // Rendering each page into an off-screen image the size of its widget forces a full paint
    // without needing a screen. The position table is skipped.
    QTabWidget* stranice = w.Forma->Stranice;
    for (int i = 0; i < stranice->count(); ++i) {
        QWidget* s = stranice->widget(i);
        if (s == w.TablicaPozicija)
            continue;
        QImage slika(s->size(), QImage::Format_ARGB32_Premultiplied);
        s->render(&slika);
        benchmark::DoNotOptimize(slika.bits());
    }
}

// One window serves every iteration, so its construction stays out of the timing. Only the edit,
// the design and the repainting are measured.
void IzmjenaDoStranica(benchmark::State& state) {
    TBezDijaloga dijalozi;
    TProzor w(dijalozi, QLocale::c());
    w.show();
    QLineEdit* lsv = w.Forma->Polja[0];
    bool dulji = false;
    for (auto _ : state) {
        // Alternating between 5 and 5.5 means every iteration sets a value different from the one
        // before.
        dulji = !dulji;
        const QString tekst = dulji ? QStringLiteral("5.5") : QStringLiteral("5");
        lsv->setText(tekst);
        // setText alone does not emit textEdited, which Qt sends only for user edits. The signal
        // is emitted by hand so that the window reacts as it would to typing.
        emit lsv->textEdited(tekst);
        w.ProracunajPanel();
        NacrtajStranice(w);
    }
}
BENCHMARK(IzmjenaDoStranica)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Builds 200 positions that cycle through section kinds 0 to 2, eleven spans and seven variable
// loads. For example, i = 13 gives Presjek 1, Lsv = 3 + 2 * 0.5 = 4 and q = 5 + 6 = 11.
void Otvaranje200Pozicija(benchmark::State& state) {
    TProjekt projekt;
    TUlaz U;
    ZadaniUlaz(U);
    for (int i = 0; i < 200; ++i) {
        U.Oznaka = "POZ " + std::to_string(100 + i);
        U.Presjek = uint8_t(i % 3);
        U.Lsv = 3 + (i % 11) * 0.5;
        U.q = 5 + i % 7;
        projekt.Pozicije.push_back(NovaPozicija(U));
    }
    QTemporaryDir mapa;
    const QString put = mapa.filePath(QStringLiteral("kat.trabion"));
    // The file is written once, before the window exists, so each iteration times only opening the
    // same file again into the same window.
    std::ofstream(put.toStdString(), std::ios::binary) << TekstProjekta(projekt);
    TBezDijaloga dijalozi;
    TProzor w(dijalozi, QLocale::c());
    w.show();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.OtvoriDatoteku(put));
}
BENCHMARK(Otvaranje200Pozicija)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    // These are set before QApplication is constructed, because the platform and the environment
    // are read at startup. The offscreen platform lets windows be shown and rendered with no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir korisnik; // the recent files and the recovery copy never the user's
    // Settings and data go under the temporary folder, which is deleted when korisnik leaves scope
    // at the end of main, after every benchmark has run.
    qputenv("XDG_CONFIG_HOME", korisnik.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", korisnik.filePath(QStringLiteral("data")).toLocal8Bit());
    // QApplication must exist before any widget. It also strips the arguments Qt recognises, so
    // benchmark::Initialize parses only what is left.
    QApplication aplikacija(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
