// Start-up timing of the program, for hyperfine: the start sequence of the
// program up to the main window being on screen, then the end. Compare with
// bench_ui_leer, which shows a bare main window the same way.
#include "Programmstart.h"
#include "Tarvilunit.h"
#include "ehfunit.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <memory>

namespace {

// Ends the event loop once the window has been exposed and its first
// picture painted (the quit is queued behind the expose).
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
    const Programmfenster fenster = ProgrammStarten(app);
    const std::unique_ptr<TRechnerForm> rechner(fenster.RechnerForm);
    const std::unique_ptr<TZulageForm> zulage(fenster.ZulageForm);
    rechner->winId();
    AmZiel ziel(rechner.get());
    rechner->show();
    return QApplication::exec();
}
