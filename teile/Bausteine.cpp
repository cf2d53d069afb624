#include "teile/Bausteine.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

QLabel* Beschriftung(const QString& name, const QString& text, QWidget* eltern, int links, int oben,
                     int hoehe)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setGeometry(links, oben, label->sizeHint().width(),
                       hoehe > 0 ? hoehe : label->fontMetrics().height());
    return label;
}

Wertfeld::Wertfeld(QWidget* eltern) : QLabel(eltern)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Wertfeld::setText(const QString& text)
{
    QLabel::setText(text);
    anpassen();
}

void Wertfeld::clear()
{
    QLabel::clear();
    anpassen();
}

void Wertfeld::setEntwurf(int links, int oben, int breite, int hoehe)
{
    m_entwurfsBreite = breite;
    setGeometry(links, oben, breite, hoehe);
    anpassen();
}

void Wertfeld::paintEvent(QPaintEvent* event)
{
    anpassen();
    QLabel::paintEvent(event);
}

void Wertfeld::anpassen()
{
    // The right edge stays where it is: the designed one, unless the label
    // was moved since.
    const int breite = std::max(m_entwurfsBreite, sizeHint().width());
    if (breite == width())
        return;
    const int rechts = x() + width();
    setGeometry(rechts - breite, y(), breite, height());
}

Wertfeld* Wertanzeige(const QString& name, QWidget* eltern, int links, int oben, int breite, int hoehe)
{
    auto* label = new Wertfeld(eltern);
    label->setObjectName(name);
    label->setEntwurf(links, oben, breite, hoehe > 0 ? hoehe : label->fontMetrics().height());
    return label;
}

QFrame* Linie(const QString& name, QWidget* eltern, int links, int oben, int breite)
{
    auto* linie = new QFrame(eltern);
    linie->setObjectName(name);
    linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    linie->setGeometry(links, oben, breite, 2);
    return linie;
}
