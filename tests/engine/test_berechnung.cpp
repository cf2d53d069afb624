#include "engine/Restschuldmodul2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>

namespace {

// A record as the program has it after start-up, with the payout in
// November 1998 and twelve payments a year.
std::unique_ptr<TBerechnung> NeueBerechnung(double betrag, double zins, uint8_t zinsbindung)
{
    auto b = std::make_unique<TBerechnung>();
    MonateInitialisieren(*b);
    b->StartMonat = 10;
    b->StartJahr = 1998;
    b->Darlehensbetrag = betrag;
    b->Nominalzins = zins;
    b->Zinsbindung = zinsbindung;
    b->Perioden = 12;
    return b;
}

TEST(Berechnung, StartZustandDesGlobalenDatensatzes)
{
    for (const TMonatszeile& m : Berechnung.Monate) {
        EXPECT_TRUE(m.ZinsFlag);
        EXPECT_TRUE(m.TilgungFlag);
        EXPECT_FALSE(m.Aussetzung);
        EXPECT_FALSE(m.Sondertilgung);
        EXPECT_EQ(m.Sonderbetrag, 0.0);
        EXPECT_EQ(m.Endbestand, 0.0);
    }
    EXPECT_EQ(Berechnung.LetzterMonat, 0);
    EXPECT_EQ(Berechnung.Perioden, 0);
}

// --- Payment derivation -------------------------------------------------

struct HerleitungFall
{
    const char* name;
    double betrag, zins;
    double tilgungssatz, monatsrate, jahresrate;
    uint8_t zinsbindung, rueckzahlungsjahre;
    double erwTilgungssatz, erwJahresrate, erwMonatsrate, erwRestschuld;
};

// Failure messages name the row.
void PrintTo(const HerleitungFall& f, std::ostream* os)
{
    *os << f.name;
}

class HerleitungTest : public testing::TestWithParam<HerleitungFall>
{
};

TEST_P(HerleitungTest, LeitetZahlungenHer)
{
    const HerleitungFall& f = GetParam();
    auto b = NeueBerechnung(f.betrag, f.zins, f.zinsbindung);
    b->Tilgungssatz = f.tilgungssatz;
    b->Monatsrate = f.monatsrate;
    b->Jahresrate = f.jahresrate;
    b->Rueckzahlungsjahre = f.rueckzahlungsjahre;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Tilgungssatz, f.erwTilgungssatz);
    EXPECT_EQ(b->Jahresrate, f.erwJahresrate);
    EXPECT_EQ(b->Monatsrate, f.erwMonatsrate);
    EXPECT_EQ(b->Restschuld, f.erwRestschuld);
}

INSTANTIATE_TEST_SUITE_P(
    Angaben, HerleitungTest,
    testing::Values(
        HerleitungFall{"SatzGegeben", 100000, 7, 1, 0, 0, 10, 0, 1, 8000, 666.67, 85575.65},
        HerleitungFall{"KleinerSatzGegeben", 100000, 7, 0.3, 0, 0, 10, 0, 0.3, 7300, 608.33, 95673.44},
        HerleitungFall{"SatzVorMonatsrate", 100000, 7, 1, 1000, 0, 10, 0, 1, 8000, 666.67, 85575.65},
        HerleitungFall{"RueckzahlungsjahreGegeben", 100000, 6, 0, 0, 0, 10, 10, 7.32, 13320, 1110, 33.56},
        HerleitungFall{"MonatsrateGegeben", 10000, 6, 0, 1000, 0, 1, 0, 114, 12000, 1000, 0},
        HerleitungFall{"MonatsrateUnterZins", 100000, 7, 0, 500, 0, 10, 0, -1, 6000, 500, 114423.64},
        HerleitungFall{"JahresrateGegeben", 10000, 6, 0, 0, 3000, 1, 0, 24, 3000, 250, 7532.87},
        HerleitungFall{"NurZins", 10000, 6, 0, 0, 0, 1, 0, 0, 600, 50, 10000},
        HerleitungFall{"NurZinsGelesenerBetrag", 102263, 2.85, 0, 0, 0, 10, 0, 0, 2914.5, 242.88, 102261.8}),
    [](const testing::TestParamInfo<HerleitungFall>& i) { return std::string(i.param.name); });

