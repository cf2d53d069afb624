#include "engine/moduletx.h"

#include "Testnamen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr double Unendlich = std::numeric_limits<double>::infinity();

struct RundenFall
{
    double eingabe;
    double erwartet;
};

void PrintTo(const RundenFall& f, std::ostream* os)
{
    *os << f.eingabe;
}

class Runden2Test : public testing::TestWithParam<RundenFall>
{
};

TEST_P(Runden2Test, RundetAufCent)
{
    EXPECT_EQ(Runden2(GetParam().eingabe), GetParam().erwartet) << GetParam().eingabe;
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Runden2Test,
                         testing::Values(
                             // The only ties: halves of a cent go to the even cent.
                             RundenFall{0.125, 0.12}, RundenFall{0.375, 0.38}, RundenFall{0.625, 0.62},
                             RundenFall{0.875, 0.88},
                             // The double lies just below / above the written decimal.
                             RundenFall{2.675, 2.67}, RundenFall{0.015, 0.01}, RundenFall{0.005, 0.01},
                             RundenFall{-1.255, -1.25}, RundenFall{2.996, 3.0}, RundenFall{-0.875, -0.88},
                             // A whole cent amount is held as the double nearest to it.
                             RundenFall{99916.66, 99916.66}, RundenFall{150000.01, 150000.01},
                             RundenFall{9999999.994, 9999999.99}, RundenFall{2147483647.999, 2147483648.0},
                             // Outside the 32-bit integer part the value is returned unchanged.
                             RundenFall{2147483648.123, 2147483648.123}, RundenFall{-3e9 - 0.5, -3e9 - 0.5},
                             RundenFall{Unendlich, Unendlich}, RundenFall{-Unendlich, -Unendlich}),
                         [](const testing::TestParamInfo<RundenFall>& i) {
                             return Testname(i.param.eingabe);
                         });

TEST(Runden2, NaNBleibtNaN)
{
    EXPECT_TRUE(std::isnan(Runden2(std::nan(""))));
}

struct TextFall
{
    const char* name;
    const char* text;
    double zahl;
    int32_t ganz;
};

// Failure messages name the row.
void PrintTo(const TextFall& f, std::ostream* os)
{
    *os << f.name;
}

class TextZuZahlTest : public testing::TestWithParam<TextFall>
{
};

TEST_P(TextZuZahlTest, LiestZahlUndGanzzahl)
{
    const TextFall& f = GetParam();
    EXPECT_EQ(TextZuZahl(f.text), f.zahl) << f.text;
    EXPECT_EQ(TextZuGanzzahl(f.text), f.ganz) << f.text;
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, TextZuZahlTest,
    testing::Values(TextFall{"TausenderpunktDezimalkomma", "1.234,56", 1234.56, 123456},
                    TextFall{"TausenderkommaDezimalpunkt", "1,234.56", 1234.56, 123456},
                    // The only separator is the decimal point for TextZuZahl.
                    TextFall{"EinzigerPunktIstDezimal", "1.234", 1.234, 1234},
                    TextFall{"HunderttausendMitPunktIstHundert", "100.000", 100.0, 100000},
                    TextFall{"Prozent", "12,5 %", 12.5, 125}, TextFall{"Jahre", "12 Jahr(e)", 12.0, 12},
                    TextFall{"VorzeichenFaellt", "-7,5", 7.5, 75},
                    TextFall{"SechsKommaEins", "6,1 %", 6.1, 61},
                    TextFall{"GroessterBetrag", "9.999.999,99 DM", 9999999.99, 999999999},
                    TextFall{"BetragMitCent", "250.000,01 DM", 250000.01, 25000001},
                    TextFall{"ExponentIstKeiner", "1e5", 15.0, 15}, TextFall{"NurKomma", ",", 0.0, 0},
                    TextFall{"KommaAmEnde", "5,", 5.0, 5}, TextFall{"KommaVorne", ",5", 0.5, 5},
                    TextFall{"Leer", "", 0.0, 0}, TextFall{"OhneZiffern", "DM", 0.0, 0},
                    // Ties of the decimal conversion go to the even double.
                    TextFall{"GleichstandZurGeradenDouble", "9007199254740993", 9007199254740992.0, 1},
                    TextFall{"GanzzahlUeberlaeuftIn32Bit", "4294967297", 4294967297.0, 1},
                    TextFall{"WinzigeZahl", "0,0000000000000000000000000000000000000001", 1e-40, 1}),
    [](const testing::TestParamInfo<TextFall>& i) { return std::string(i.param.name); });

