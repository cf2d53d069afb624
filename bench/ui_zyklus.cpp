// The whole calculate cycle of the main window (Button2Click: fields ->
// engine -> summary -> bar strip -> chart -> month detail panel) on a
// 180-month schedule, and the chart refill on its own. Runs offscreen.
#include "engine/Restschuldmodul2.h"
#include "ui/Programmstart.h"
#include "ui/Saldodiagramm.h"
#include "ui/Tarvilunit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

TRechnerForm* Fenster = nullptr;

// A control of the window by its designed name.
template <class T> T* Steuer(const QObject* fenster, const char* name)
{
    return fenster->findChild<T*>(QString::fromLatin1(name));
}

// 15 years, 300.000 DM at 6 % with 1 % initial repayment: the loan runs the
// whole term, 180 months, with three special repayments and half a year of
// suspension.
void Vorbereiten()
{
    Steuer<QLineEdit>(Fenster, "Edit1")->setText(u"300000"_s);
    Steuer<QLineEdit>(Fenster, "Edit2")->setText(u"15"_s);
    Steuer<QLineEdit>(Fenster, "Edit3")->setText(u"6"_s);
    Steuer<QLineEdit>(Fenster, "Edit4")->setText(u"1"_s);
    Steuer<QLineEdit>(Fenster, "Edit5")->clear();
    Steuer<QLineEdit>(Fenster, "Edit6")->clear();
    for (int k : {12, 24, 36}) {
        Berechnung.Monate[k].Sondertilgung = true;
        Berechnung.Monate[k].Sonderbetrag = 5000.0;
    }
    for (int k = 60; k < 66; ++k)
        Berechnung.Monate[k].Aussetzung = true;
    Fenster->Button2Click();
}

// The scene of a chart collects its changes and passes them on to the
// view's repaint in later passes of the event loop.
void Nachholen()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Two loan amounts by turns, as while the user corrects the amount: either
// both within the same axis labels (up to 300.000 DM) or one of them beyond
// (up to 400.000 DM), so that the chart lays out its axis anew every cycle.
void Zyklus(benchmark::State& state, bool sichtbar, QWidget* reiter, bool achseWechselt)
{
    if (sichtbar) {
        Steuer<QTabWidget>(Fenster, "PageControl1")->setCurrentWidget(reiter);
        Fenster->show();
        QCoreApplication::processEvents();
    } else {
        Fenster->hide();
    }
    Vorbereiten();
    const QString betraege[2] = {u"300000"_s, achseWechselt ? u"301000"_s : u"299000"_s};
    int i = 0;
    for (auto _ : state) {
        Steuer<QLineEdit>(Fenster, "Edit1")->setText(betraege[i]);
        i = 1 - i;
        Fenster->Button2Click();
        // What Qt defers to the event loop (the chart's scene updates and
        // their repaint) belongs to the cycle.
        Nachholen();
    }
    state.counters["Monate"] = Berechnung.LetzterMonat + 1;
}

void BM_Zyklus_Verborgen(benchmark::State& state)
{
    Zyklus(state, false, nullptr, state.range(0) != 0);
}

void BM_Zyklus_Sichtbar_Sondertilgung(benchmark::State& state)
{
    Zyklus(state, true, Steuer<QWidget>(Fenster, "TabSheet3"), state.range(0) != 0);
}

void BM_Zyklus_Sichtbar_Darlehensverlauf(benchmark::State& state)
{
    Zyklus(state, true, Steuer<QWidget>(Fenster, "TabSheet2"), state.range(0) != 0);
}

// The tab "Effektivzins": the outlook with its follow-up months after the
// schedule, in every cycle.
void BM_Zyklus_Sichtbar_Effektivzins(benchmark::State& state)
{
    Zyklus(state, true, Steuer<QWidget>(Fenster, "TabSheetAusblick"), state.range(0) != 0);
}

// The chart's part of the cycle on its visible tab: remove all points,
// append 180, draw and paint. The values are scaled by turns, within the
// same axis labels or beyond them.
void BM_Diagramm(benchmark::State& state)
{
    Steuer<QTabWidget>(Fenster, "PageControl1")->setCurrentWidget(Steuer<QWidget>(Fenster, "TabSheet2"));
    Fenster->show();
    Vorbereiten();
    Nachholen();
    auto* diagramm = Steuer<Saldodiagramm>(Fenster, "Chart1");
    const double faktoren[2] = {1.0, state.range(0) != 0 ? 1.004 : 0.996};
    int i = 0;
    for (auto _ : state) {
        diagramm->leeren();
        for (int k = 0; k <= Berechnung.LetzterMonat; ++k)
            diagramm->anhaengen(Berechnung.Monate[k].Endbestand * faktoren[i]);
        i = 1 - i;
        diagramm->zeichnen();
        Nachholen();
    }
}

// Argument: 0 = the axis labels stay, 1 = they change every cycle.
void MitAchse(benchmark::internal::Benchmark* b)
{
    b->ArgName("Achse")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(BM_Zyklus_Verborgen)->Apply(MitAchse);
BENCHMARK(BM_Zyklus_Sichtbar_Sondertilgung)->Apply(MitAchse);
BENCHMARK(BM_Zyklus_Sichtbar_Darlehensverlauf)->Apply(MitAchse);
BENCHMARK(BM_Zyklus_Sichtbar_Effektivzins)->Apply(MitAchse);
BENCHMARK(BM_Diagramm)->Apply(MitAchse);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Programmfenster programm = ProgrammStarten(app);
    Fenster = programm.RechnerForm.get();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
