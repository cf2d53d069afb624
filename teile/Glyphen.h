// The two 16 x 16 pictures of the calculator buttons beside the loan amount
// and beside the special-repayment amount: a pocket calculator and the
// letters "EZ" of the subsidy calculator. Each icon carries a greyed picture
// for the disabled state.
#pragma once

#include <QIcon>

QIcon RechnerGlyph();
QIcon ZulageGlyph();
