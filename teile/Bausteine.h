// Builders for the fixed-place controls of the windows: every control of the
// designed layouts stands at a pixel position given by the design.
#pragma once

#include <QString>

class QFrame;
class QLabel;
class QWidget;

// A caption at (links, oben), as wide as its text and one line high (or
// `hoehe` pixels when given).
QLabel* Beschriftung(const QString& name, const QString& text, QWidget* eltern, int links, int oben,
                     int hoehe = 0);

// A value label of fixed width, right-aligned, empty at start; one line
// high unless `hoehe` is given.
QLabel* Wertanzeige(const QString& name, QWidget* eltern, int links, int oben, int breite, int hoehe = 0);

// A sunken horizontal line, two pixels high.
QFrame* Linie(const QString& name, QWidget* eltern, int links, int oben, int breite);
