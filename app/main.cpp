// Zinsolt: the program's main routine. It has no command line and reads no
// settings; it runs the start sequence, shows the main window and runs the
// event loop until that window is closed.
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"
#include "ui/ehfunit.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Programmfenster fenster = ProgrammStarten(app);
    const std::unique_ptr<TRechnerForm> rechner(fenster.RechnerForm);
    const std::unique_ptr<TZulageForm> zulage(fenster.ZulageForm);
    rechner->show();
    return QApplication::exec();
}
