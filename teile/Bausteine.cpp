#include "teile/Bausteine.h"

#include <QFrame>
#include <QLabel>

QLabel* Beschriftung(const QString& name, const QString& text, QWidget* eltern, int links, int oben,
                     int hoehe)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setGeometry(links, oben, label->sizeHint().width(),
                       hoehe > 0 ? hoehe : label->fontMetrics().height());
    return label;
}

QLabel* Wertanzeige(const QString& name, QWidget* eltern, int links, int oben, int breite, int hoehe)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(links, oben, breite, hoehe > 0 ? hoehe : label->fontMetrics().height());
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
