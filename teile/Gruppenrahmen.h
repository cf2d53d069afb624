// The look of the main window's group boxes: an etched frame whose top line
// runs through the middle of the caption, the caption 8 pixels in from the
// left on the group's own background. The controls inside are placed from
// the group's top-left corner, below that line; the style that the
// application uses otherwise puts the line under the caption, where it
// would run through the first row of controls.
#pragma once

#include <QProxyStyle>

class Gruppenrahmen : public QProxyStyle
{
public:
    // The one instance, shared by the group boxes that use it; it lives as
    // long as the application.
    static Gruppenrahmen* stil();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    Gruppenrahmen();
};
