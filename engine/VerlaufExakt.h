// The direct form of the schedule run: every step evaluated in extended
// precision exactly as written, with a round trip through Runden2 at every
// cent value. VerlaufBerechnen and BerechnungAusfuehren give the same bits
// faster; this form is kept as their reference for the tests and the
// benchmark.
#pragma once

#include "engine/Restschuldmodul2.h"

#include <cstdint>

bool MonatBerechnenExakt(TBerechnung& b, uint16_t i);
void VerlaufBerechnenExakt(TBerechnung& b);
void BerechnungAusfuehrenExakt(TBerechnung& b);
