// Timing of the work file below the window, for a state of the main window
// with 3 offers and 5 plan parts (three annuity loans, two promotional
// ones), every loan with a special repayment each December: writing its
// text, reading and checking it, and opening as the window opens it
// (reading, then calculating the main record, the offers and the plan).

#include "bench/Beispielstand.h"
#include "engine/Arbeitsdatei.h"
#include "engine/Restschuldmodul2.h"
#include "engine/Vorgaben.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_ArbeitsdateiSchreiben(benchmark::State& state)
{
    const Arbeitsstand s = Beispielstand();
    for (auto _ : state) {
        std::string text = ArbeitsdateiText(s);
        benchmark::DoNotOptimize(text);
    }
    state.counters["Bytes"] = static_cast<double>(ArbeitsdateiText(s).size());
}
BENCHMARK(BM_ArbeitsdateiSchreiben)->Unit(benchmark::kMicrosecond);

// Saving as the window saves: the check that the text reads back, then the text.
void BM_ArbeitsdateiSpeichern(benchmark::State& state)
{
    const Arbeitsstand s = Beispielstand();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArbeitsstandPruefen(s, "plan.zinsolt"));
        std::string text = ArbeitsdateiText(s);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ArbeitsdateiSpeichern)->Unit(benchmark::kMicrosecond);

void BM_ArbeitsdateiLesen(benchmark::State& state)
{
    const std::string text = ArbeitsdateiText(Beispielstand());
    for (auto _ : state) {
        Dateiinhalt inhalt = ArbeitsdateiLesen(text, "plan.zinsolt");
        benchmark::DoNotOptimize(inhalt);
    }
}
BENCHMARK(BM_ArbeitsdateiLesen)->Unit(benchmark::kMicrosecond);

void BM_ArbeitsdateiOeffnenUndRechnen(benchmark::State& state)
{
    const std::string text = ArbeitsdateiText(Beispielstand());
    auto b = std::make_unique<TBerechnung>();
    for (auto _ : state) {
        const Dateiinhalt inhalt = ArbeitsdateiLesen(text, "plan.zinsolt");
        const Angebotseingaben& e = inhalt.stand->Rechnung;
        MonateInitialisieren(*b);
        MarkenEinsetzen(*b, e);
        VorgabenUebernehmen(*b, e.Felder, e.StartMonat, e.StartJahr);
        BerechnungAusfuehren(*b);
        Angebotsspalten angebote = AngeboteAus(*inhalt.stand);
        Finanzierungsplan plan = PlanAus(inhalt.stand->Plan);
        Planergebnis ergebnis = PlanBerechnen(plan);
        benchmark::DoNotOptimize(angebote);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(BM_ArbeitsdateiOeffnenUndRechnen)->Unit(benchmark::kMicrosecond);

} // namespace
