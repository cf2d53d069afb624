// The comparison of offers, offscreen: storing the main window's current
// calculation in all three columns and showing the table (the field check,
// three runs of the engine, their outlooks, the cells and the bold best
// figures), and copying the table to the clipboard in both forms.
#include "engine/Restschuldmodul2.h"
#include "ui/Angebotsvergleich.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

Programmfenster* Programm = nullptr;

// 15 years, 250.000 DM at 5,5 % with 1 % initial repayment and a special
// repayment every December: the loan runs the whole term, 180 months.
void Vorbereiten()
{
    TRechnerForm* f = Programm->RechnerForm.get();
    const std::pair<const char*, QString> felder[] = {
        {"Edit1", u"250.000,00 DM"_s}, {"Edit9", u"96,00 %"_s}, {"Edit2", u"15 Jahr(e)"_s},
        {"Edit3", u"5,50 %"_s},        {"Edit4", u"1,00 %"_s},  {"Edit5", QString()},
        {"Edit6", QString()},
    };
    for (const auto& [name, text] : felder)
        f->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    for (int k = 11; k < MonateAnzahl; k += 12) {
        Berechnung.Monate[k].Sondertilgung = true;
        Berechnung.Monate[k].Sonderbetrag = 5000.0;
    }
    f->Button2Click();
}

void BM_DreiAngeboteSpeichernUndZeigen(benchmark::State& state)
{
    Vorbereiten();
    Angebotsvergleich* v = Programm->Vergleich.get();
    v->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // Emptied first: a filled column asks before it is replaced.
        for (int s = 0; s < AngeboteAnzahl; ++s) {
            v->LeerenClick(s);
            v->UebernehmenClick(s);
        }
        // The repaint of the changed cells belongs to showing them.
        QCoreApplication::processEvents();
    }
}

void BM_VergleichKopieren(benchmark::State& state)
{
    Vorbereiten();
    Angebotsvergleich* v = Programm->Vergleich.get();
    for (int s = 0; s < AngeboteAnzahl; ++s) {
        v->LeerenClick(s);
        v->UebernehmenClick(s);
    }
    for (auto _ : state)
        v->KopierenClick();
}

} // namespace

BENCHMARK(BM_DreiAngeboteSpeichernUndZeigen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VergleichKopieren)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Programmfenster programm = ProgrammStarten(app);
    Programm = &programm;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
