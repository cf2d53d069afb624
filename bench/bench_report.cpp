// A report run of the 180-month example loan (title values, every row fed
// and snapshotted, pages laid out) and the painting of all its pages.
#include "bench/Beispieldarlehen.h"
#include "report/Bandbericht.h"
#include "report/TarvilDrucken.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void BerichtLauf(benchmark::State& state)
{
    BeispieldarlehenBerechnen();
    TDF df;
    for (auto _ : state) {
        df.BerichtErstellen();
        benchmark::DoNotOptimize(df.Seiten()->anzahl());
    }
}
BENCHMARK(BerichtLauf)->Unit(benchmark::kMillisecond);

// Every page at the preview's 100 % (96 dpi: 1123 x 794 pixels).
void AlleSeitenMalen(benchmark::State& state)
{
    BeispieldarlehenBerechnen();
    TDF df;
    df.BerichtErstellen();
    const auto seiten = df.Seiten();
    QImage bild(1123, 794, QImage::Format_RGB32);
    for (auto _ : state) {
        // One painter of pages per pass, as a print job has.
        Seitenmaler seitenmaler;
        for (int n = 1; n <= seiten->anzahl(); ++n) {
            QPainter maler(&bild);
            seitenmaler.malen(maler, seiten->seite(n), QRectF(bild.rect()));
        }
        benchmark::DoNotOptimize(bild.bits());
    }
    state.counters["Seiten"] = seiten->anzahl();
}
BENCHMARK(AlleSeitenMalen)->Unit(benchmark::kMillisecond);

// Run and painting together, as the preview needs them for the whole report.
void LaufUndMalen(benchmark::State& state)
{
    BeispieldarlehenBerechnen();
    TDF df;
    QImage bild(1123, 794, QImage::Format_RGB32);
    for (auto _ : state) {
        df.BerichtErstellen();
        const auto seiten = df.Seiten();
        Seitenmaler seitenmaler;
        for (int n = 1; n <= seiten->anzahl(); ++n) {
            QPainter maler(&bild);
            seitenmaler.malen(maler, seiten->seite(n), QRectF(bild.rect()));
        }
        benchmark::DoNotOptimize(bild.bits());
    }
}
BENCHMARK(LaufUndMalen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
