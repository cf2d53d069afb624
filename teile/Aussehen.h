// The look the windows and the report share: the 16-colour palette entries
// they use, the window font and the range of years a user can choose.
#pragma once

#include <QColor>
#include <QFont>

namespace Farbe {
inline const QColor Navy{0, 0, 128};   // interest
inline const QColor Gruen{0, 128, 0};  // regular repayment
inline const QColor Maroon{128, 0, 0}; // no regular repayment, or suspended
inline const QColor Lime{0, 255, 0};   // special repayment
inline const QColor Silber{192, 192, 192};
inline const QColor Rot{255, 0, 0};
} // namespace Farbe

// The payout year and the year of a special repayment lie in this range.
inline constexpr int ErstesJahr = 1997;
inline constexpr int LetztesJahr = 2020;

// The windows' font: Liberation Sans, 11 pixels high, in the place of the
// design's 8-point sans serif of the same height.
QFont Fensterschrift();
