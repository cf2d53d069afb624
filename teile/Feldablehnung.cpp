#include "teile/Feldablehnung.h"

#include "teile/FokusSperre.h"
#include "teile/Meldung.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

bool ablehnungLaeuft = false;

// The page that hides the field: the nearest widget between the field and
// its window that a QStackedWidget (a QTabWidget's pages included) holds
// and has hidden.
QWidget* VerdeckteSeite(QWidget* feld)
{
    for (QWidget* w = feld; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && qobject_cast<QStackedWidget*>(w->parentWidget()))
            return w;
    return nullptr;
}

// The tab widget whose page stack holds `seite`, if any.
QTabWidget* ReiterVon(QWidget* seite)
{
    QWidget* stapel = seite->parentWidget();
    return stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
}

// Selected, as a field entered by keyboard is: typing replaces the
// rejected value.
void Markieren(QWidget* feld)
{
    if (auto* zeile = qobject_cast<QLineEdit*>(feld))
        zeile->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(feld))
        spin->selectAll();
}

// A stack hides its current page before it names the new one current: a
// page that is hidden while still current is being switched away.
bool WirdWeggeschaltet(const QWidget* seite)
{
    const auto* stapel = qobject_cast<const QStackedWidget*>(seite->parentWidget());
    return stapel && stapel->currentWidget() == seite;
}

void SeiteZeigen(QWidget* seite)
{
    if (QTabWidget* reiter = ReiterVon(seite))
        reiter->setCurrentWidget(seite);
    else if (auto* stapel = qobject_cast<QStackedWidget*>(seite->parentWidget()))
        stapel->setCurrentWidget(seite);
}

// Steps 1 to 4, with the guard installed: the page first, so that the
// message stands beside the field.
void Antworten(QWidget* feld, const QString& meldung, Qt::FocusReason grund, const QString& textDanach,
               FokusSperre* sperre)
{
    // Nested pages come back from the inside out.
    QWidget* gezeigt = nullptr;
    for (QWidget* seite = VerdeckteSeite(feld); seite && seite != gezeigt; seite = VerdeckteSeite(feld)) {
        SeiteZeigen(seite);
        gezeigt = seite;
    }
    ZeigeMeldung(feld, meldung);
    auto* zeile = qobject_cast<QLineEdit*>(feld);
    if (zeile && !textDanach.isEmpty())
        zeile->setText(textDanach);
    feld->setFocus(Qt::OtherFocusReason);
    Markieren(feld);
    QWidget* fenster = feld->window();
    if (!fenster->isActiveWindow())
        fenster->activateWindow();

    ablehnungLaeuft = false;
    if (grund == Qt::MouseFocusReason)
        sperre->klickVerwerfen();
    else
        delete sperre;
}

} // namespace

void FeldAblehnen(QWidget* feld, const QString& meldung, Qt::FocusReason grund, const QString& textDanach)
{
    if (!feld || !feld->window()->isVisible())
        return;
    ablehnungLaeuft = true;
    auto* sperre = new FokusSperre(feld->window(), feld);

    QWidget* seite = VerdeckteSeite(feld);
    if (!seite || !WirdWeggeschaltet(seite)) {
        Antworten(feld, meldung, grund, textDanach, sperre);
        return;
    }

    // Leaving the field is switching its page away: the focus already went
    // to a control of the new page, while the switch is not through. The
    // page comes back once it is, when its stack (or tab widget) reports
    // the change; should none come, when control is back in the event loop.
    // The press that switched the page has done its work: nothing is dropped.
    const QPointer<QWidget> ziel(feld);
    auto erledigt = std::make_shared<bool>(false);
    const auto weiter = [ziel, meldung, textDanach, sperre, erledigt] {
        if (*erledigt)
            return;
        *erledigt = true;
        if (!ziel) {
            ablehnungLaeuft = false;
            delete sperre;
            return;
        }
        // Antworten ends the guard, to which this call is bound: what it
        // needs after that is copied first (the capture goes with the guard).
        const QPointer<QWidget> feldDanach = ziel; // NOLINT(performance-unnecessary-copy-initialization)
        Antworten(ziel, meldung, Qt::OtherFocusReason, textDanach, sperre);
        // The switch that started it may still hand the focus on once the
        // box has gone and before the window is active again (a tab widget
        // gives it to its tab bar when nothing has it): the field takes it
        // back when that is through.
        if (!feldDanach)
            return;
        QTimer::singleShot(0, feldDanach, [ziel = feldDanach] {
            if (!ziel || ablehnungLaeuft || ziel->window()->focusWidget() == ziel)
                return;
            ablehnungLaeuft = true;
            ziel->setFocus(Qt::OtherFocusReason);
            Markieren(ziel);
            ablehnungLaeuft = false;
        });
    };
    if (QTabWidget* reiter = ReiterVon(seite))
        QObject::connect(reiter, &QTabWidget::currentChanged, sperre, weiter, Qt::SingleShotConnection);
    else if (auto* stapel = qobject_cast<QStackedWidget*>(seite->parentWidget()))
        QObject::connect(stapel, &QStackedWidget::currentChanged, sperre, weiter, Qt::SingleShotConnection);
    QTimer::singleShot(0, sperre, weiter);
}

bool FeldAblehnungLaeuft()
{
    return ablehnungLaeuft;
}
