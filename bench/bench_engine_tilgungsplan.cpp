// Timing of the schedule for the clipboard: the rows of a 180-month
// schedule with their report texts, and both forms the preview copies
// (plain text with tabs, and the HTML table), as one Ctrl+C builds them.

#include "bench/Beispieldarlehen.h"
#include "engine/Ausblick.h"
#include "engine/Tilgungsplantext.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void TilgungsplanKopieren(benchmark::State& state)
{
    auto b = std::make_unique<TBerechnung>();
    BeispieldarlehenBerechnen(*b);
    std::size_t zeichen = 0;
    for (auto _ : state) {
        const auto zeilen = TilgungsplanZeilen(*b, AusblicktexteBerechnen(AusblickBerechnen(*b, {})));
        const std::string text = TilgungsplanAlsText(zeilen);
        const std::string html = TilgungsplanAlsHtml(zeilen);
        zeichen = text.size() + html.size();
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(html.data());
    }
    state.counters["Zeichen"] = double(zeichen);
}
BENCHMARK(TilgungsplanKopieren)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

void TilgungsplanZeilenAllein(benchmark::State& state)
{
    auto b = std::make_unique<TBerechnung>();
    BeispieldarlehenBerechnen(*b);
    for (auto _ : state)
        benchmark::DoNotOptimize(TilgungsplanZeilen(*b, AusblicktexteBerechnen(AusblickBerechnen(*b, {}))));
}
BENCHMARK(TilgungsplanZeilenAllein)->Unit(benchmark::kMicrosecond);

void TilgungsplanFormen(benchmark::State& state)
{
    auto b = std::make_unique<TBerechnung>();
    BeispieldarlehenBerechnen(*b);
    const auto zeilen = TilgungsplanZeilen(*b, AusblicktexteBerechnen(AusblickBerechnen(*b, {})));
    for (auto _ : state) {
        benchmark::DoNotOptimize(TilgungsplanAlsText(zeilen));
        benchmark::DoNotOptimize(TilgungsplanAlsHtml(zeilen));
    }
}
BENCHMARK(TilgungsplanFormen)->Unit(benchmark::kMicrosecond);

} // namespace
