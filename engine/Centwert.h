// The two steps of every figure the engine computes in extended precision:
// a double widened to Extended, and the cent value of an extended
// expression as the schedule run stores it (rounded to a double, then to
// whole cents by Runden2).
#pragma once

#include "engine/Extended.h"
#include "engine/moduletx.h"

inline Extended E(double v)
{
    return static_cast<Extended>(v);
}

inline double Cent(Extended e)
{
    return Runden2(static_cast<double>(e));
}
