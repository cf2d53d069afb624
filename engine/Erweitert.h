// A binary floating-point number with the x87 extended format's 64-bit
// significand and 15-bit exponent range, for platforms whose long double
// is another type (on aarch64 it has a 113-bit significand).
//
// Every operation rounds once, to nearest with ties to even, exactly as
// the x87 unit with 64-bit precision control does: + - * / through GNU MPFR
// at 64 bits with the x87 exponent range and its subnormals; the
// conversions to double and float likewise. Conversions from double,
// float and whole numbers are exact and implicit, as for long double;
// there is none from long double, so that no 113-bit value slips into the
// engine's arithmetic unnoticed. Log2 and Exp are correctly rounded.
//
// NaN results carry no payload: every NaN converts to the default NaN of
// the x87 unit (negative, quiet).
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <type_traits>

class Erweitert
{
public:
    enum class Art : uint8_t
    {
        Null,
        Zahl,
        Unendlich,
        NaN,
    };

    constexpr Erweitert() = default;

    constexpr Erweitert(double x)
    {
        const uint64_t bits = std::bit_cast<uint64_t>(x);
        negativ_ = (bits >> 63) != 0;
        const int feld = static_cast<int>((bits >> 52) & 0x7ff);
        const uint64_t bruch = bits & ((uint64_t{1} << 52) - 1);
        if (feld == 0x7ff) {
            art_ = bruch == 0 ? Art::Unendlich : Art::NaN;
        } else if (feld == 0) {
            if (bruch != 0) {
                // Subnormal: value = bruch * 2^-1074.
                const int s = std::countl_zero(bruch);
                art_ = Art::Zahl;
                signifikand_ = bruch << s;
                exponent_ = -1010 - s;
            }
        } else {
            art_ = Art::Zahl;
            signifikand_ = (bruch | (uint64_t{1} << 52)) << 11;
            exponent_ = feld - 1022;
        }
    }

    constexpr Erweitert(float x) : Erweitert(static_cast<double>(x)) {}

    template <std::integral I> constexpr Erweitert(I n)
    {
        if (n == 0)
            return;
        using U = std::make_unsigned_t<I>;
        uint64_t betrag = static_cast<uint64_t>(static_cast<U>(n));
        if constexpr (std::is_signed_v<I>) {
            if (n < 0) {
                negativ_ = true;
                betrag = static_cast<uint64_t>(-static_cast<U>(n));
            }
        }
        const int s = std::countl_zero(betrag);
        art_ = Art::Zahl;
        signifikand_ = betrag << s;
        exponent_ = 64 - s;
    }

    Erweitert(long double) = delete;

    // The number signifikand / 2^64 * 2^exponent, signifikand with its top
    // bit set (the form of the fields below).
    static constexpr Erweitert AusTeilen(bool negativ, int32_t exponent, uint64_t signifikand)
    {
        Erweitert e;
        e.negativ_ = negativ;
        e.art_ = Art::Zahl;
        e.exponent_ = exponent;
        e.signifikand_ = signifikand;
        return e;
    }

    explicit operator double() const;
    explicit operator float() const;

    constexpr Erweitert operator-() const
    {
        Erweitert e = *this;
        e.negativ_ = !e.negativ_;
        return e;
    }

    friend Erweitert operator+(const Erweitert& a, const Erweitert& b);
    friend Erweitert operator-(const Erweitert& a, const Erweitert& b);
    friend Erweitert operator*(const Erweitert& a, const Erweitert& b);
    friend Erweitert operator/(const Erweitert& a, const Erweitert& b);
    friend bool operator==(const Erweitert& a, const Erweitert& b);
    friend bool operator<(const Erweitert& a, const Erweitert& b);
    friend bool operator<=(const Erweitert& a, const Erweitert& b) { return a < b || a == b; }
    friend bool operator>(const Erweitert& a, const Erweitert& b) { return b < a; }
    friend bool operator>=(const Erweitert& a, const Erweitert& b) { return b <= a; }

    Erweitert& operator+=(const Erweitert& b) { return *this = *this + b; }
    Erweitert& operator-=(const Erweitert& b) { return *this = *this - b; }
    Erweitert& operator*=(const Erweitert& b) { return *this = *this * b; }
    Erweitert& operator/=(const Erweitert& b) { return *this = *this / b; }

    constexpr Art art() const { return art_; }
    constexpr bool negativ() const { return negativ_; }
    constexpr int32_t exponent() const { return exponent_; }
    constexpr uint64_t signifikand() const { return signifikand_; }

private:
    uint64_t signifikand_ = 0;
    int32_t exponent_ = 0;
    Art art_ = Art::Null;
    bool negativ_ = false;
};

// Base-2 logarithm and exponential, each correctly rounded to 64 bits.
Erweitert Log2(const Erweitert& x);
Erweitert Exp(const Erweitert& x);

// The numbers of the 64-bit significand nearest to 0.01, to 1/12 and to ln 2.
inline constexpr Erweitert ErweitertHundertstel = Erweitert::AusTeilen(false, -6, 0xa3d70a3d70a3d70aULL);
inline constexpr Erweitert ErweitertZwoelftel = Erweitert::AusTeilen(false, -3, 0xaaaaaaaaaaaaaaabULL);
inline constexpr Erweitert ErweitertLn2 = Erweitert::AusTeilen(false, 0, 0xb17217f7d1cf79acULL);