TEST(TextZuZahl, ZuGrossWirdUnendlichZuKleinNull)
{
    const std::string gross = "1" + std::string(400, '0') + ",00 DM";
    EXPECT_EQ(TextZuZahl(gross), Unendlich);
    const std::string klein = "0," + std::string(400, '0') + "1";
    EXPECT_EQ(TextZuZahl(klein), 0.0);
    // A long text of zeros before the digits is still read exactly.
    EXPECT_EQ(TextZuZahl(std::string(500, '0') + "42,5"), 42.5);
}

TEST(Hilfen, IstZifferMonatsNameWenn)
{
    EXPECT_TRUE(IstZiffer('0'));
    EXPECT_TRUE(IstZiffer('9'));
    EXPECT_FALSE(IstZiffer('a'));
    EXPECT_FALSE(IstZiffer('/'));
    EXPECT_FALSE(IstZiffer(':'));

    const char* namen[] = {"Dezember", "Januar", "Februar",   "März",    "April",    "Mai",     "Juni",
                           "Juli",     "August", "September", "Oktober", "November", "Dezember"};
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(MonatsName(static_cast<uint8_t>(m)), namen[m]) << m;
    EXPECT_EQ(MonatsName(13), "n.V.");
    EXPECT_EQ(MonatsName(255), "n.V.");

    EXPECT_EQ(WennZahl(false, 0.0f, 7.0f), 7.0f);
    EXPECT_EQ(WennZahl(true, 0.0f, 7.0f), 0.0f);
    EXPECT_EQ(WennText(true, "ja", "nein"), "ja");
    EXPECT_EQ(WennText(false, "ja", "nein"), "nein");
}

TEST(Hilfen, SetzeRechteckRundetHalbeZurGeradenZahl)
{
    const TRect r = SetzeRechteck(0.5f, 1.5f, 2.5f, -0.5f);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 2);
    EXPECT_EQ(r.Right, 2);
    EXPECT_EQ(r.Bottom, 0);
    const TRect s = SetzeRechteck(-1.5f, 3.49f, 1e20f, std::nanf(""));
    EXPECT_EQ(s.Left, -2);
    EXPECT_EQ(s.Top, 3);
    EXPECT_EQ(s.Right, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(s.Bottom, 0);
}

struct FormatFall
{
    double wert;
    const char* zahl;
    const char* fest;
};

void PrintTo(const FormatFall& f, std::ostream* os)
{
    *os << f.wert;
}

class FormatTest : public testing::TestWithParam<FormatFall>
{
};

TEST_P(FormatTest, ZweiNachkommastellenHoechstensZehnStellen)
{
    const FormatFall& f = GetParam();
    EXPECT_EQ(FormatZahl(f.wert), f.zahl);
    EXPECT_EQ(FormatFest(f.wert), f.fest);
    EXPECT_EQ(FormatWaehrung(f.wert), std::string(f.zahl) + " DM");
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, FormatTest,
    testing::Values(FormatFall{1234.56, "1.234,56", "1234,56"}, FormatFall{0.0, "0,00", "0,00"},
                    FormatFall{12.5, "12,50", "12,50"}, FormatFall{100000.0, "100.000,00", "100000,00"},
                    FormatFall{9999999.99, "9.999.999,99", "9999999,99"},
                    FormatFall{-85575.65, "-85.575,65", "-85575,65"},
                    // Halves away from zero on the exact value of the double: 0.125 is
                    // exact, 1.005 lies below and 0.005 above the written decimal.
                    FormatFall{0.125, "0,13", "0,13"}, FormatFall{-0.125, "-0,13", "-0,13"},
                    FormatFall{1.005, "1,00", "1,00"}, FormatFall{0.005, "0,01", "0,01"},
                    FormatFall{-0.004, "0,00", "0,00"}, FormatFall{999.995, "1.000,00", "1000,00"},
                    FormatFall{99999.999, "100.000,00", "100000,00"},
                    // At most ten significant digits.
                    FormatFall{123456789.45, "123.456.789,50", "123456789,50"},
                    FormatFall{1234567890.49, "1.234.567.890,00", "1234567890,00"},
                    FormatFall{9999999999.5, "10.000.000.000,00", "10000000000,00"},
                    FormatFall{12345678901.23, "12.345.678.900,00", "12345678900,00"},
                    FormatFall{Unendlich, "INF", "INF"}, FormatFall{std::nan(""), "NAN", "NAN"}),
    [](const testing::TestParamInfo<FormatFall>& i) { return Testname(i.param.wert); });

} // namespace
