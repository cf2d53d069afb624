// The one extended-precision type of the engine.
//
// Every figure is specified for 80-bit extended intermediates (64-bit
// significand, round to nearest, ties to even). On x86-64 that is g++'s
// `long double`; a platform without it needs a replacement type here and
// nowhere else.
#pragma once

#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit x87 type with a 64-bit significand");

// The extended number nearest to 0.01, the factor of every percent step.
inline constexpr Extended EinHundertstel = 0.01L;
