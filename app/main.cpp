// Zinsolt: the program's main routine. It reads no settings; it takes a
// work file to open from its command line ("zinsolt [DATEI]", beside Qt's
// own options), runs the start sequence, shows the main window, opens the
// file and runs the event loop until that window is closed.
#include "ui/Programmstart.h"
#include "ui/Tarvilunit.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The name of the installed menu entry, by which a desktop finds the
    // program's icon for its windows.
    QGuiApplication::setDesktopFileName(u"de.zinsolt.Zinsolt"_s);
    // Qt has taken its own options out of the arguments by now.
    const Befehlszeile zeile = BefehlszeileLesen(QCoreApplication::arguments());
    if (zeile.beenden) {
        std::fputs(zeile.ausgabe.toLocal8Bit().constData(), zeile.ergebnis == 0 ? stdout : stderr);
        return zeile.ergebnis;
    }
    const Programmfenster fenster = ProgrammStarten(app);
    fenster.RechnerForm->show();
    // A file that cannot be opened is told in its message box over the
    // window, which then shows the start state.
    if (!zeile.datei.isEmpty())
        fenster.RechnerForm->DateiOeffnen(zeile.datei);
    return QApplication::exec();
}
