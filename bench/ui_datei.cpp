// Opening and saving a work file in the started program, offscreen: a state
// of the main window with 3 offers and 5 plan parts (three annuity loans,
// two promotional ones), each loan with a special repayment every December.
// Opening reads and checks the file, puts the state into the windows and
// calculates (with the repaint the event loop does after it); saving leaves
// the field in use, checks the state, writes the text through QSaveFile and
// renames it into place.
#include "bench/Beispielstand.h"
#include "engine/Arbeitsdatei.h"
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

TRechnerForm* Fenster = nullptr;
QString Ordner;

QString BeispielDatei()
{
    const Arbeitsstand s = Beispielstand();
    QString pfad = Ordner + u"/plan.zinsolt"_s;
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(QByteArray::fromStdString(ArbeitsdateiText(s)));
    return pfad;
}

void Nachholen()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void BM_Oeffnen(benchmark::State& state)
{
    const QString pfad = BeispielDatei();
    Fenster->show();
    Nachholen();
    for (auto _ : state) {
        if (!Fenster->DateiOeffnen(pfad))
            state.SkipWithError("the file does not open");
        Nachholen();
    }
}
BENCHMARK(BM_Oeffnen)->Unit(benchmark::kMicrosecond);

void BM_Speichern(benchmark::State& state)
{
    const QString pfad = BeispielDatei();
    Fenster->show();
    if (!Fenster->DateiOeffnen(pfad))
        state.SkipWithError("the file does not open");
    const QString ziel = Ordner + u"/gespeichert.zinsolt"_s;
    for (auto _ : state) {
        if (!Fenster->DateiSpeichern(ziel))
            state.SkipWithError("the file was not written");
    }
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Programmfenster programm = ProgrammStarten(app);
    Fenster = programm.RechnerForm.get();
    const QTemporaryDir ordner;
    Ordner = ordner.path();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