TEST(Herleitung, TilgungssatzFuerLaufzeit)
{
    const float satz = TilgungssatzFuerLaufzeit(12, 6.0f, 10.0f);
    EXPECT_NEAR(satz, 7.3224697f, 1e-6f);
    EXPECT_EQ(Runden2(satz), 7.32);
    EXPECT_FLOAT_EQ(Potenz(2.0f, 10.0f), 1024.0f);
}

TEST(Herleitung, PeriodenNullWirdZwoelfUndZinsbindungNullRechnetNichts)
{
    auto b = NeueBerechnung(0, 0, 0);
    b->Perioden = 0;
    b->Monate[5].Aussetzung = true;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Perioden, 12);
    EXPECT_EQ(b->LetzterMonat, 71);
    // Calendar of the rows: November 1998 onwards.
    EXPECT_EQ(b->Monate[0].Monat, 11);
    EXPECT_EQ(b->Monate[0].Jahr, 1998);
    EXPECT_EQ(b->Monate[2].Monat, 1);
    EXPECT_EQ(b->Monate[2].Jahr, 1999);
    EXPECT_EQ(b->Monate[180].Monat, 11);
    EXPECT_EQ(b->Monate[180].Jahr, 2013);
    EXPECT_TRUE(b->Monate[5].Aussetzung);
    EXPECT_EQ(b->Monate[0].Zins, 0.0);
}

// A calculation that cannot run resets the rows and keeps the derived
// figures the caller wrote and the totals of the previous calculation.
struct AbbruchFall
{
    const char* name;
    double betrag, zins;
    uint8_t rueckzahlungsjahre, tilgungsfreieJahre;
};

// Failure messages name the row.
void PrintTo(const AbbruchFall& f, std::ostream* os)
{
    *os << f.name;
}

class AbbruchTest : public testing::TestWithParam<AbbruchFall>
{
};

TEST_P(AbbruchTest, RechnetNichtsUndBehaeltSummen)
{
    const AbbruchFall& f = GetParam();
    auto b = NeueBerechnung(100000, 7, 10);
    b->Tilgungssatz = 1;
    BerechnungAusfuehren(*b);
    ASSERT_EQ(b->Restschuld, 85575.65);

    b->Darlehensbetrag = f.betrag;
    b->Nominalzins = f.zins;
    b->Tilgungssatz = 0;
    b->Monatsrate = 123;
    b->Jahresrate = 456;
    b->Rueckzahlungsjahre = f.rueckzahlungsjahre;
    b->TilgungsfreieJahre = f.tilgungsfreieJahre;
    b->Zinsbindung = 5;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->LetzterMonat, 59);
    EXPECT_EQ(b->Tilgungssatz, 0.0);
    EXPECT_EQ(b->Monatsrate, 123.0);
    EXPECT_EQ(b->Jahresrate, 456.0);
    EXPECT_EQ(b->Restschuld, 85575.65);
    EXPECT_EQ(b->Zinssumme, 65576.05);
    EXPECT_EQ(b->Tilgungssumme, 14424.35);
    for (const TMonatszeile& m : b->Monate) {
        EXPECT_EQ(m.Anfangsbestand, 0.0);
        EXPECT_EQ(m.Endbestand, 0.0);
        EXPECT_EQ(m.ZinsKumuliert, 0.0);
    }
}

constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Faelle, AbbruchTest,
    testing::Values(AbbruchFall{"Betrag_0_50", 0.50, 7, 0, 0}, AbbruchFall{"Zins_0_5", 100000, 0.5, 0, 0},
                    AbbruchFall{"Betrag_negativ", -5000, 7, 0, 0},
                    AbbruchFall{"Betrag_unendlich", Inf, 7, 0, 0},
                    AbbruchFall{"Betrag_NaN", std::nan(""), 7, 0, 0},
                    AbbruchFall{"Betrag_2_hoch_31", 2147483648.0, 7, 0, 0},
                    AbbruchFall{"Zins_unendlich", 100000, Inf, 0, 0},
                    AbbruchFall{"Zins_2_hoch_31", 100000, 2147483648.0, 0, 0},
                    // Years of full repayment, but none after the repayment-free ones.
                    AbbruchFall{"RueckzahlungsjahreGleichTilgungsfreien", 100000, 6, 3, 3},
                    AbbruchFall{"RueckzahlungsjahreUnterTilgungsfreien", 100000, 6, 2, 5},
                    // Years of full repayment whose growth factor overflows the power function.
                    AbbruchFall{"Rueckzahlungsjahre_340_Prozent_30_Jahre", 100000, 340, 30, 0},
                    AbbruchFall{"Rueckzahlungsjahre_36_Prozent_255_Jahre", 100000, 36, 255, 0},
                    // A payment far below the interest: the balance grows
                    // beyond 2^31 DM within the term.
                    AbbruchFall{"Zins_1000_Prozent", 100000, 1000, 0, 0},
                    AbbruchFall{"Betrag_2_Milliarden_200_Prozent", 2e9, 200, 0, 0}),
    [](const testing::TestParamInfo<AbbruchFall>& i) { return std::string(i.param.name); });

// A payment figure that cannot be computed with stops the run as well,
// instead of deriving an infinite or out-of-range rate from it.
TEST(Herleitung, UnbrauchbareZahlungsangabeRechnetNichts)
{
    const double faelle[] = {Inf, std::nan(""), 2147483648.0, 1e300};
    for (double wert : faelle) {
        for (int feld = 0; feld < 3; ++feld) {
            auto b = NeueBerechnung(100000, 7, 10);
            b->Tilgungssatz = 1;
            BerechnungAusfuehren(*b);
            ASSERT_EQ(b->Restschuld, 85575.65);
            b->Tilgungssatz = feld == 0 ? wert : 0.0;
            b->Monatsrate = feld == 1 ? wert : 0.0;
            b->Jahresrate = feld == 2 ? wert : 0.0;
            BerechnungAusfuehren(*b);
            EXPECT_EQ(b->Restschuld, 85575.65) << "Feld " << feld << " Wert " << wert;
            EXPECT_EQ(b->Monate[0].Endbestand, 0.0) << "Feld " << feld << " Wert " << wert;
        }
    }
}

// A derived payment figure of 2^31 or more cannot be rounded to cents; the
// calculation stops as for an input out of range.
TEST(Herleitung, AbgeleiteteZahlAb2Hoch31RechnetNichts)
{
    auto b = NeueBerechnung(100000, 7, 10);
    b->Tilgungssatz = 1;
    BerechnungAusfuehren(*b);
    ASSERT_EQ(b->Restschuld, 85575.65);
    b->Darlehensbetrag = 1e9;
    b->Nominalzins = 20;
    b->Tilgungssatz = 300; // Jahresrate 3.2e9
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Tilgungssatz, 300.0);
    EXPECT_EQ(b->Jahresrate, 8000.0);
    EXPECT_EQ(b->Monatsrate, 666.67);
    EXPECT_EQ(b->Restschuld, 85575.65);
    EXPECT_EQ(b->Monate[0].Endbestand, 0.0);

    // Just below the limit it runs.
    b->Tilgungssatz = 194;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Jahresrate, 2140000000.0);
    EXPECT_EQ(b->Restschuld, 0.0);
}

// A calculation stopped after its run has begun leaves nothing of it
// behind: the repayment flags of its months stay as they were, and so does
// a special repayment that paid off the grown balance.
TEST(Herleitung, AbgebrochenerVerlaufLaesstMarkenUnveraendert)
{
    auto b = NeueBerechnung(100000, 1000, 10);
    b->Monatsrate = 100; // the balance grows by 83 % a month, past 2^31 DM in month 17
    b->Monate[1].TilgungFlag = false;
    b->Monate[25].Sondertilgung = true;
    b->Monate[25].Sonderbetrag = 1e12;
    BerechnungAusfuehren(*b);
    EXPECT_FALSE(b->Monate[1].TilgungFlag);
    EXPECT_TRUE(b->Monate[2].TilgungFlag);
    EXPECT_EQ(b->Monate[25].Sonderbetrag, 1e12);
    EXPECT_EQ(b->LetzterMonat, 119);
    EXPECT_EQ(b->Monatsrate, 100.0);
    EXPECT_EQ(b->Jahresrate, 0.0);
    EXPECT_EQ(b->Tilgungssatz, 0.0);
}

