// Ends the event loop of a start-up timing once the given window has been
// exposed: shared by the program's timing and the bare-window baseline so
// both stop at the same point.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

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
