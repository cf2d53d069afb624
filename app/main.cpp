// Zinsolt: the program's main routine. It has no command line and reads no
// settings; it runs the start sequence, shows the main window and runs the
// event loop until that window is closed.
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The name of the installed menu entry, by which a desktop finds the
    // program's icon for its windows.
    QGuiApplication::setDesktopFileName(u"de.zinsolt.Zinsolt"_s);
    const Programmfenster fenster = ProgrammStarten(app);
    fenster.RechnerForm->show();
    return QApplication::exec();
}
