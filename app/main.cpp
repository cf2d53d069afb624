// Zinsolt: the program's main routine. It has no command line and reads no
// settings; it runs the start sequence, shows the main window and runs the
// event loop until that window is closed.
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Programmfenster fenster = ProgrammStarten(app);
    fenster.RechnerForm->show();
    return QApplication::exec();
}
