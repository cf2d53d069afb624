// Special repayments in the month rows: which rows a series of the panel's
// choices reaches, the cut to the end balance, replacement and removal.
#include "engine/Sondertilgungen.h"
#include "engine/moduletx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// 100.000 DM at 6 % with 1 % repayment, paid out in March 1997 for 5 years:
// months 0..59, March 1997 to February 2002.
std::unique_ptr<TBerechnung> PlanAbMaerz1997(double betrag = 100000)
{
    auto b = std::make_unique<TBerechnung>();
    MonateInitialisieren(*b);
    b->StartMonat = 2;
    b->StartJahr = 1997;
    b->Darlehensbetrag = betrag;
    b->Nominalzins = 6;
    b->Tilgungssatz = 1;
    b->Zinsbindung = 5;
    b->Perioden = 12;
    BerechnungAusfuehren(*b);
    return b;
}

// Month index of a calendar month in that schedule.
int Index1997(int monat, int jahr)
{
    return (jahr - 1997) * 12 + (monat - 1) - 2;
}

std::vector<int> MonateMitSondertilgung(const TBerechnung& b)
{
    std::vector<int> monate;
    for (int k = 0; k < MonateAnzahl; ++k)
        if (b.Monate[k].Sondertilgung)
            monate.push_back(k);
    return monate;
}

struct SerienFall
{
    const char* name;
    Serienwahl wahl;
    int gewaehlt; // the chosen month
    std::vector<int> erwartet;
    bool serie = true; // the choices give a series at all
};

// Failure messages name the row.
void PrintTo(const SerienFall& f, std::ostream* os)
{
    *os << f.name;
}

class SondertilgungsserieTest : public testing::TestWithParam<SerienFall>
{
};

TEST_P(SondertilgungsserieTest, TrifftDieseMonate)
{
    const SerienFall& f = GetParam();
    auto b = PlanAbMaerz1997();
    ASSERT_EQ(b->LetzterMonat, 59);
    const auto serie = SerieAusWahl(f.wahl, b->Monate[f.gewaehlt].Monat);
    ASSERT_EQ(serie.has_value(), f.serie);
    if (serie)
        SondertilgungsserieEinfuegen(*b, *serie, 1000.0);
    EXPECT_EQ(MonateMitSondertilgung(*b), f.erwartet);
    for (int k : f.erwartet)
        EXPECT_EQ(b->Monate[k].Sonderbetrag, 1000.0) << k;
}

const int Juli98 = Index1997(7, 1998);

INSTANTIATE_TEST_SUITE_P(
    Auswahl, SondertilgungsserieTest,
    testing::Values(SerienFall{"JedesJahrImJuni",
                               {.jedesJahr = true, .monat = 6},
                               0,
                               {Index1997(6, 1997), Index1997(6, 1998), Index1997(6, 1999),
                                Index1997(6, 2000), Index1997(6, 2001)}},
                    SerienFall{"JuniErstAbMaerz1999",
                               {.jedesJahr = true, .monat = 6, .erstAb = true, .abMonat = 3, .abJahr = 1999},
                               0,
                               {Index1997(6, 1999), Index1997(6, 2000), Index1997(6, 2001)}},
                    // Month and year are two separate lower bounds.
                    SerienFall{"FebruarErstAbMaerz1999TrifftNichts",
                               {.jedesJahr = true, .monat = 2, .erstAb = true, .abMonat = 3, .abJahr = 1999},
                               0,
                               {}},
                    SerienFall{"Insgesamt2AbJuli1998",
                               {.insgesamt = true, .jahre = 2},
                               Juli98,
                               {Index1997(7, 1997), Juli98, Index1997(7, 1999)}},
                    SerienFall{"Insgesamt2ErstAbJanuar1998",
                               {.erstAb = true, .abMonat = 1, .abJahr = 1998, .insgesamt = true, .jahre = 2},
                               Juli98,
                               {Juli98, Index1997(7, 1999)}},
                    // February 1997 lies before the payout.
                    SerienFall{"Insgesamt1ImFebruar1998",
                               {.insgesamt = true, .jahre = 1},
                               Index1997(2, 1998),
                               {Index1997(2, 1998)}},
                    SerienFall{"DezemberZaehltZuSeinemJahr",
                               {.insgesamt = true, .jahre = 1},
                               Index1997(12, 1997),
                               {Index1997(12, 1997), Index1997(12, 1998)}},
                    SerienFall{"JuniUndInsgesamt1DerGewaehlteMonatGilt",
                               {.jedesJahr = true, .monat = 6, .insgesamt = true, .jahre = 1},
                               Juli98,
                               {Index1997(7, 1997), Juli98}},
                    SerienFall{"AlleDrei",
                               {.jedesJahr = true,
                                .monat = 6,
                                .erstAb = true,
                                .abMonat = 1,
                                .abJahr = 1998,
                                .insgesamt = true,
                                .jahre = 2},
                               Juli98,
                               {Juli98, Index1997(7, 1999)}},
                    // No month is given: a series that matches no row.
                    SerienFall{"NurErstAb", {.erstAb = true, .abMonat = 3, .abJahr = 1999}, 0, {}},
                    SerienFall{"KeinerDerDrei", {}, 0, {}, false}),
    [](const testing::TestParamInfo<SerienFall>& i) { return std::string(i.param.name); });

