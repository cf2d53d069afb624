// The pieces the schedule report and the plan report build their bands
// from: the design's sans-serif font (replaced by its metric twin), a label,
// a horizontal rule, and the column the rules of a landscape A4 page and the
// boxes of the cells run across.
#pragma once

#include "report/Bandbericht.h"

#include <QString>

inline Berichtsschrift Arial(double punkt, bool fett = false, bool unterstrichen = false)
{
    return {QStringLiteral("Liberation Sans"), punkt, fett, unterstrichen};
}

inline Berichtselement Beschriftung(const QString& name, double x, double y, const QString& text,
                                    const Berichtsschrift& schrift = Arial(11),
                                    Qt::Alignment ausrichtung = Qt::AlignLeft, double breite = 0,
                                    double hoehe = 0)
{
    Berichtselement e;
    e.name = name;
    e.x = x;
    e.y = y;
    e.breite = breite;
    e.hoehe = hoehe;
    e.text = text;
    e.schrift = schrift;
    e.ausrichtung = ausrichtung;
    return e;
}

inline Berichtselement Waagerechte(const QString& name, double x, double y, double breite)
{
    Berichtselement e;
    e.name = name;
    e.art = Elementart::Waagerechte;
    e.x = x;
    e.y = y;
    e.breite = breite;
    return e;
}

// The rules and the boxes of the cells run across the page from here (mm).
inline constexpr double LinieX = 2.6;
inline constexpr double LinieBreite = 272.5;
