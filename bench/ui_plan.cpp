// The window "Finanzierungsplan", offscreen, on a plan of five parts (four
// annuity loans run to their payoff with follow-ups, one promotional loan
// with free years): a change and everything the window shows after it (the
// engine's plan figures, the parts table, the whole plan, the phases, the
// chart, and the repaint), once for a part replaced by the main window's
// calculation (the same one: the engine runs, nothing new is painted) and
// once for two plans put in place in turn (everything is shown anew).
#include "engine/Finanzierungsplan.h"
#include "ui/Finanzierungsplanfenster.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

Programmfenster* Programm = nullptr;

void Darlehen(const QString& betrag, const QString& zins, const QString& tilgung)
{
    TRechnerForm* f = Programm->RechnerForm.get();
    const std::pair<const char*, QString> felder[] = {
        {"Edit1", betrag},  {"Edit9", u"100,00 %"_s}, {"Edit2", u"10 Jahr(e)"_s}, {"Edit3", zins},
        {"Edit4", tilgung}, {"Edit5", QString()},     {"Edit6", QString()},
    };
    for (const auto& [name, text] : felder)
        f->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    f->Button2Click();
}

Finanzierungsplanfenster* PlanMitFuenfBausteinen()
{
    Programm->RechnerForm->PlanZeigen();
    Finanzierungsplanfenster* p = Programm->Plan();
    p->setPlan({});
    Darlehen(u"150.000,00 DM"_s, u"5,50 %"_s, u"1,00 %"_s);
    p->UebernehmenClick();
    Darlehen(u"100.000,00 DM"_s, u"3,70 %"_s, u"1,70 %"_s);
    p->UebernehmenClick();
    Darlehen(u"50.000,00 DM"_s, u"6,00 %"_s, u"2,00 %"_s);
    p->UebernehmenClick();
    Darlehen(u"30.000,00 DM"_s, u"4,25 %"_s, u"3,00 %"_s);
    p->UebernehmenClick();
    Foerdereingaben e = FoerdereingabenVorgabe(0, 2001);
    e.Felder.Darlehensbetrag = "80.000,00 DM";
    e.Felder.Sollzins = "2,90 %";
    e.Felder.Laufzeit = "30 Jahr(e)";
    e.Felder.TilgungsfreieJahre = "3 Jahr(e)";
    e.Felder.Zinsbindung = "10 Jahr(e)";
    Finanzierungsplan plan = p->plan();
    BausteinHinzufuegen(plan, FoerderBaustein("KfW-Darlehen", e));
    p->setPlan(plan);
    QCoreApplication::processEvents();
    return p;
}

void BM_PlanBausteinErsetzen(benchmark::State& state)
{
    Finanzierungsplanfenster* p = PlanMitFuenfBausteinen();
    p->findChild<QTableWidget*>(u"Bausteintabelle"_s)->selectRow(0);
    for (auto _ : state) {
        p->ErsetzenClick();
        QCoreApplication::processEvents();
    }
}

void BM_PlanNeuGesetzt(benchmark::State& state)
{
    // Two plans in turn, whose promotional loans differ in rate and payment
    // mode: every figure of that row, the totals, the phases and the chart change.
    Finanzierungsplanfenster* p = PlanMitFuenfBausteinen();
    const Finanzierungsplan erster = p->plan();
    Finanzierungsplan zweiter = erster;
    Foerdereingaben e = std::get<Foerderdarlehen>(zweiter.Bausteine.back().Darlehen).Eingaben;
    e.Felder.Sollzins = "3,10 %";
    e.Zahlweise = Zahlweise::Vierteljaehrlich;
    zweiter.Bausteine.back() = FoerderBaustein("KfW-Darlehen", e);
    bool wechsel = false;
    const bool malen = state.range(0) != 0;
    for (auto _ : state) {
        p->setPlan(wechsel ? zweiter : erster);
        wechsel = !wechsel;
        // The repaint of all that changed, offscreen; without it the
        // window's own work alone (the engine, the texts, the tables, the
        // chart's series and axes).
        if (malen)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

void BM_PlanGanzGemalt(benchmark::State& state)
{
    // The repaint of the whole window alone, nothing changed: what a change
    // that touches every part of the window costs on top of its own work.
    Finanzierungsplanfenster* p = PlanMitFuenfBausteinen();
    for (auto _ : state) {
        p->repaint();
    }
}

} // namespace

BENCHMARK(BM_PlanGanzGemalt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanBausteinErsetzen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanNeuGesetzt)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Programmfenster programm = ProgrammStarten(app);
    Programm = &programm;
    programm.RechnerForm->show();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
