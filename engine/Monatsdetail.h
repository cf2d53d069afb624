// The figures of one month as the month detail panel and the report show
// them: the month's own amounts, its whole repayment, the running totals up
// to its end, their sum and each total's share of it.
#pragma once

#include "engine/Restschuldmodul2.h"

#include <cstdint>
#include <optional>

struct Monatsdetail
{
    uint16_t monat; // calendar month 1..12
    uint16_t jahr;
    double anfangsbestand;
    double rate;
    double zins;
    double tilgung;
    double sonderbetrag;
    double tilgungGesamt; // regular and special repayment of the month, rounded to cents
    double endbestand;
    double zinsKumuliert;
    double tilgungKumuliert;
    double sonderKumuliert;
    // All payments to the bank up to the month's end, rounded to cents; the
    // shares are taken from it.
    double summe;
    // Percent of `summe`; none (shown empty) while nothing has been paid.
    std::optional<double> anteilZins;
    std::optional<double> anteilTilgung;
    std::optional<double> anteilSonder;
};

Monatsdetail MonatsdetailVon(const TMonatszeile& zeile);
