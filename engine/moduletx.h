// Number and text helpers shared by the windows and the report: reading
// German-formatted texts back as numbers, the German month names, the three
// number texts (number, fixed and currency format) and a few small helpers.
// No function here keeps state or asks the system locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Rounds to whole cents: integer part plus k * 0.01 with k = round-half-even
// of the fraction * 100, all in extended precision. A non-finite value or one
// of 2^31 or more in magnitude is returned unchanged.
double Runden2(double x);

// Reads a German- or English-formatted decimal number out of any text: digits
// are kept, the rightmost comma or full stop is the decimal point, every other
// character (thousands separators, signs, units) is dropped. Empty text gives
// 0; a value too large for a double gives +infinity.
double TextZuZahl(std::string_view text);

// Every digit of the text, left to right, as a signed 32-bit whole number
// that wraps modulo 2^32; all other characters are skipped.
int32_t TextZuGanzzahl(std::string_view text);

bool IstZiffer(char c);

// "Januar" .. "November" for 1..11, "Dezember" for 0 and 12, else "n.V." (UTF-8).
std::string MonatsName(uint8_t monat);

float WennZahl(bool Bedingung, float WennWahr, float WennFalsch);
std::string WennText(bool Bedingung, std::string_view WennWahr, std::string_view WennFalsch);

struct TRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

// Each coordinate rounded to the nearest integer, halves to even.
TRect SetzeRechteck(float Links, float Oben, float Rechts, float Unten);

// The number texts, each with exactly two decimals and at most ten
// significant digits, halves rounded away from zero on the exact value of
// the double (one rounding, at the coarser of the two places). Digits before
// the comma beyond the tenth significant one show as 0; a value that rounds
// to zero has no sign; a non-finite value gives "INF", "-INF" or "NAN".
//   FormatZahl(1234.56)     -> "1.234,56"
//   FormatFest(1234.56)     -> "1234,56"
//   FormatWaehrung(1234.56) -> "1.234,56 DM"
std::string FormatZahl(double wert);
std::string FormatFest(double wert);
std::string FormatWaehrung(double wert);
