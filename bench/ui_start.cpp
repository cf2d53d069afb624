// Start-up timing of the program, for hyperfine: the start sequence of the
// program up to the main window being on screen, then the end. Compare with
// bench_ui_leer, which shows a bare main window the same way.
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include "bench/AmZiel.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Programmfenster fenster = ProgrammStarten(app);
    TRechnerForm* rechner = fenster.RechnerForm.get();
    rechner->winId();
    AmZiel ziel(rechner);
    rechner->show();
    return QApplication::exec();
}