TEST(Herleitung, KleinsteBetraegeDieRechnen)
{
    auto b = NeueBerechnung(0.51, 7, 10);
    b->Tilgungssatz = 1;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Jahresrate, 0.04);
    EXPECT_EQ(b->Restschuld, 0.51);

    auto c = NeueBerechnung(100, 0.51, 10);
    c->Tilgungssatz = 1;
    BerechnungAusfuehren(*c);
    EXPECT_EQ(c->Jahresrate, 1.51);
}

TEST(Herleitung, ZuLangeLaufzeitBleibtInDerTabelle)
{
    auto b = NeueBerechnung(100000, 7, 20);
    b->Tilgungssatz = 1;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->LetzterMonat, 180);
    EXPECT_EQ(b->Restschuld, b->Monate[180].Endbestand);
}

// --- Monthly schedule run -----------------------------------------------

struct Zeile
{
    double anfang, zins, tilgung, rate, ende;
};

void PruefeZeile(const TMonatszeile& m, const Zeile& z)
{
    EXPECT_EQ(m.Anfangsbestand, z.anfang);
    EXPECT_EQ(m.Zins, z.zins);
    EXPECT_EQ(m.Tilgung, z.tilgung);
    EXPECT_EQ(m.Rate, z.rate);
    EXPECT_EQ(m.Endbestand, z.ende);
}

std::unique_ptr<TBerechnung> Darlehen100000()
{
    auto b = NeueBerechnung(100000, 7, 10);
    b->Monatsrate = 666.67;
    return b;
}

TEST(Verlauf, MonateOhneMarken)
{
    auto b = Darlehen100000();
    BerechnungAusfuehren(*b);
    PruefeZeile(b->Monate[0], {100000, 583.33, 83.34, 666.67, 99916.66});
    PruefeZeile(b->Monate[1], {99916.66, 582.85, 83.82, 666.67, 99832.84});
    EXPECT_EQ(b->LetzterMonat, 119);
    EXPECT_EQ(b->Restschuld, 85575.65);
    EXPECT_EQ(b->Zinssumme, 65576.05);
    EXPECT_EQ(b->Tilgungssumme, 14424.35);
    // Rows after the term stay reset.
    EXPECT_EQ(b->Monate[120].Endbestand, 0.0);
    EXPECT_EQ(b->Monate[120].Zins, 0.0);
}

TEST(Verlauf, Sondertilgung)
{
    auto b = Darlehen100000();
    b->Monate[12].Sondertilgung = true;
    b->Monate[12].Sonderbetrag = 5000;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Monate[12].Endbestand, 93877.87);
    EXPECT_EQ(b->Monate[12].SonderKumuliert, 5000.0);
    EXPECT_EQ(b->Monate[13].Zins, 547.62);
    EXPECT_EQ(b->Monate[119].SonderKumuliert, 5000.0);
    EXPECT_EQ(b->Restschuld, 76259.09);
    EXPECT_EQ(b->Tilgungssumme, 23740.91);
}

TEST(Verlauf, AussetzungBehaeltTilgungFlag)
{
    auto b = Darlehen100000();
    b->Monate[3].Aussetzung = true;
    b->Monate[3].TilgungFlag = false; // as left by an earlier calculation
    BerechnungAusfuehren(*b);
    PruefeZeile(b->Monate[3], {99748.53, 581.87, 0, 581.87, 99748.53});
    EXPECT_FALSE(b->Monate[3].TilgungFlag);
    EXPECT_EQ(b->Monate[4].Zins, 581.87);

    // A special repayment in a suspended month is applied.
    b->Monate[3].Sondertilgung = true;
    b->Monate[3].Sonderbetrag = 1000;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Monate[3].Endbestand, 98748.53);
}

