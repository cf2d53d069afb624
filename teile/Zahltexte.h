// The Qt face of the engine's number and text helpers: the same functions
// on QString, so that every window and the report read and write numbers
// the one way the engine does.
#pragma once

#include <QString>

#include <cstdint>

// TextZuZahl and TextZuGanzzahl of a QString.
double Zahl(const QString& text);
int32_t Ganzzahl(const QString& text);

// A UTF-8 text of the engine as a QString.
QString Text(const std::string& utf8);

// The number format followed by `suffix` ("1.234,56" + " %").
QString Zahltext(double wert, const QString& suffix);

// The currency format ("1.234,56 DM").
QString Waehrung(double wert);

// The month name, one blank and the four-digit year ("November 1998").
QString Monatstext(uint16_t monat, uint16_t jahr);

// The given text when Zahl reads a number above 0 from it, else empty.
QString TextWennPositiv(const QString& text);
