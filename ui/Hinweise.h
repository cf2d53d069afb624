// The notes panel's source: follows the mouse pointer across the program's
// windows and tells the main window the hint text of the control under it.
//
// A control's hint text is its dynamic property "hinweis". The text of the
// control under the pointer is its own, or that of its nearest enclosing
// container within the same window that has one, or the empty text. Over
// another window of the program, outside every window, and while a menu is
// open, the text is empty. The main window hears of it only when it differs
// from the text it heard last.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;
class TRechnerForm;

class Hinweise : public QObject
{
public:
    // Watches the whole application from now on, for as long as `fenster`
    // lives (it becomes the parent).
    explicit Hinweise(TRechnerForm* fenster);

    // The hint text that belongs to `control`: its own or its nearest
    // container's within its window; empty for nullptr.
    static QString HinweisVon(const QWidget* control);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void zeigerBei(QWidget* empfaenger, QPoint global);
    static QWidget* unterDemZeiger(QWidget* empfaenger, QPoint global);
    bool menueOffen() const;
    void melden(const QString& text);

    TRechnerForm* m_fenster;
    QString m_letzter;
    QList<QPointer<QWidget>> m_offeneMenues;
};
