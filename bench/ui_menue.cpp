// The baseline of the start-up timing with a menu bar: a bare main window
// with the three menus of the program's window ("&Datei", "Dru&cken",
// "&Info", one item each), shown and ended exactly as bench_ui_start does
// with the program's main window. Unlike bench_ui_leer it draws text before
// its first frame, so it loads a font as every real window does.
#include "bench/AmZiel.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.resize(790, 555);
    fenster.menuBar()->addMenu(u"&Datei"_s)->addAction(u"&Beenden"_s);
    fenster.menuBar()->addMenu(u"Dru&cken"_s)->addAction(u"&Berechnung drucken"_s);
    fenster.menuBar()->addMenu(u"&Info"_s)->addAction(u"&Über"_s);
    fenster.winId();
    AmZiel ziel(&fenster);
    fenster.show();
    return QApplication::exec();
}
