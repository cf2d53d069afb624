// The baseline of the start-up timing: a bare main window shown and ended
// exactly as bench_ui_start does with the program's main window.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWindow>

namespace {

class AmZiel : public QObject
{
public:
    explicit AmZiel(QWidget* fenster) : m_fenster(fenster)
    {
        fenster->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_fenster->windowHandle()->isExposed() && !m_fertig) {
            m_fertig = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_fenster;
    bool m_fertig = false;
};

} // namespace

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
