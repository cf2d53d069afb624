// The figures of one month in the detail panel: the month's own amounts, its
// whole repayment, the sum of the running totals and their shares.
#include "engine/Monatsdetail.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// A running total's share of the sum in percent, formed in extended
// precision.
double Anteil(double teil, double summe)
{
    return static_cast<double>(static_cast<long double>(teil) / summe * 100);
}

struct SummenFall
{
    const char* name;
    double zinsKumuliert, tilgungKumuliert, sonderKumuliert;
    double summe;
    std::optional<double> anteilZins, anteilTilgung, anteilSonder;
};

// Failure messages name the row.
void PrintTo(const SummenFall& f, std::ostream* os)
{
    *os << f.name;
}

class MonatssummeTest : public testing::TestWithParam<SummenFall>
{
};

TEST_P(MonatssummeTest, SummeUndAnteile)
{
    const SummenFall& f = GetParam();
    TMonatszeile zeile{};
    zeile.ZinsKumuliert = f.zinsKumuliert;
    zeile.TilgungKumuliert = f.tilgungKumuliert;
    zeile.SonderKumuliert = f.sonderKumuliert;
    const Monatsdetail d = MonatsdetailVon(zeile);
    EXPECT_EQ(d.summe, f.summe);
    EXPECT_EQ(d.anteilZins, f.anteilZins);
    EXPECT_EQ(d.anteilTilgung, f.anteilTilgung);
    EXPECT_EQ(d.anteilSonder, f.anteilSonder);
}

INSTANTIATE_TEST_SUITE_P(
    Monate, MonatssummeTest,
    testing::Values(
        SummenFall{"AnteileAusDerSumme", 5000, 3000, 2000, 10000, 50.0, 30.0, 20.0},
        // Nothing paid yet: the shares are shown empty.
        SummenFall{"OhneZahlungenKeineAnteile", 0, 0, 0, 0, std::nullopt, std::nullopt, std::nullopt},
        // "summiert" is the sum of the three lines above it, to the
        // cent, also where a single-precision number has no cents.
        SummenFall{"SummeDerDreiZeilenAufDenCent", 67487.70, 237800.20, 12199.80, 317487.70,
                   Anteil(67487.70, 317487.70), Anteil(237800.20, 317487.70), Anteil(12199.80, 317487.70)},
        SummenFall{"SummeUeber2Hoch24", 16777217, 0, 0, 16777217, 100.0, 0.0, 0.0}),
    [](const testing::TestParamInfo<SummenFall>& i) { return std::string(i.param.name); });

TEST(Monatsdetail, EigeneBetraegeUndGesamteTilgung)
{
    TMonatszeile zeile{};
    zeile.Monat = 5;
    zeile.Jahr = 1998;
    zeile.Anfangsbestand = 91234.5;
    zeile.Zins = 456.17;
    zeile.Tilgung = 83.33;
    zeile.Rate = 539.5;
    zeile.Sonderbetrag = 1000.01;
    zeile.Endbestand = 90151.16;
    const Monatsdetail d = MonatsdetailVon(zeile);
    EXPECT_EQ(d.monat, 5);
    EXPECT_EQ(d.jahr, 1998);
    EXPECT_EQ(d.anfangsbestand, 91234.5);
    EXPECT_EQ(d.zins, 456.17);
    EXPECT_EQ(d.tilgung, 83.33);
    EXPECT_EQ(d.rate, 539.5);
    EXPECT_EQ(d.sonderbetrag, 1000.01);
    EXPECT_EQ(d.endbestand, 90151.16);
    // Regular and special repayment, summed and rounded to cents.
    EXPECT_EQ(d.tilgungGesamt, 1083.34);
}

} // namespace
