#include "engine/moduletx.h"

#include "engine/Extended.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

double Runden2(double x)
{
    // Outside the range of the 32-bit integer part (and for inf/NaN) there
    // is nothing to round; the value is handed back as it is.
    if (!std::isfinite(x) || std::fabs(x) >= 2147483648.0)
        return x;
    const int32_t n = static_cast<int32_t>(x);   // truncated toward zero
    const double f = x - static_cast<double>(n); // exact, sign of x
    // k: f * 100 (exact in extended) rounded to the nearest integer, ties
    // to even. Adding 1.5 * 2^63 leaves no fraction bits in the 64-bit
    // significand, so the addition itself rounds; the subtraction is exact.
    // k stays an extended whole number (|k| <= 100): converting it to an
    // integer would need a switch of the x87 rounding mode, which is slow.
    constexpr Extended runden = 0x1.8p63;
    const Extended k = (static_cast<Extended>(f) * 100.0 + runden) - runden;
    const Extended summe = static_cast<Extended>(n) + k * EinHundertstel;
    return static_cast<double>(summe);
}

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

double TextZuZahl(std::string_view text)
{
    // Walk from the right: digits are kept, the first separator met is the
    // decimal point, everything else is dropped.
    std::string r;
    r.reserve(text.size());
    bool punktGenommen = false;
    bool ziffernVorPunkt = false; // a non-zero digit left of the point
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const char c = *it;
        if (IstZiffer(c)) {
            r.push_back(c);
            if (punktGenommen && c != '0')
                ziffernVorPunkt = true;
        } else if ((c == ',' || c == '.') && !punktGenommen) {
            r.push_back('.');
            punktGenommen = true;
        }
    }
    if (!punktGenommen) {
        for (char c : r)
            if (c != '0')
                ziffernVorPunkt = true;
    }
    if (r.empty() || r == ".")
        return 0.0;
    // r was built backwards.
    std::string sauber(r.rbegin(), r.rend());
    double wert = 0.0;
    const auto [ende, fehler] =
        std::from_chars(sauber.data(), sauber.data() + sauber.size(), wert, std::chars_format::fixed);
    if (fehler == std::errc::result_out_of_range) {
        // Too large for a double: +infinity, so that every range check
        // behind rejects it. Too small: the nearest double is 0.
        return ziffernVorPunkt ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (fehler != std::errc{})
        return 0.0;
    (void)ende;
    return wert;
}

int32_t TextZuGanzzahl(std::string_view text)
{
    uint32_t v = 0; // unsigned, so that the wrap-around modulo 2^32 is defined
    for (char c : text)
        if (IstZiffer(c))
            v = v * 10u + static_cast<uint32_t>(c - '0');
    return static_cast<int32_t>(v);
}

std::string MonatsName(uint8_t monat)
{
    static constexpr std::array<const char*, 13> namen = {
        "Dezember", "Januar", "Februar",   "März",    "April",    "Mai",      "Juni",
        "Juli",     "August", "September", "Oktober", "November", "Dezember",
    };
    if (monat <= 12)
        return namen[monat];
    return "n.V.";
}

float WennZahl(bool Bedingung, float WennWahr, float WennFalsch)
{
    return Bedingung ? WennWahr : WennFalsch;
}

std::string WennText(bool Bedingung, std::string_view WennWahr, std::string_view WennFalsch)
{
    return std::string(Bedingung ? WennWahr : WennFalsch);
}

namespace {

// Nearest integer, halves to even. Pixel coordinates far outside the 32-bit
// range (or NaN) cannot be represented; they are clamped instead of being
// converted with undefined behaviour.
int32_t RundeKoordinate(float v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(static_cast<double>(v));
    if (r >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// Formats |wert| rounded to two decimals and to at most ten significant
// digits (one rounding, at the coarser of the two places), halves away from
// zero on the exact decimal value of the double. Integer digits beyond the
// tenth significant one are shown as 0 (12 345 678 901,23 gives
// "12.345.678.900,00"); the precision of the number texts ends there.
std::string FormatiereBetrag(double wert, bool tausender)
{
    if (std::isnan(wert))
        return "NAN";
    if (std::isinf(wert))
        return wert < 0 ? "-INF" : "INF";

    // The exact decimal expansion of |wert|: every double has at most 1074
    // fractional digits and at most 309 integer digits.
    static constexpr int nachkomma = 1074;
    std::array<char, 309 + 1 + nachkomma + 8> puffer{};
    const auto res = std::to_chars(puffer.data(), puffer.data() + puffer.size(), std::fabs(wert),
                                   std::chars_format::fixed, nachkomma);
    const std::string_view text(puffer.data(), static_cast<size_t>(res.ptr - puffer.data()));
    const size_t punkt = text.find('.');
    const std::string_view ganz = text.substr(0, punkt);

    // Digits: integer part, then the fractional ones.
    std::string ziffern(ganz);
    ziffern.append(text.substr(punkt + 1));
    const size_t ganzLaenge = ganz.size();

    size_t ersteZiffer = ziffern.find_first_not_of('0');
    size_t schnitt = ganzLaenge + 2; // keep two decimals
    if (ersteZiffer != std::string::npos && ersteZiffer + 10 < schnitt)
        schnitt = ersteZiffer + 10; // keep ten significant digits

    std::string behalten = ziffern.substr(0, schnitt);
    if (ziffern[schnitt] >= '5') {
        // Round up (away from zero); a carry may add a leading digit.
        size_t i = behalten.size();
        while (i > 0 && behalten[i - 1] == '9')
            behalten[--i] = '0';
        if (i == 0)
            behalten.insert(behalten.begin(), '1');
        else
            ++behalten[i - 1];
    }
    const size_t ganzStellen = ganzLaenge + (behalten.size() - schnitt); // after a carry
    behalten.resize(ganzStellen + 2, '0');

    std::string ganzTeil = behalten.substr(0, ganzStellen);
    const size_t nichtNull = ganzTeil.find_first_not_of('0');
    ganzTeil = nichtNull == std::string::npos ? "0" : ganzTeil.substr(nichtNull);
    const std::string bruch = behalten.substr(ganzStellen, 2);

    const bool istNull = ganzTeil == "0" && bruch == "00";
    std::string aus;
    if (wert < 0 && !istNull)
        aus.push_back('-');
    for (size_t i = 0; i < ganzTeil.size(); ++i) {
        if (tausender && i > 0 && (ganzTeil.size() - i) % 3 == 0)
            aus.push_back('.');
        aus.push_back(ganzTeil[i]);
    }
    aus.push_back(',');
    aus.append(bruch);
    return aus;
}

} // namespace

TRect SetzeRechteck(float Links, float Oben, float Rechts, float Unten)
{
    return TRect{RundeKoordinate(Links), RundeKoordinate(Oben), RundeKoordinate(Rechts),
                 RundeKoordinate(Unten)};
}

std::string FormatZahl(double wert)
{
    return FormatiereBetrag(wert, true);
}

std::string FormatFest(double wert)
{
    return FormatiereBetrag(wert, false);
}

std::string FormatWaehrung(double wert)
{
    return FormatiereBetrag(wert, true) + " DM";
}
