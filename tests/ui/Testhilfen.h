// Helpers shared by the window tests: finding a control by its name, the
// bar colours, clearing the user marks of the month rows, and the Tab order
// as the user meets it.
#pragma once

#include "engine/Restschuldmodul2.h"
#include "teile/Bausteine.h"
#include "ui/BalkenStreifen.h"
#include "ui/Tarvilunit.h"

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

#include <cmath>
#include <memory>

// The control of a window by its designed name (its objectName). A test
// reaches controls only this way, as a user's tools would; a name that is
// missing or of another kind ends the test program at once, naming it.
template <class T> T* Steuer(const QObject* fenster, const char* name)
{
    T* w = fenster->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("%s has no control %s of the expected kind", qPrintable(fenster->objectName()), name);
    return w;
}

template <class T, class F> T* Steuer(const std::unique_ptr<F>& fenster, const char* name)
{
    return Steuer<T>(fenster.get(), name);
}

// The widget a click at `punkt` (in the coordinates of `ziel`, its centre
// when not given) reaches in its window, as a person's click would.
inline QWidget* WidgetAmPunkt(const QWidget* ziel, QPoint punkt = QPoint(-1, -1))
{
    if (punkt == QPoint(-1, -1))
        punkt = ziel->rect().center();
    return QApplication::widgetAt(ziel->mapToGlobal(punkt));
}

// A click where a person clicks: at `punkt` of `ziel` (its centre when not
// given), sent to whatever widget of the window lies there. It fails the
// running test, naming both, when that widget is neither `ziel` nor a part
// of it (the inner line edit of a spin field counts as the field).
inline void Klicke(QWidget* ziel, Qt::MouseButton taste = Qt::LeftButton, Qt::KeyboardModifiers mod = {},
                   QPoint punkt = QPoint(-1, -1))
{
    if (punkt == QPoint(-1, -1))
        punkt = ziel->rect().center();
    QWidget* dort = WidgetAmPunkt(ziel, punkt);
    if (dort != ziel && !(dort && ziel->isAncestorOf(dort))) {
        QTest::qFail(qPrintable(QStringLiteral("Ein Klick auf %1 trifft %2")
                                    .arg(ziel->objectName(),
                                         dort ? dort->objectName() + QStringLiteral(" (") +
                                                    QString::fromLatin1(dort->metaObject()->className()) +
                                                    QStringLiteral(")")
                                              : QStringLiteral("nichts"))),
                     __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(dort, taste, mod, dort->mapFromGlobal(ziel->mapToGlobal(punkt)));
}

// What a screen reader reads of a drop-down list's chosen item: its text
// through the text interface, and the items of its list that report the
// state "selected".
inline QString AuswahlAlsText(QWidget* liste)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(liste);
    QAccessibleTextInterface* text = zugang ? zugang->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(kein Text)");
}

inline QStringList AusgewaehlteEintraege(QWidget* liste)
{
    QStringList gewaehlt;
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(liste);
    for (int i = 0; zugang && i < zugang->childCount(); ++i) {
        QAccessibleInterface* ansicht = zugang->child(i);
        for (int j = 0; ansicht && j < ansicht->childCount(); ++j)
            if (QAccessibleInterface* eintrag = ansicht->child(j); eintrag && eintrag->state().selected)
                gewaehlt << eintrag->text(QAccessible::Name);
    }
    return gewaehlt;
}

// How a screen reader meets a value label and its captions inside
// `behaelter`: the captions right before the value among the container's
// accessible children, the value naming them as its labels and their texts
// as its description, and its text as its name. Empty when all holds,
// otherwise what does not.
inline QString BeschriftungGeprueft(QWidget* behaelter, const char* wert, const QStringList& beschriftungen)
{
    QAccessibleInterface* zugangBehaelter = QAccessible::queryAccessibleInterface(behaelter);
    QStringList reihe;
    for (int i = 0; i < zugangBehaelter->childCount(); ++i)
        if (QObject* kind = zugangBehaelter->child(i)->object())
            reihe << kind->objectName();
    const QString name = QString::fromLatin1(wert);
    auto* label = Steuer<QLabel>(behaelter, wert);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(label);
    if (zugang->text(QAccessible::Name) != label->text())
        return name + QStringLiteral(": Name \"") + zugang->text(QAccessible::Name) + QStringLiteral("\"");
    const qsizetype stelle = reihe.indexOf(name);
    if (stelle < beschriftungen.size() ||
        reihe.mid(stelle - beschriftungen.size(), beschriftungen.size()) != beschriftungen)
        return name + QStringLiteral(": Reihe ") + reihe.join(u' ');
    QStringList beschriftet;
    for (const auto& [andere, art] : zugang->relations(QAccessible::Label))
        if (andere->object() && andere->object()->objectName().startsWith(u"Label"))
            beschriftet << andere->object()->objectName();
    beschriftet.sort();
    QStringList erwartet = beschriftungen;
    erwartet.sort();
    if (beschriftet != erwartet)
        return name + QStringLiteral(": beschriftet von ") + beschriftet.join(u' ');
    QStringList texte;
    for (const QString& b : beschriftungen)
        texte << Steuer<QLabel>(behaelter, b.toLatin1().constData())->text();
    if (zugang->text(QAccessible::Description) != texte.join(u' '))
        return name + QStringLiteral(": Beschreibung \"") + zugang->text(QAccessible::Description) +
               QStringLiteral("\"");
    return {};
}

inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Gruen = qRgb(0, 128, 0);
inline constexpr QRgb Maroon = qRgb(128, 0, 0);
inline constexpr QRgb Lime = qRgb(0, 255, 0);

// Removes every special repayment and suspension from the month rows.
inline void MarkenLoeschen()
{
    for (TMonatszeile& zeile : Berechnung.Monate) {
        zeile.Sondertilgung = false;
        zeile.Sonderbetrag = 0.0;
        zeile.Aussetzung = false;
    }
}

// The next stop of the Tab key after w in the focus chain, disabled
// controls counted: controls that take no focus by Tab and the inner parts
// of composite fields are passed over.
inline QWidget* NaechsterTabHalt(QWidget* w)
{
    QWidget* n = w->nextInFocusChain();
    while (n != w && (!(n->focusPolicy() & Qt::TabFocus) || n->focusProxy()))
        n = n->nextInFocusChain();
    return n;
}

// The strip's colour in column x on a pixel row of the month's slot that
// only this month draws: the row below the slot's first one, which the month
// before still covers in the columns this month leaves empty (month 0 has no
// month before it). Holds while a step of the scale is at least two pixels.
inline QRgb StreifenPixel(const TRechnerForm* f, int x, int monat)
{
    const int letzter = Berechnung.LetzterMonat;
    const double s = double(f->balkenskala().bereich) / (letzter == 0 ? 1 : letzter);
    const int y = monat == 0 ? f->balkenskala().oben
                             : int(std::nearbyint(float(s * monat + f->balkenskala().offset))) + 1;
    return Steuer<BalkenStreifen>(f, "Paintbox1")->pixel(x, y);
}
