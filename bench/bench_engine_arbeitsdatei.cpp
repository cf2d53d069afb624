// Timing of the work file below the window, for a state of the main window
// with 3 offers and 5 plan parts (three annuity loans, two promotional
// ones), every loan with a special repayment each December: writing its
// text, reading and checking it, and opening as the window opens it
// (reading, then calculating the main record, the offers and the plan).

#include "engine/Arbeitsdatei.h"
#include "engine/Restschuldmodul2.h"
#include "engine/Vorgaben.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

Angebotseingaben Eingaben(const char* kurs, const char* zins, const char* jahre)
{
    Angebotseingaben e;
    e.Felder = {"250.000,00 DM", kurs, jahre, zins, "1,00 %", "", ""};
    e.StartMonat = 9;
    e.StartJahr = 1999;
    for (size_t i = 2; i < e.Marken.size(); i += 12)
        e.Marken[i] = {false, true, 2000.0};
    e.Anschlusszins = "6,00 %";
    return e;
}

Foerdereingaben Foerderung(Zahlweise z)
{
    Foerdereingaben f = FoerdereingabenVorgabe(9, 1999);
    f.Felder.Darlehensbetrag = "80.000,00 DM";
    f.Felder.Sollzins = "2,90 %";
    f.Felder.Laufzeit = "30 Jahr(e)";
    f.Felder.TilgungsfreieJahre = "3 Jahr(e)";
    f.Felder.Zinsbindung = "10 Jahr(e)";
    f.Zahlweise = z;
    return f;
}

Arbeitsstand Stand()
{
    Arbeitsstand s;
    s.Rechnung = Eingaben("100,00 %", "5,50 %", "10 Jahr(e)");
    s.Angebote = {Eingaben("100,00 %", "5,50 %", "10 Jahr(e)"), Eingaben("96,00 %", "5,20 %", "10 Jahr(e)"),
                  Eingaben("100,00 %", "5,50 %", "15 Jahr(e)")};
    s.Plan = {{"Darlehen 1", Eingaben("100,00 %", "5,50 %", "10 Jahr(e)")},
              {"Darlehen 2", Eingaben("96,00 %", "5,20 %", "10 Jahr(e)")},
              {"Darlehen 3", Eingaben("100,00 %", "5,50 %", "15 Jahr(e)")},
              {"KfW-Darlehen", Foerderung(Zahlweise::Monatlich)},
              {"Landesdarlehen", Foerderung(Zahlweise::Vierteljaehrlich)}};
    return s;
}

void BM_ArbeitsdateiSchreiben(benchmark::State& state)
{
    const Arbeitsstand s = Stand();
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
    const Arbeitsstand s = Stand();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArbeitsstandPruefen(s, "plan.zinsolt"));
        std::string text = ArbeitsdateiText(s);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ArbeitsdateiSpeichern)->Unit(benchmark::kMicrosecond);

void BM_ArbeitsdateiLesen(benchmark::State& state)
{
    const std::string text = ArbeitsdateiText(Stand());
    for (auto _ : state) {
        Dateiinhalt inhalt = ArbeitsdateiLesen(text, "plan.zinsolt");
        benchmark::DoNotOptimize(inhalt);
    }
}
BENCHMARK(BM_ArbeitsdateiLesen)->Unit(benchmark::kMicrosecond);

void BM_ArbeitsdateiOeffnenUndRechnen(benchmark::State& state)
{
    const std::string text = ArbeitsdateiText(Stand());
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