TEST(Sondertilgungsserie, JedeZeileAufIhrenEndbestandGekappt)
{
    auto b = PlanAbMaerz1997(10000);
    const int juni[] = {Index1997(6, 1997), Index1997(6, 1998), Index1997(6, 1999)};
    SondertilgungsserieEinfuegen(*b, {.imMonat = 6}, 9990.0);
    for (int k : juni)
        EXPECT_EQ(b->Monate[k].Sonderbetrag, b->Monate[k].Endbestand) << k;
    EXPECT_LT(b->Monate[juni[0]].Sonderbetrag, 9990.0);
}

// An amount of 0 or less inserts nothing, once or as a series: an earlier
// special repayment of the month stays as it was.
struct BetragFall
{
    const char* name;
    double betrag;
};

void PrintTo(const BetragFall& f, std::ostream* os)
{
    *os << f.name;
}

class BetragBisNullTest : public testing::TestWithParam<BetragFall>
{
};

TEST_P(BetragBisNullTest, FuegtNichtsEin)
{
    const double betrag = GetParam().betrag;
    auto b = PlanAbMaerz1997();
    const int juni = Index1997(6, 1998);
    ASSERT_EQ(SondertilgungEinfuegen(*b, juni, 2000.0), 2000.0);

    EXPECT_EQ(SondertilgungEinfuegen(*b, juni, betrag), std::nullopt);
    EXPECT_EQ(SondertilgungEinfuegen(*b, juni + 1, betrag), std::nullopt);
    EXPECT_FALSE(SondertilgungsserieEinfuegen(*b, {.imMonat = 6}, betrag));
    EXPECT_EQ(MonateMitSondertilgung(*b), std::vector<int>{juni});
    EXPECT_EQ(b->Monate[juni].Sonderbetrag, 2000.0);
    // A positive amount is entered, as a series also where it matches no row.
    EXPECT_TRUE(SondertilgungsserieEinfuegen(*b, {}, 0.01));
}

INSTANTIATE_TEST_SUITE_P(Betraege, BetragBisNullTest,
                         testing::Values(BetragFall{"Null", 0.0}, BetragFall{"MinusNull", -0.0},
                                         BetragFall{"MinusEinCent", -0.01}, BetragFall{"Negativ", -5000.0}),
                         [](const testing::TestParamInfo<BetragFall>& i) {
                             return std::string(i.param.name);
                         });

