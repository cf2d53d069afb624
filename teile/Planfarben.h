// The colours of the financing plan's chart, shared by its window and its
// report: a band per part, told apart also in grey print, and the line of
// the monthly burden.
#pragma once

#include <QColor>

#include <array>

namespace Planfarbe {
inline const std::array<QColor, 5> Baender = {
    QColor(0, 128, 64),   QColor(70, 110, 190),  QColor(230, 160, 40),
    QColor(150, 90, 160), QColor(120, 120, 120),
};
inline const QColor Belastung{178, 0, 0};
} // namespace Planfarbe
