// Start-up timing of the program, for hyperfine: the start sequence of the
// program up to the main window being on screen, then the end. Compare with
// bench_ui_leer, which shows a bare main window the same way.
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include "bench/AmZiel.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Programmfenster fenster = ProgrammStarten(app);
    const std::unique_ptr<TRechnerForm> rechner(fenster.RechnerForm);
    const std::unique_ptr<TZulageForm> zulage(fenster.ZulageForm);
    rechner->winId();
    AmZiel ziel(rechner.get());
    rechner->show();
    return QApplication::exec();
}
