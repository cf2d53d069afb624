// Special repayments in the month rows: once into a chosen month, or as a
// yearly series, and their removal. A special repayment is the mark
// Sondertilgung of a row with its amount Sonderbetrag; the engine applies it
// in its next run. An amount is cut to what the row owes of the last
// calculation when its special repayment is due: its end balance
// (Endbestand), and for a single insertion also the special repayment the
// row already holds, which the new one replaces.
#pragma once

#include "engine/Restschuldmodul2.h"

#include <cstdint>
#include <optional>

// The rows a series goes into: those of calendar month `imMonat` (0 matches
// none) from month `abMonat` and year `abJahr` on (each a lower bound of its
// own field, 0 for none), and within the payout year and the `anzahlJahre`
// calendar years after it (0 for no limit).
struct Sondertilgungsserie
{
    uint16_t imMonat = 0;
    uint16_t abMonat = 0;
    uint16_t abJahr = 0;
    uint16_t anzahlJahre = 0;
};

// The choices of a recurring special repayment as the panel offers them.
struct Serienwahl
{
    bool jedesJahr = false; // "jedes Jahr im" with its month 1..12
    int monat = 0;
    bool erstAb = false; // "erst ab" with its month 1..12 and year
    int abMonat = 0;
    int abJahr = 0;
    bool insgesamt = false; // "insgesamt" with its number of calendar years
    int jahre = 0;
};

// The series of the choices, in the calendar month `monatDerWahl` of the
// chosen month when a number of years is given; none when nothing is ticked.
// Only "erst ab" gives a series that matches no row.
std::optional<Sondertilgungsserie> SerieAusWahl(const Serienwahl& wahl, uint16_t monatDerWahl);

// Puts `betrag` into month row `monat` in place of its special repayment,
// if any, and returns the amount stored: the amount, or the row's balance
// before its own special repayment (its end balance plus the amount it
// holds) when the amount is above it. An amount of 0 or less inserts
// nothing and leaves the row as it is: no amount is returned.
std::optional<double> SondertilgungEinfuegen(TBerechnung& b, int monat, double betrag);

// Puts `betrag` into every row of the schedule that the series matches, each
// cut to its own end balance; an earlier special repayment there is replaced.
// True when the series was entered, also when it matched no row; an amount
// of 0 or less inserts nothing and gives false.
bool SondertilgungsserieEinfuegen(TBerechnung& b, const Sondertilgungsserie& serie, double betrag);

// Removes the special repayment of month row `monat`, if any.
void SondertilgungEntfernen(TBerechnung& b, int monat);

// Removes every special repayment, also those beyond the schedule.
void AlleSondertilgungenEntfernen(TBerechnung& b);