TEST(Sondertilgung, EinzelnGekapptUndErsetzt)
{
    auto b = PlanAbMaerz1997();
    const int p = 20;
    const double ende = b->Monate[p].Endbestand;

    // Below the end balance the amount goes in as given ...
    EXPECT_EQ(SondertilgungEinfuegen(*b, p, ende - 1000.0), ende - 1000.0);
    BerechnungAusfuehren(*b);
    ASSERT_EQ(b->Monate[p].Endbestand, 1000.0);
    // ... a second one replaces it, cut at the balance before the first,
    // not at the 1000 DM the first one left.
    EXPECT_EQ(SondertilgungEinfuegen(*b, p, 2500.0), 2500.0);
    BerechnungAusfuehren(*b);
    EXPECT_EQ(SondertilgungEinfuegen(*b, p, ende + 1.0), ende);
    EXPECT_EQ(b->Monate[p].Sonderbetrag, ende);
    EXPECT_EQ(MonateMitSondertilgung(*b), std::vector<int>{p});
}

// Above the end balance by a cent or by far, once and in a series, the
// amount is cut to the balance; the balance itself goes in as it is.
TEST(Sondertilgung, UeberDemEndbestandGekappt)
{
    for (const double ueber : {0.01, 1.0, 1e7}) {
        auto b = PlanAbMaerz1997(10000);
        const int juni[] = {Index1997(6, 1997), Index1997(6, 1998)};
        const double ende = b->Monate[juni[0]].Endbestand;
        EXPECT_EQ(SondertilgungEinfuegen(*b, juni[0], Runden2(ende + ueber)), ende) << ueber;
        EXPECT_EQ(b->Monate[juni[0]].Sonderbetrag, ende) << ueber;

        auto serie = PlanAbMaerz1997(10000);
        const double betrag = Runden2(serie->Monate[juni[1]].Endbestand + ueber);
        ASSERT_TRUE(SondertilgungsserieEinfuegen(*serie, {.imMonat = 6}, betrag));
        for (int k : juni)
            EXPECT_EQ(serie->Monate[k].Sonderbetrag, std::min(betrag, serie->Monate[k].Endbestand)) << ueber;
        EXPECT_EQ(serie->Monate[juni[1]].Sonderbetrag, serie->Monate[juni[1]].Endbestand) << ueber;
    }
    auto b = PlanAbMaerz1997(10000);
    EXPECT_EQ(SondertilgungEinfuegen(*b, 5, b->Monate[5].Endbestand), b->Monate[5].Endbestand);
}

TEST(Sondertilgung, ErneutImMonatDerAbloesungBleibtDieAbloesung)
{
    auto b = PlanAbMaerz1997();
    const int p = 20;
    const double ende = b->Monate[p].Endbestand;
    // Everything in month 20 pays the loan off there ...
    EXPECT_EQ(SondertilgungEinfuegen(*b, p, 1e7), ende);
    BerechnungAusfuehren(*b);
    ASSERT_EQ(b->LetzterMonat, p);
    ASSERT_EQ(b->Monate[p].Endbestand, 0.0);
    // ... and entered again it still does, not cut to the 0 left.
    EXPECT_EQ(SondertilgungEinfuegen(*b, p, 1e7), ende);
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->LetzterMonat, p);
    EXPECT_EQ(b->Monate[p].Sonderbetrag, ende);
    EXPECT_EQ(b->Restschuld, 0.0);
    // A month without a special repayment is cut at its end balance.
    EXPECT_EQ(SondertilgungEinfuegen(*b, 5, 1e7), b->Monate[5].Endbestand);
}

TEST(Sondertilgung, EntfernenEinzelnUndAlleAuchHinterDemPlan)
{
    auto b = PlanAbMaerz1997();
    SondertilgungEinfuegen(*b, 12, 3000.0);
    SondertilgungEinfuegen(*b, 24, 4000.0);
    b->Monate[150].Sondertilgung = true;
    b->Monate[150].Sonderbetrag = 500.0;

    SondertilgungEntfernen(*b, 12);
    EXPECT_EQ(MonateMitSondertilgung(*b), (std::vector<int>{24, 150}));
    EXPECT_EQ(b->Monate[12].Sonderbetrag, 0.0);
    SondertilgungEntfernen(*b, 13); // none there
    EXPECT_EQ(MonateMitSondertilgung(*b), (std::vector<int>{24, 150}));

    AlleSondertilgungenEntfernen(*b);
    EXPECT_TRUE(MonateMitSondertilgung(*b).empty());
    EXPECT_EQ(b->Monate[150].Sonderbetrag, 0.0);
}

} // namespace
