// The one extended-precision type of the engine.
//
// Every figure is specified for 80-bit extended intermediates (64-bit
// significand, round to nearest, ties to even). Where long double is that
// type (x86-64) it is used as it is; elsewhere (aarch64, whose long double
// has a 113-bit significand) Erweitert takes its place, which rounds every
// operation to the same 64-bit significand, so that both compute the same
// bits.
//
// Engine code writes its constants as double literals (exact in either
// type) or takes them from here, and uses Log2, Exp and LnZwei below for
// the one transcendental step.
#pragma once

#include "engine/Erweitert.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

inline constexpr bool LongDoubleIstX87 = std::numeric_limits<long double>::digits == 64;

using Extended = std::conditional_t<LongDoubleIstX87, long double, Erweitert>;

inline long double Log2(long double x)
{
    return std::log2(x);
}

inline long double Exp(long double x)
{
    return std::exp(x);
}

// ln 2 rounded to the type.
inline constexpr long double LnZwei(long double)
{
    return std::numbers::ln2_v<long double>;
}

inline constexpr Erweitert LnZwei(const Erweitert&)
{
    return ErweitertLn2;
}

// The number of the type nearest to 0.01.
template <class T> inline constexpr T HundertstelIn = T{};
template <> inline constexpr long double HundertstelIn<long double> = 0.01L;
template <> inline constexpr Erweitert HundertstelIn<Erweitert> = ErweitertHundertstel;

// The extended number nearest to 0.01, the factor of every percent step.
inline constexpr Extended EinHundertstel = HundertstelIn<Extended>;

// The number of the type nearest to 1/12.
template <class T> inline constexpr T ZwoelftelIn = T{};
template <> inline constexpr long double ZwoelftelIn<long double> = 1.0L / 12.0L;
template <> inline constexpr Erweitert ZwoelftelIn<Erweitert> = ErweitertZwoelftel;

// The extended number nearest to 1/12: the monthly interest the payment
// fields are checked against is the yearly one times this, not the yearly
// one divided by 12.
inline constexpr Extended EinZwoelftel = ZwoelftelIn<Extended>;

// Basis^Exponent as the engine's one transcendental step: the natural
// logarithm of Basis (as log2(Basis) * ln 2) times Exponent, through the
// exponential function, every step in T; the result rounded to a float.
template <class T> float PotenzIn(float Basis, float Exponent)
{
    const T ln = Log2(static_cast<T>(Basis)) * LnZwei(T{});
    return static_cast<float>(Exp(ln * static_cast<T>(Exponent)));
}
