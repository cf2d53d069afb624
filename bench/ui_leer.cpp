// The baseline of the start-up timing: a bare main window shown and ended
// exactly as bench_ui_start does with the program's main window.
#include "bench/AmZiel.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.resize(790, 555);
    fenster.winId();
    AmZiel ziel(&fenster);
    fenster.show();
    return QApplication::exec();
}
