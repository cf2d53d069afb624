// Fuzz target for the text parsers, the cent rounding and the three number
// formats. Any text is read without a fault; a finite value read from it
// shows in each format and reads back to the same cents; Runden2 of any
// double below 2^31 gives the double nearest to its cents.

#include "engine/moduletx.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fehler(const char* bedingung, int zeile, double wert)
{
    std::fprintf(stderr, "fuzz_texte.cpp:%d: %s does not hold for %.17g (%a)\n", zeile, bedingung, wert,
                 wert);
    std::abort();
}

#define PRUEFE(bedingung, wert)                                                                              \
    do {                                                                                                     \
        if (!(bedingung))                                                                                    \
            Fehler(#bedingung, __LINE__, wert);                                                              \
    } while (false)

bool GleicheBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// The value the number texts show for |wert| < 10^8 (ten digits, two of
// them decimals): its cents, halves away from zero on the exact value, and
// the double nearest to them. wert * 100 is exact in extended precision.
double GezeigterBetrag(double wert)
{
    const long double cents = std::round(static_cast<long double>(wert) * 100.0L);
    return static_cast<double>(cents) / 100.0;
}

void PruefeFormate(double wert)
{
    const std::string zahl = FormatZahl(wert);
    const std::string fest = FormatFest(wert);
    const std::string waehrung = FormatWaehrung(wert);
    PRUEFE(waehrung == zahl + " DM", wert);
    if (!std::isfinite(wert)) {
        PRUEFE(zahl == (std::isnan(wert) ? "NAN" : wert < 0 ? "-INF" : "INF"), wert);
        PRUEFE(fest == zahl, wert);
        return;
    }
    // Exactly two decimals after the one comma.
    PRUEFE(fest.size() >= 4 && fest[fest.size() - 3] == ',', wert);
    PRUEFE(zahl.find(',') == zahl.size() - 3, wert);
    // The parser drops the sign; the three texts read back alike.
    const double zurueck = TextZuZahl(fest);
    PRUEFE(GleicheBits(TextZuZahl(zahl), zurueck), wert);
    PRUEFE(GleicheBits(TextZuZahl(waehrung), zurueck), wert);
    if (std::isinf(zurueck)) {
        // Ten digits of the largest doubles round up past the largest one.
        PRUEFE(std::fabs(wert) >= 1.7976931345e308, wert);
        return;
    }
    if (std::fabs(wert) < 1e8) {
        PRUEFE(GleicheBits(zurueck, std::fabs(GezeigterBetrag(wert))), wert);
        PRUEFE(Runden2(zurueck) == zurueck, wert);
    } else {
        // Ten significant digits: within half a unit of the tenth digit (and
        // the rounding of the double read back).
        PRUEFE(std::fabs(zurueck - std::fabs(wert)) <= std::fabs(wert) * 5.000001e-10, wert);
    }
    // What was read back shows the same.
    PRUEFE(FormatFest(wert < 0 && zurueck != 0 ? -zurueck : zurueck) == fest, wert);
}

void PruefeRunden2(double x)
{
    const double r = Runden2(x);
    if (!std::isfinite(x) || std::fabs(x) >= 2147483648.0) {
        PRUEFE(GleicheBits(r, x) || (std::isnan(x) && std::isnan(r)), x);
        return;
    }
    // The cents: 100 * x (exact in extended) rounded half to even.
    const long double cents = std::nearbyint(static_cast<long double>(x) * 100.0L);
    PRUEFE(r == static_cast<double>(cents) / 100.0, x);
    PRUEFE(!std::signbit(r) || r != 0, x); // a zero is +0
    PRUEFE(Runden2(r) == r, x);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double wert = TextZuZahl(text);
    PRUEFE(!std::isnan(wert) && wert >= 0, wert);
    (void)TextZuGanzzahl(text);
    PruefeFormate(wert);
    PruefeFormate(-wert);
    PruefeRunden2(wert);
    PruefeRunden2(-wert);

    // The first bytes as a double of any bit pattern, as a float for the
    // rectangle builder and as a month number.
    if (size >= sizeof(double)) {
        double roh;
        std::memcpy(&roh, data, sizeof roh);
        PruefeFormate(roh);
        PruefeRunden2(roh);
        float f;
        std::memcpy(&f, data, sizeof f);
        const TRect r = SetzeRechteck(f, -f, f * 0.5f, f + 0.5f);
        (void)r;
    }
    if (size >= 1) {
        const std::string name = MonatsName(data[0]);
        PRUEFE(!name.empty(), static_cast<double>(data[0]));
    }
    return 0;
}
