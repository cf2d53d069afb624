// The notes panel's source: follows the mouse pointer across the program's
// windows and tells whoever listens the hint text of the control under it.
//
// A control's hint text is its dynamic property "hinweis". The text of the
// control under the pointer is its own, or that of its nearest enclosing
// container within the same window that has one, or the empty text. Over
// another window of the program, outside every window, and while a menu is
// open, the text is empty. hinweisGeaendert is emitted only when the text
// differs from the one it told last.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

class Hinweise final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Hinweise)

public:
    // Watches the whole application from now on, for as long as `eltern`
    // lives.
    explicit Hinweise(QObject* eltern);
    ~Hinweise() override;

    // The hint text that belongs to `control`: its own or its nearest
    // container's within its window; empty for nullptr.
    static QString HinweisVon(const QWidget* control);

signals:
    void hinweisGeaendert(const QString& text);

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void zeigerBei(QWidget* empfaenger, QPoint global);
    static QWidget* unterDemZeiger(QWidget* empfaenger, QPoint global);
    bool menueOffen() const;
    void melden(const QString& text);

    QString m_letzter;
    QList<QPointer<QWidget>> m_offeneMenues;
};
