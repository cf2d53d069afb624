// Opening and saving a work file in the started program, offscreen: a state
// of the main window with 3 offers and 5 plan parts (three annuity loans,
// two promotional ones), each loan with a special repayment every December.
// Opening reads and checks the file, puts the state into the windows and
// calculates (with the repaint the event loop does after it); saving leaves
// the field in use, checks the state, writes the text through QSaveFile and
// renames it into place.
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

QString BeispielDatei()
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
