// The yearly state home-ownership subsidy: a basic amount for a new or an
// existing home, an amount per child, and two ecological bonuses of a new
// build; and the loan amount raised by the subsidy of the longest period.
#pragma once

#include <optional>

enum class Objektart
{
    Keine, // no kind chosen yet
    Neubau,
    Altbau,
};

struct Zulage
{
    double grundbetrag; // Fördergrundbetrag
    double kinder;      // Kinderzulage
    double oeko1;       // ökologische Heizung
    double oeko2;       // Wärmeschutz
    double summe;       // the yearly total
};

// The amounts for a home of kind `art` with `kinder` children; the two
// bonuses count for a new build only, the children only with a kind chosen.
Zulage ZulageFuer(Objektart art, int kinder, bool oekoHeizung, bool waermeschutz);

// The subsidy is paid for at most this many years.
inline constexpr int Foerderjahre = 8;

// The loan amount raised by the subsidy of `Foerderjahre` years (without an
// amount, the subsidy alone); none when the sum cannot be written as a
// number (an amount typed too long to be read).
std::optional<double> BetragMitZulage(double betrag, double foerderung);
