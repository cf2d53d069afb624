// Timing of the financing plan: a plan of five parts, each run over its
// whole duration with its follow-up months to the payoff, and the figures,
// phases, year table and series of the whole plan.

#include "engine/Finanzierungsplan.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

double Kleinster(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}

Angebotseingaben Annuitaet(Vorgabetexte felder, uint16_t monat, uint16_t jahr, std::string zins,
                           std::string tilgung)
{
    Angebotseingaben e;
    e.Felder = std::move(felder);
    e.StartMonat = monat;
    e.StartJahr = jahr;
    e.Anschlusszins = std::move(zins);
    e.AnschlussTilgung = std::move(tilgung);
    return e;
}

Foerdereingaben Foerderung(const char* betrag, const char* zins, const char* laufzeit, const char* frei,
                           const char* bindung, Zahlweise weise, const char* anschluss, uint16_t monat)
{
    Foerdereingaben e = FoerdereingabenVorgabe(monat, 2001);
    e.Felder = {betrag, "100,00 %", zins, laufzeit, frei, bindung, anschluss};
    e.Zahlweise = weise;
    return e;
}

// Three annuity loans paid out in different months, with special
// repayments and follow-ups that run for decades, and two promotional loans
// (one quarterly) with free years and a higher follow-up rate.
Finanzierungsplan FuenfBausteine()
{
    Finanzierungsplan plan;
    Angebotseingaben bank = Annuitaet({"250.000,00 DM", "96,00 %", "15 Jahr(e)", "6,50 %", "1,00 %", "", ""},
                                      0, 2001, "7,50 %", "");
    for (size_t i = 11; i < bank.Marken.size(); i += 12)
        bank.Marken[i] = {false, true, 5000.0};
    BausteinHinzufuegen(plan, AnnuitaetenBaustein("Bank", bank));
    BausteinHinzufuegen(
        plan, AnnuitaetenBaustein("Zweite Bank", Annuitaet({"120.000,00 DM", "100,00 %", "10 Jahr(e)",
                                                            "5,20 %", "2,00 %", "", ""},
                                                           3, 2001, "", "")));
    BausteinHinzufuegen(
        plan, AnnuitaetenBaustein("Bausparkasse", Annuitaet({"40.000,00 DM", "100,00 %", "8 Jahr(e)",
                                                             "4,25 %", "", "300,00 DM", ""},
                                                            6, 2001, "", "")));
    BausteinHinzufuegen(plan, FoerderBaustein("KfW", Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10",
                                                                Zahlweise::Monatlich, "5,00 %", 0)));
    BausteinHinzufuegen(plan, FoerderBaustein("Land", Foerderung("50.000,00 DM", "1,50 %", "25", "5", "20",
                                                                 Zahlweise::Vierteljaehrlich, "4,00 %", 9)));
    return plan;
}

void BM_PlanBerechnen(benchmark::State& state)
{
    const Finanzierungsplan plan = FuenfBausteine();
    for (auto _ : state) {
        Planergebnis e = PlanBerechnen(plan);
        benchmark::DoNotOptimize(e);
    }
    const Planergebnis e = PlanBerechnen(plan);
    if (!e.Zahlen.Getilgt || e.Phasen.size() < 5)
        state.SkipWithError("the plan is not repaid");
    state.counters["Monate"] = static_cast<double>(e.Reihen.Gesamtbelastung.size());
}
BENCHMARK(BM_PlanBerechnen)->ComputeStatistics("min", Kleinster);

// A change in the window: one part calculated afresh, then the whole plan
// and its texts for the clipboard.
void BM_BausteinErsetzenUndPlanBerechnen(benchmark::State& state)
{
    Finanzierungsplan plan = FuenfBausteine();
    const Angebotseingaben neu =
        Annuitaet({"120.000,00 DM", "100,00 %", "10 Jahr(e)", "5,30 %", "2,00 %", "", ""}, 3, 2001, "", "");
    for (auto _ : state) {
        plan.Bausteine[1] = AnnuitaetenBaustein("Zweite Bank", neu);
        Planergebnis e = PlanBerechnen(plan);
        std::string text = PlanAlsHtml(plan, e);
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BausteinErsetzenUndPlanBerechnen)->ComputeStatistics("min", Kleinster);

} // namespace