TEST(Verlauf, TilgungImLetztenMonat)
{
    auto b = NeueBerechnung(10000, 6, 1);
    b->Monatsrate = 1000;
    b->Monate[10].Sondertilgung = true;
    b->Monate[10].Sonderbetrag = 100;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Monate[10].Monat, 9);
    EXPECT_EQ(b->Monate[10].Jahr, 1999);
    PruefeZeile(b->Monate[10], {283.38, 1.42, 283.38, 284.80, 0});
    EXPECT_EQ(b->LetzterMonat, 10);
    EXPECT_EQ(b->Restschuld, 0.0);
    EXPECT_EQ(b->Zinssumme, 284.80);
    EXPECT_EQ(b->Tilgungssumme, 10000.0);
    // The special repayment of the payoff month is neither applied nor lowered.
    EXPECT_EQ(b->Monate[10].SonderKumuliert, 0.0);
    EXPECT_EQ(b->Monate[10].Sonderbetrag, 100.0);
    PruefeZeile(b->Monate[11], {0, 0, 0, 0, 0});
}

TEST(Verlauf, ZuGrosseSondertilgungWirdDauerhaftGesenkt)
{
    auto b = NeueBerechnung(10000, 6, 10);
    b->Monatsrate = 133.33;
    b->Monate[5].Sondertilgung = true;
    b->Monate[5].Sonderbetrag = 20000;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Monate[5].Tilgung, 85.43);
    EXPECT_EQ(b->Monate[5].Sonderbetrag, 9493.72);
    EXPECT_EQ(b->Monate[5].Endbestand, 0.0);
    EXPECT_EQ(b->LetzterMonat, 5);
    EXPECT_EQ(b->Tilgungssumme, 10000.0);

    // A later calculation with a larger loan keeps the lowered amount.
    b->Darlehensbetrag = 50000;
    b->Monatsrate = 0;
    b->Tilgungssatz = 2;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Monate[5].Sonderbetrag, 9493.72);
    EXPECT_TRUE(b->Monate[5].Sondertilgung);
}

TEST(Verlauf, EinCentUnterschiedBeiNurZins)
{
    auto b = NeueBerechnung(102263, 2.85, 10);
    b->Monate[0].TilgungFlag = false;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Monatsrate, 242.88);
    PruefeZeile(b->Monate[0], {102263, 242.87, 0.01, 242.88, 102262.99});
    EXPECT_TRUE(b->Monate[0].TilgungFlag);
}

TEST(Verlauf, GrosserBetragWaechstUmEinenCentJeMonat)
{
    auto b = NeueBerechnung(781974, 3.45, 10);
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Monatsrate, 2248.17);
    PruefeZeile(b->Monate[0], {781974, 2248.18, -0.01, 2248.17, 781974.01});
    EXPECT_TRUE(b->Monate[0].TilgungFlag);
    EXPECT_EQ(b->Monate[119].Endbestand, 781975.20);
    EXPECT_EQ(b->Restschuld, 781975.20);
}

TEST(Verlauf, CentBetraegeUeber131072BleibenGetrennt)
{
    // 150 000.01 and 150 000.02 stay two amounts.
    auto b = NeueBerechnung(150000.01, 1, 1);
    b->Monatsrate = 125.0; // interest 125.00, repayment 0
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Monate[0].Endbestand, 150000.01);
    b->Darlehensbetrag = 150000.02;
    BerechnungAusfuehren(*b);
    EXPECT_EQ(b->Monate[0].Endbestand, 150000.02);
}

TEST(Verlauf, GlobaleFormenArbeitenAufBerechnung)
{
    const TBerechnung gesichert = Berechnung;
    Berechnung.StartMonat = 10;
    Berechnung.StartJahr = 1998;
    Berechnung.Darlehensbetrag = 100000;
    Berechnung.Nominalzins = 7;
    Berechnung.Tilgungssatz = 1;
    Berechnung.Zinsbindung = 10;
    Berechnung.Perioden = 12;
    BerechnungAusfuehren();
    EXPECT_EQ(Berechnung.Restschuld, 85575.65);
    Berechnung = gesichert;
}

} // namespace
