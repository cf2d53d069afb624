// The outlook after the fixed term: the payout and the effective annual
// rate of the term, the follow-up months to the payoff, what each kind of
// outcome shows, the texts, and the checks of the two follow-up fields.
#include "engine/Ausblick.h"
#include "engine/Feldpruefung.h"
#include "engine/VerlaufExakt.h"
#include "engine/Vorgaben.h"
#include "engine/moduletx.h"

#include "Testnamen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

uint64_t Bits(double v)
{
    return std::bit_cast<uint64_t>(v);
}

// A loan calculated as the window does it: the field texts, a payout month
// (0 = January) and year, then the marks of the month rows.
struct Darlehen
{
    Darlehen(Vorgabetexte f, uint16_t monat = 9, uint16_t jahr = 1999,
             std::function<void(TBerechnung&)> m = {})
        : felder(std::move(f)), startMonat(monat), startJahr(jahr), marken(std::move(m))
    {
    }
    Vorgabetexte felder;
    uint16_t startMonat; // 9: October
    uint16_t startJahr;
    std::function<void(TBerechnung&)> marken;
};

std::unique_ptr<TBerechnung> Berechnet(const Darlehen& d)
{
    auto b = std::make_unique<TBerechnung>();
    MonateInitialisieren(*b);
    if (d.marken)
        d.marken(*b);
    VorgabenUebernehmen(*b, d.felder, d.startMonat, d.startJahr);
    BerechnungAusfuehren(*b);
    return b;
}

// 250.000 DM at 5,5 % with 1 % initial repayment, fixed for 10 years.
Vorgabetexte Felder(const char* kurs = "100,00 %", const char* zins = "5,50 %",
                    const char* jahre = "10 Jahr(e)")
{
    return {"250.000,00 DM", kurs, jahre, zins, "1,00 %", "", ""};
}

// 5.000 DM every December and the repayment suspended for half of the
// third year.
void SonderUndAussetzung(TBerechnung& b)
{
    for (int i = 2; i < MonateAnzahl; i += 12) {
        b.Monate[i].Sondertilgung = true;
        b.Monate[i].Sonderbetrag = 5000;
    }
    for (int i = 24; i < 30; ++i)
        b.Monate[i].Aussetzung = true;
}

// --- Effective annual rate of a calculated loan -------------------------

struct EffektivFall
{
    const char* name;
    Darlehen darlehen;
    std::string auszahlung, disagio, effektiv;
    double x; // the rate from an independent solution (40 digits) of the same payments
};

void PrintTo(const EffektivFall& f, std::ostream* os)
{
    *os << f.name;
}

class EffektivzinsTest : public testing::TestWithParam<EffektivFall>
{
};

TEST_P(EffektivzinsTest, AuszahlungDisagioUndJahreszins)
{
    const EffektivFall& f = GetParam();
    const auto b = Berechnet(f.darlehen);
    const Ausblick a = AusblickBerechnen(*b, {});
    const Ausblicktexte t = AusblicktexteBerechnen(a);
    ASSERT_TRUE(a.EffektivzinsBekannt);
    EXPECT_EQ(t.Auszahlungsbetrag, f.auszahlung);
    EXPECT_EQ(t.Disagio, f.disagio);
    EXPECT_EQ(t.EffektiverJahreszins, f.effektiv);
    EXPECT_NEAR(a.EffektiverJahreszins, f.x, 1e-12);
}

// The independent solution: the same cent schedule redone on whole cents
// with exact fractions and the equation solved to 40 digits.
INSTANTIATE_TEST_SUITE_P(
    Darlehen, EffektivzinsTest,
    testing::Values(
        EffektivFall{"OhneDisagio", {Felder()}, "250.000,00 DM", "0,00 DM", "5,64 %", 0.0564078663801},
        EffektivFall{
            "Auszahlung98", {Felder("98,00 %")}, "245.000,00 DM", "5.000,00 DM", "5,93 %", 0.0593426576776},
        EffektivFall{
            "Auszahlung95", {Felder("95,00 %")}, "237.500,00 DM", "12.500,00 DM", "6,39 %", 0.0639005812984},
        EffektivFall{"SonderUndAussetzung",
                     {Felder(), 9, 1999, SonderUndAussetzung},
                     "250.000,00 DM",
                     "0,00 DM",
                     "5,64 %",
                     0.0564078601244},
        EffektivFall{"SonderUndAussetzungAuszahlung96",
                     {Felder("96,00 %"), 9, 1999, SonderUndAussetzung},
                     "240.000,00 DM",
                     "10.000,00 DM",
                     "6,31 %",
                     0.0631488475805},
        // Paid off in month 10 of 12; the last payment is the rest.
        EffektivFall{"InZinsbindungGetilgt",
                     {{"10.000,00 DM", "100,00 %", "1 Jahr(e)", "6,00 %", "", "1.000,00 DM", ""}, 10, 1998},
                     "10.000,00 DM",
                     "0,00 DM",
                     "6,17 %",
                     0.0616795780351}),
    [](const testing::TestParamInfo<EffektivFall>& i) { return std::string(i.param.name); });

// Without disagio and special repayments the rate is that of monthly
// compounding, (1 + i/12)^12 - 1, up to the cents of the payment.
class EffektivzinsMonatlichTest : public testing::TestWithParam<const char*>
{
};

TEST_P(EffektivzinsMonatlichTest, WieMonatlicheVerzinsung)
{
    const auto b = Berechnet({Felder("100,00 %", GetParam())});
    const Ausblick a = AusblickBerechnen(*b, {});
    const long double i = static_cast<long double>(b->Nominalzins) / 1200.0L;
    const double monatlich = static_cast<double>(std::pow(1.0L + i, 12.0L) - 1.0L);
    EXPECT_EQ(AusblicktexteBerechnen(a).EffektiverJahreszins, FormatZahl(100.0 * monatlich) + " %");
    EXPECT_NEAR(a.EffektiverJahreszins, monatlich, 1e-7);
    EXPECT_GT(a.EffektiverJahreszins, b->Nominalzins / 100.0);
}

INSTANTIATE_TEST_SUITE_P(Nominalzinsen, EffektivzinsMonatlichTest,
                         testing::Values("1,00 %", "3,10 %", "5,50 %", "7,00 %", "8,25 %", "12,00 %",
                                         "20,00 %"),
                         [](const testing::TestParamInfo<const char*>& i) { return Testname(i.param); });

TEST(Effektivzins, NegativMitSeinemVorzeichen)
{
    // 103 % paid out of 100.000 DM at 1 % for one year: less comes back
    // than was paid out. The window's fields stop at 100 %; the record
    // does not.
    auto b = Berechnet({{"100.000,00 DM", "100,00 %", "1 Jahr(e)", "1,00 %", "2,00 %", "", ""}});
    b->Auszahlungskurs = 103;
    const Ausblick a = AusblickBerechnen(*b, {});
    EXPECT_NEAR(a.EffektiverJahreszins, -0.0197714934407, 1e-12);
    EXPECT_EQ(AusblicktexteBerechnen(a).EffektiverJahreszins, "-1,98 %");
}

TEST(Effektivzins, GleicheBitsMitBeidenErweitertenTypen)
{
    // The rates as computed with the x87 long double: the other extended
    // type (aarch64) must give the same bits.
    const std::pair<const char*, double> faelle[] = {{"100,00 %", 0x1.ce17deaadcdddp-5},
                                                     {"98,00 %", 0x1.e62292bf74a22p-5},
                                                     {"95,00 %", 0x1.05bc9dadf41a7p-4}};
    for (const auto& [kurs, x] : faelle) {
        const auto b = Berechnet({Felder(kurs)});
        EXPECT_EQ(Bits(AusblickBerechnen(*b, {}).EffektiverJahreszins), Bits(x)) << kurs;
    }
    const std::vector<double> zahlungen = {0, 0, 272, 0, 0, 272, 0, 0, 0, 0, 0, 544};
    EXPECT_EQ(Bits(EffektiverJahreszinsAus(1000, zahlungen).value_or(0)), Bits(0x1.0e09f86c17b6cp-3));
}

TEST(Effektivzins, OhneAuszahlungKeiner)
{
    // An empty payout rate (while its rejection is on screen) pays nothing out.
    auto b = Berechnet({Felder("")});
    ASSERT_EQ(b->Auszahlungskurs, 0.0);
    const Ausblick a = AusblickBerechnen(*b, {});
    EXPECT_EQ(a.Art, Ausblicksart::Getilgt);
    EXPECT_FALSE(a.EffektivzinsBekannt);
    const Ausblicktexte t = AusblicktexteBerechnen(a);
    EXPECT_EQ(t.Auszahlungsbetrag, "0,00 DM");
    EXPECT_EQ(t.Disagio, "250.000,00 DM");
    EXPECT_EQ(t.EffektiverJahreszins, "");
}

// The payments of the term as the outlook takes them: each month's payment
// with the special repayment made in it, the remaining debt with the last.
std::vector<double> ZahlungenDerZinsbindung(const TBerechnung& b)
{
    std::vector<double> zahlungen;
    double sonderVorher = 0.0;
    for (int k = 0; k <= b.LetzterMonat; ++k) {
        const TMonatszeile& m = b.Monate[k];
        long double z = static_cast<long double>(m.Rate) + m.SonderKumuliert - sonderVorher;
        if (k == b.LetzterMonat)
            z += b.Restschuld;
        zahlungen.push_back(Runden2(static_cast<double>(z)));
        sonderVorher = m.SonderKumuliert;
    }
    return zahlungen;
}

// How far the payments discounted at x miss the payout, as a share of it;
// the powers of (1 + x) in long double.
double Gleichungsfehler(double auszahlung, const std::vector<double>& zahlungen, double x)
{
    long double barwert = 0;
    for (size_t k = 0; k < zahlungen.size(); ++k)
        barwert += zahlungen[k] * std::pow(1.0L + x, -static_cast<long double>(k + 1) / 12.0L);
    return static_cast<double>(std::fabs(barwert - auszahlung) / auszahlung);
}

// Loans paid out at 100 % whose solution ended left of the root, one step
// short of knowing a value right of it: seven of the 24 625 loans of
// 10.000 to 500.000 DM in steps of 2.500 DM, 3 to 9 % in steps of 0,25 %
// and 1 to 3 % repayment in steps of 0,5 % over ten years (four of them
// here), and a loan repaid with its first payment.
struct WurzelFall
{
    const char* name;
    Vorgabetexte felder;
};

void PrintTo(const WurzelFall& f, std::ostream* os)
{
    *os << f.name;
}

class EffektivzinsWurzelTest : public testing::TestWithParam<WurzelFall>
{
};

TEST_P(EffektivzinsWurzelTest, GefundenUndGleichungErfuellt)
{
    const auto b = Berechnet({GetParam().felder});
    const Ausblick a = AusblickBerechnen(*b, {});
    ASSERT_TRUE(a.EffektivzinsBekannt);
    EXPECT_NE(AusblicktexteBerechnen(a).EffektiverJahreszins, "");
    EXPECT_LT(Gleichungsfehler(a.Auszahlungsbetrag, ZahlungenDerZinsbindung(*b), a.EffektiverJahreszins),
              1e-12);
    // Without disagio: monthly compounding of the nominal rate, up to the
    // cents of the payment.
    const long double i = static_cast<long double>(b->Nominalzins) / 1200.0L;
    EXPECT_NEAR(a.EffektiverJahreszins, static_cast<double>(std::pow(1.0L + i, 12.0L) - 1.0L), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Auszahlung100, EffektivzinsWurzelTest,
    testing::Values(
        WurzelFall{"232500_425_1", {"232.500,00 DM", "100,00 %", "10 Jahr(e)", "4,25 %", "1,00 %", "", ""}},
        WurzelFall{"285000_875_2", {"285.000,00 DM", "100,00 %", "10 Jahr(e)", "8,75 %", "2,00 %", "", ""}},
        WurzelFall{"392500_525_25", {"392.500,00 DM", "100,00 %", "10 Jahr(e)", "5,25 %", "2,50 %", "", ""}},
        WurzelFall{"490000_4_3", {"490.000,00 DM", "100,00 %", "10 Jahr(e)", "4,00 %", "3,00 %", "", ""}},
        WurzelFall{"MitDerErstenRateGetilgt",
                   {"23.454,60 DM", "100,00 %", "9 Jahr(e)", "4,75 %", "", "", "1.785.649,23 DM"}}),
    [](const testing::TestParamInfo<WurzelFall>& i) { return std::string(i.param.name); });

TEST(Effektivzins, MitDerErstenRateGetilgtWieEinMonat)
{
    // One payment of 23.547,44 DM (23.454,60 DM and 92,84 DM interest)
    // one month after the payout.
    const auto b =
        Berechnet({{"23.454,60 DM", "100,00 %", "9 Jahr(e)", "4,75 %", "", "", "1.785.649,23 DM"}, 0, 2000});
    ASSERT_EQ(b->LetzterMonat, 0);
    ASSERT_EQ(b->Monate[0].Rate, 23547.44);
    const Ausblick a = AusblickBerechnen(*b, {});
    ASSERT_TRUE(a.EffektivzinsBekannt);
    EXPECT_NEAR(a.EffektiverJahreszins, static_cast<double>(std::pow(23547.44L / 23454.60L, 12.0L) - 1.0L),
                1e-15);
}

TEST(Effektivzins, ZufaelligeDarlehenHabenIhreWurzel)
{
    // Loans of every kind the record takes: 1.000 to 2 million DM, 0,5 to
    // 15 %, 0,1 to 10 % repayment, 1 to 15 years, paid out at 60 to 100 %
    // (100 % for half of them), some with special repayments and
    // suspensions; and payments of any kind at rates from about -60 % up.
    std::mt19937_64 zufall(20261231);
    const auto gleich = [&zufall](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    auto b = std::make_unique<TBerechnung>();
    int gerechnet = 0;
    for (int n = 0; n < 20000; ++n) {
        *b = TBerechnung{};
        MonateInitialisieren(*b);
        b->StartMonat = static_cast<uint16_t>(gleich(0, 11));
        b->StartJahr = 2000;
        b->Darlehensbetrag = gleich(1000, 2000000) + gleich(0, 99) / 100.0;
        b->Zinsbindung = static_cast<uint8_t>(gleich(1, 15));
        b->Nominalzins = gleich(50, 1500) / 100.0;
        b->Tilgungssatz = gleich(10, 1000) / 100.0;
        b->Auszahlungskurs = gleich(0, 1) == 0 ? 100.0 : gleich(6000, 10000) / 100.0;
        b->Perioden = 12;
        if (gleich(0, 3) == 0) {
            for (int k = gleich(0, 30); k < MonateAnzahl; k += gleich(1, 40)) {
                b->Monate[k].Sondertilgung = true;
                b->Monate[k].Sonderbetrag = gleich(1, 5000000) / 100.0;
            }
            for (int k = gleich(0, 100), ende = k + gleich(0, 24); k < std::min(ende, MonateAnzahl); ++k)
                b->Monate[k].Aussetzung = true;
        }
        BerechnungAusfuehren(*b);
        const Ausblick a = AusblickBerechnen(*b, {});
        if (a.Art == Ausblicksart::Leer)
            continue;
        ++gerechnet;
        ASSERT_TRUE(a.EffektivzinsBekannt) << n;
        ASSERT_LT(Gleichungsfehler(a.Auszahlungsbetrag, ZahlungenDerZinsbindung(*b), a.EffektiverJahreszins),
                  1e-9)
            << n;
    }
    EXPECT_GT(gerechnet, 19000);

    for (int n = 0; n < 5000; ++n) {
        std::vector<double> zahlungen(static_cast<size_t>(gleich(1, MonateAnzahl)), 0.0);
        for (double& z : zahlungen)
            if (gleich(0, 2) == 0)
                z = gleich(0, 10000000) / 100.0;
        zahlungen.back() += gleich(1, 100000000) / 100.0;
        // 30 to 120 % of what comes back: a rate that a double holds to
        // its last digits (near -100 % it would hold few of 1 + X).
        double summe = 0.0;
        for (const double z : zahlungen)
            summe += z;
        const double auszahlung = Runden2(summe * gleich(30, 120) / 100.0);
        const std::optional<double> x = EffektiverJahreszinsAus(auszahlung, zahlungen);
        ASSERT_TRUE(x.has_value()) << n;
        ASSERT_LT(Gleichungsfehler(auszahlung, zahlungen, *x), 1e-9) << n;
    }
}

// --- The solver on published worked examples -----------------------------

// The worked examples of the annual percentage rate in the EU consumer-
// credit rules: Directive 98/7/EC, which amended Directive 87/102/EEC,
// Annex III "Examples of calculation", part B (a standard year of 12 equal
// months). The first three examples state their rate (to six or seven
// decimals); each of them also has a closed form, which the test takes in
// long double. The fourth (272, 272 and 544 after 3, 6 and 12 months) has
// none: its rate is an independent solution to 40 digits. The last two rows
// are a rate of 0 and one below 0, exactly.
struct BeispielFall
{
    const char* name;
    double auszahlung;
    std::vector<std::pair<int, double>> zahlungen; // month (1 = one month after the payout), amount
    long double x;                                 // the exact rate
    double veroeffentlicht;                        // as published, or the exact rate again
    double stellen;                                // the precision of the published figure
};

void PrintTo(const BeispielFall& f, std::ostream* os)
{
    *os << f.name;
}

class RichtlinienbeispielTest : public testing::TestWithParam<BeispielFall>
{
};

TEST_P(RichtlinienbeispielTest, LoestDieGrundgleichung)
{
    const BeispielFall& f = GetParam();
    std::vector<double> monate;
    for (const auto& [monat, betrag] : f.zahlungen) {
        monate.resize(std::max<size_t>(monate.size(), static_cast<size_t>(monat)), 0.0);
        monate[static_cast<size_t>(monat - 1)] = betrag;
    }
    const std::optional<double> x = EffektiverJahreszinsAus(f.auszahlung, monate);
    ASSERT_TRUE(x.has_value());
    const double wert = x.value();
    EXPECT_NEAR(wert, static_cast<double>(f.x), 1e-15);
    EXPECT_NEAR(wert, f.veroeffentlicht, f.stellen);
    // The equation itself, with the power of (1 + X) in long double.
    long double barwert = 0;
    for (size_t k = 0; k < monate.size(); ++k)
        barwert += monate[k] * std::pow(1.0L + wert, -static_cast<long double>(k + 1) / 12.0L);
    EXPECT_NEAR(static_cast<double>(barwert / f.auszahlung - 1.0L), 0.0, 1e-14);
}

INSTANTIATE_TEST_SUITE_P(
    Richtlinie98_7, RichtlinienbeispielTest,
    testing::Values(BeispielFall{"Erstes_1200Nach18Monaten",
                                 1000,
                                 {{18, 1200}},
                                 std::pow(1.2L, 1.0L / 1.5L) - 1.0L,
                                 0.129243,
                                 5e-7},
                    BeispielFall{"Zweites_950Ausgezahlt",
                                 950,
                                 {{18, 1200}},
                                 std::pow(1200.0L / 950.0L, 1.0L / 1.5L) - 1.0L,
                                 0.168526126928747,
                                 1e-15},
                    // 1000 = 600 v + 600 v^2 with v = 1 / (1 + i).
                    BeispielFall{
                        "Drittes_ZweimalJaehrlich600",
                        1000,
                        {{12, 600}, {24, 600}},
                        1.0L / ((std::sqrt(600.0L * 600.0L + 4.0L * 600.0L * 1000.0L) - 600.0L) / 1200.0L) -
                            1.0L,
                        0.1306623, // published with its eighth decimal cut off
                        1e-7},
                    BeispielFall{"Viertes_NachDreiSechsZwoelfMonaten",
                                 1000,
                                 {{3, 272}, {6, 272}, {12, 544}},
                                 0.131854954527593L,
                                 0.131854954527593,
                                 1e-15},
                    BeispielFall{"NullProzent", 1000, {{6, 500}, {12, 500}}, 0.0L, 0.0, 1e-15},
                    BeispielFall{"MinusEinProzent", 1000, {{12, 990}}, -0.01L, -0.01, 1e-15}),
    [](const testing::TestParamInfo<BeispielFall>& i) { return std::string(i.param.name); });

TEST(Richtlinienbeispiel, OhneAuszahlungOderZahlungKeinZins)
{
    const std::vector<double> zahlungen = {0, 0, 500};
    EXPECT_FALSE(EffektiverJahreszinsAus(0, zahlungen));
    EXPECT_FALSE(EffektiverJahreszinsAus(-5, zahlungen));
    EXPECT_FALSE(EffektiverJahreszinsAus(1000, std::vector<double>{0, 0}));
    EXPECT_FALSE(EffektiverJahreszinsAus(1000, std::vector<double>{}));
    EXPECT_FALSE(EffektiverJahreszinsAus(1000, std::vector<double>{100, NAN}));
    // Payments whose present value never reaches the payout have no root.
    EXPECT_FALSE(EffektiverJahreszinsAus(1000, std::vector<double>{100, -1000}));
}

// --- The follow-up months against the schedule's month rule --------------

// The follow-up months one by one through the schedule run's own month
// (the direct form), each from the balance and interest sum of the one
// before.
struct Nachrechnung
{
    int monate = 0;
    bool getilgt = false;
    double zinsen = 0.0;
    double letzteRate = 0.0;
};

Nachrechnung MonatFuerMonat(double restschuld, double zins, double rate)
{
    auto r = std::make_unique<TBerechnung>();
    MonateInitialisieren(*r);
    r->Perioden = 12;
    r->Nominalzins = zins;
    r->Monatsrate = rate;
    Nachrechnung n;
    double bestand = restschuld;
    while (n.monate < AnschlussMonateHoechstens) {
        r->Monate[0].Endbestand = bestand;
        r->Monate[0].ZinsKumuliert = n.zinsen;
        const bool weiter = MonatBerechnenExakt(*r, 1);
        ++n.monate;
        bestand = r->Monate[1].Endbestand;
        n.zinsen = r->Monate[1].ZinsKumuliert;
        n.letzteRate = r->Monate[1].Rate;
        if (!weiter) {
            n.getilgt = true;
            break;
        }
    }
    return n;
}

struct AnschlussFall
{
    const char* name;
    Darlehen darlehen;
    Anschlussvorgaben vorgaben;
    Ausblicksart art;
};

void PrintTo(const AnschlussFall& f, std::ostream* os)
{
    *os << f.name;
}

class AnschlussmonateTest : public testing::TestWithParam<AnschlussFall>
{
};

TEST_P(AnschlussmonateTest, BitFuerBitWieDerMonatDesPlans)
{
    const AnschlussFall& f = GetParam();
    const auto b = Berechnet(f.darlehen);
    const Ausblick a = AusblickBerechnen(*b, f.vorgaben);
    ASSERT_EQ(a.Art, f.art);
    const Nachrechnung n = MonatFuerMonat(b->Restschuld, a.Anschlusszins, a.Anschlussrate);
    EXPECT_EQ(n.getilgt, f.art == Ausblicksart::Getilgt);
    if (f.vorgaben.AnschlussTilgung) {
        // The new payment as the calculation derives one from a given
        // repayment rate, with the remaining debt as the loan.
        auto r = std::make_unique<TBerechnung>();
        MonateInitialisieren(*r);
        r->Darlehensbetrag = b->Restschuld;
        r->Nominalzins = a.Anschlusszins;
        r->Tilgungssatz = *f.vorgaben.AnschlussTilgung;
        r->Zinsbindung = 1;
        BerechnungAusfuehren(*r);
        EXPECT_EQ(Bits(a.Anschlussrate), Bits(r->Monatsrate));
    }
    if (f.art != Ausblicksart::Getilgt)
        return;
    EXPECT_EQ(a.Raten, b->LetzterMonat + 1 + n.monate);
    EXPECT_EQ(Bits(a.ZinsenNachZinsbindung), Bits(n.zinsen));
    EXPECT_EQ(Bits(a.LetzteRate), Bits(n.letzteRate));
    EXPECT_EQ(Bits(a.ZinsenInsgesamt), Bits(Runden2(b->Zinssumme + n.zinsen)));
}

INSTANTIATE_TEST_SUITE_P(
    Anschluss, AnschlussmonateTest,
    testing::Values(
        AnschlussFall{"RateBleibtZinsBleibt", {Felder()}, {}, Ausblicksart::Getilgt},
        AnschlussFall{"HoehererAnschlusszins", {Felder()}, {7.25, std::nullopt}, Ausblicksart::Getilgt},
        AnschlussFall{"NeueTilgung", {Felder()}, {4.1, 3.0}, Ausblicksart::Getilgt},
        AnschlussFall{"FuenfJahreHoherBetrag",
                      {{"1.234.567,00 DM", "100,00 %", "5 Jahr(e)", "6,10 %", "0,10 %", "", ""}},
                      {6.1, 0.1},
                      Ausblicksart::Getilgt},
        AnschlussFall{"MitSonderUndAussetzung",
                      {Felder("96,00 %"), 9, 1999, SonderUndAussetzung},
                      {6.0, std::nullopt},
                      Ausblicksart::Getilgt},
        AnschlussFall{"NichtInHundertJahren", {Felder()}, {2.0, 0.1}, Ausblicksart::NichtGetilgt}),
    [](const testing::TestParamInfo<AnschlussFall>& i) { return std::string(i.param.name); });

// --- What each kind of outcome shows ------------------------------------

struct ArtFall
{
    const char* name;
    Darlehen darlehen;
    Anschlussvorgaben vorgaben;
    Ausblicksart art;
    Ausblicktexte texte;
};

void PrintTo(const ArtFall& f, std::ostream* os)
{
    *os << f.name;
}

class AusblicksartTest : public testing::TestWithParam<ArtFall>
{
};

TEST_P(AusblicksartTest, ZeigtWasZurArtGehoert)
{
    const ArtFall& f = GetParam();
    const auto b = Berechnet(f.darlehen);
    const Ausblick a = AusblickBerechnen(*b, f.vorgaben);
    EXPECT_EQ(a.Art, f.art);
    const Ausblicktexte t = AusblicktexteBerechnen(a);
    EXPECT_EQ(t.Auszahlungsbetrag, f.texte.Auszahlungsbetrag);
    EXPECT_EQ(t.Disagio, f.texte.Disagio);
    EXPECT_EQ(t.EffektiverJahreszins, f.texte.EffektiverJahreszins);
    EXPECT_EQ(t.Anschlusszins, f.texte.Anschlusszins);
    EXPECT_EQ(t.Anschlussrate, f.texte.Anschlussrate);
    EXPECT_EQ(t.SchuldenfreiIm, f.texte.SchuldenfreiIm);
    EXPECT_EQ(t.Gesamtlaufzeit, f.texte.Gesamtlaufzeit);
    EXPECT_EQ(t.LetzteRate, f.texte.LetzteRate);
    EXPECT_EQ(t.ZinsenNachZinsbindung, f.texte.ZinsenNachZinsbindung);
    EXPECT_EQ(t.ZinsenInsgesamt, f.texte.ZinsenInsgesamt);
    EXPECT_EQ(t.Hinweis, f.texte.Hinweis);
    EXPECT_EQ(t.Anschlusshinweis, f.texte.Anschlusshinweis);
}

// The figures of the follow-up checked by hand: 216.768,74 DM remain after
// ten years; at 5,5 % the payment of 1.354,17 DM repays them in 290 more
// months (an annuity calculation gives 289,4), the last month paying the
// rest of 441,41 DM; with 7 % and 2 % the new payment is
// 216.768,74 * 9 % / 12 = 1.625,77 DM, which repays them in 259 months;
// 2 % with 0,1 % gives 4.552,14 / 12 = 379,345, rounded to a double and
// then to 379,35 DM as every payment is derived, and would take about 1.800
// months; 20 % costs 3.612,81 DM of interest in the first month. The same
// schedule redone on whole cents with exact fractions gives every figure
// but those after month 88 of the follow-up at 7 %: its interest on
// 175.374,00 DM is exactly 1.023,015 DM, a tie that exact fractions give to
// the even cent and the extended product, a hair below it, to the cent
// below; the last payment and the interest sums then differ by 2 cents.
INSTANTIATE_TEST_SUITE_P(
    Arten, AusblicksartTest,
    testing::Values(
        ArtFall{"NichtsGerechnet",
                {{"", "100,00 %", "10 Jahr(e)", "5,50 %", "1,00 %", "", ""}},
                {},
                Ausblicksart::Leer,
                {}},
        ArtFall{"OhneZinsbindung", {Felder("100,00 %", "5,50 %", "")}, {}, Ausblicksart::Leer, {}},
        ArtFall{"InZinsbindungGetilgt",
                {{"10.000,00 DM", "95,00 %", "1 Jahr(e)", "6,00 %", "", "1.000,00 DM", ""}, 10, 1998},
                {7.0, 2.0},
                Ausblicksart::InZinsbindungGetilgt,
                {"9.500,00 DM", "500,00 DM", "18,58 %", "", "", "September 1999", "11 Monate (11 Raten)",
                 "284,80 DM", "", "284,80 DM", "", "Das Darlehen ist innerhalb der Zinsbindung getilgt."}},
        ArtFall{"GetilgtMitDerRate",
                {Felder()},
                {},
                Ausblicksart::Getilgt,
                {"250.000,00 DM", "0,00 DM", "5,64 %", "5,50 %", "1.354,17 DM", "November 2033",
                 "34 Jahre 2 Monate (410 Raten)", "441,41 DM", "175.027,80 DM", "304.296,94 DM", "", ""}},
        ArtFall{"GetilgtMitNeuerTilgung",
                {Felder("98,00 %")},
                {7.0, 2.0},
                Ausblicksart::Getilgt,
                {"245.000,00 DM", "5.000,00 DM", "5,93 %", "7,00 %", "1.625,77 DM", "April 2031",
                 "31 Jahre 7 Monate (379 Raten)", "962,90 DM", "203.642,82 DM", "332.911,96 DM", "", ""}},
        ArtFall{"RateDecktZinsNicht",
                {Felder()},
                {20.0, std::nullopt},
                Ausblicksart::RateDecktZinsNicht,
                {"250.000,00 DM", "0,00 DM", "5,64 %", "20,00 %", "1.354,17 DM", "", "", "", "", "",
                 "Die Rate deckt den Anschlusszins nicht: das Darlehen wird so nie getilgt.", ""}},
        // 216.080,39 DM remain; at 7,96 % their first month's interest is
        // 1.433,333... DM, to the cent the payment of 1.433,33 DM.
        ArtFall{"RateGleichDemErstenAnschlusszins",
                {{"250.000,00 DM", "100,00 %", "10 Jahr(e)", "5,88 %", "1,00 %", "", ""}},
                {7.96, std::nullopt},
                Ausblicksart::RateDecktZinsNicht,
                {"250.000,00 DM", "0,00 DM", "6,04 %", "7,96 %", "1.433,33 DM", "", "", "", "", "",
                 "Die Rate deckt den Anschlusszins nicht: das Darlehen wird so nie getilgt.", ""}},
        ArtFall{"NichtInHundertJahren",
                {Felder()},
                {2.0, 0.1},
                Ausblicksart::NichtGetilgt,
                {"250.000,00 DM", "0,00 DM", "5,64 %", "2,00 %", "379,35 DM", "", "", "", "", "",
                 "100 Jahre nach Ablauf der Zinsbindung noch nicht getilgt", ""}}),
    [](const testing::TestParamInfo<ArtFall>& i) { return std::string(i.param.name); });

TEST(Ausblick, LeererAnschlusszinsIstDerNominalzins)
{
    const auto b = Berechnet({Felder("100,00 %", "6,10 %")});
    const Ausblick a = AusblickBerechnen(*b, {});
    EXPECT_EQ(a.Anschlusszins, b->Nominalzins);
    EXPECT_EQ(a.Anschlussrate, b->Monatsrate);
    EXPECT_EQ(AusblicktexteBerechnen(a).Anschlusszins, "6,10 %");
}

TEST(Ausblick, AuszahlungskursAendertNurDenEffektivzins)
{
    const auto voll = Berechnet({Felder("100,00 %")});
    const auto teil = Berechnet({Felder("96,00 %")});
    const Ausblick a = AusblickBerechnen(*voll, {});
    const Ausblick c = AusblickBerechnen(*teil, {});
    EXPECT_LT(a.EffektiverJahreszins, c.EffektiverJahreszins);
    EXPECT_EQ(a.Art, c.Art);
    EXPECT_EQ(a.Anschlusszins, c.Anschlusszins);
    EXPECT_EQ(a.Anschlussrate, c.Anschlussrate);
    EXPECT_EQ(a.LetzterMonat, c.LetzterMonat);
    EXPECT_EQ(a.LetztesJahr, c.LetztesJahr);
    EXPECT_EQ(a.Raten, c.Raten);
    EXPECT_EQ(a.LetzteRate, c.LetzteRate);
    EXPECT_EQ(a.ZinsenNachZinsbindung, c.ZinsenNachZinsbindung);
    EXPECT_EQ(a.ZinsenInsgesamt, c.ZinsenInsgesamt);
}

// --- Texts ----------------------------------------------------------------

struct LaufzeitFall
{
    int raten;
    const char* text;
};

void PrintTo(const LaufzeitFall& f, std::ostream* os)
{
    *os << f.raten;
}

class GesamtlaufzeitTest : public testing::TestWithParam<LaufzeitFall>
{
};

TEST_P(GesamtlaufzeitTest, JahreMonateRaten)
{
    Ausblick a;
    a.Art = Ausblicksart::Getilgt;
    a.Raten = GetParam().raten;
    a.LetzterMonat = 10;
    a.LetztesJahr = 2049;
    const Ausblicktexte t = AusblicktexteBerechnen(a);
    EXPECT_EQ(t.Gesamtlaufzeit, GetParam().text);
    EXPECT_EQ(t.SchuldenfreiIm, "Oktober 2049");
}

INSTANTIATE_TEST_SUITE_P(
    Einzahl_und_Mehrzahl, GesamtlaufzeitTest,
    testing::Values(LaufzeitFall{347, "28 Jahre 11 Monate (347 Raten)"}, LaufzeitFall{1, "1 Monat (1 Rate)"},
                    LaufzeitFall{11, "11 Monate (11 Raten)"}, LaufzeitFall{12, "1 Jahr (12 Raten)"},
                    LaufzeitFall{13, "1 Jahr 1 Monat (13 Raten)"}, LaufzeitFall{24, "2 Jahre (24 Raten)"},
                    LaufzeitFall{1381, "115 Jahre 1 Monat (1381 Raten)"}),
    [](const testing::TestParamInfo<LaufzeitFall>& i) { return "Raten_" + std::to_string(i.param.raten); });

struct ProzentFall
{
    const char* name;
    double x;
    const char* text;
};

void PrintTo(const ProzentFall& f, std::ostream* os)
{
    *os << f.name;
}

class EffektivzinstextTest : public testing::TestWithParam<ProzentFall>
{
};

TEST_P(EffektivzinstextTest, HundertfachAufZweiStellen)
{
    Ausblick a;
    a.Art = Ausblicksart::Getilgt;
    a.EffektivzinsBekannt = true;
    a.EffektiverJahreszins = GetParam().x;
    EXPECT_EQ(AusblicktexteBerechnen(a).EffektiverJahreszins, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texte, EffektivzinstextTest,
                         testing::Values(ProzentFall{"Abgerundet", 0.0723449, "7,23 %"},
                                         ProzentFall{"HalbeAufgerundet", 0.0723500001, "7,24 %"},
                                         ProzentFall{"Null", 0.0, "0,00 %"},
                                         ProzentFall{"Negativ", -0.0125, "-1,25 %"},
                                         ProzentFall{"NegativAufgerundet", -0.0197714934407, "-1,98 %"},
                                         ProzentFall{"Zweistellig", 0.2194, "21,94 %"}),
                         [](const testing::TestParamInfo<ProzentFall>& i) {
                             return std::string(i.param.name);
                         });

TEST(Ausblicktexte, BetraegeImDeutschenFormat)
{
    Ausblick a;
    a.Art = Ausblicksart::Getilgt;
    a.Auszahlungsbetrag = 1234567.89;
    a.Anschlussrate = 1234.56;
    a.Anschlusszins = 5.5;
    a.LetzteRate = 0.07;
    a.ZinsenNachZinsbindung = 98765.43;
    a.ZinsenInsgesamt = 100000;
    a.Raten = 120;
    a.LetzterMonat = 12;
    a.LetztesJahr = 2009;
    const Ausblicktexte t = AusblicktexteBerechnen(a);
    EXPECT_EQ(t.Auszahlungsbetrag, "1.234.567,89 DM");
    EXPECT_EQ(t.Anschlussrate, "1.234,56 DM");
    EXPECT_EQ(t.Anschlusszins, "5,50 %");
    EXPECT_EQ(t.LetzteRate, "0,07 DM");
    EXPECT_EQ(t.ZinsenNachZinsbindung, "98.765,43 DM");
    EXPECT_EQ(t.ZinsenInsgesamt, "100.000,00 DM");
    EXPECT_EQ(t.SchuldenfreiIm, "Dezember 2009");
    EXPECT_EQ(t.Gesamtlaufzeit, "10 Jahre (120 Raten)");
}

// --- The two follow-up fields ---------------------------------------------

TEST(Anschlussvorgaben, AusDenFeldtexten)
{
    const Anschlussvorgaben v = AnschlussvorgabenAus("5,50 %", "2,00 %");
    EXPECT_EQ(v.Anschlusszins, 5.5);
    EXPECT_EQ(v.AnschlussTilgung, 2.0);
    const Anschlussvorgaben leer = AnschlussvorgabenAus("", "");
    EXPECT_FALSE(leer.Anschlusszins);
    EXPECT_FALSE(leer.AnschlussTilgung);
    // A value its field rejects counts as an empty field.
    const Anschlussvorgaben abgelehnt = AnschlussvorgabenAus("25,00 %", "0,05 %");
    EXPECT_FALSE(abgelehnt.Anschlusszins);
    EXPECT_FALSE(abgelehnt.AnschlussTilgung);
}

TEST(Anschlussvorgaben, WerteAusserhalbDerFeldgrenzenGeltenAlsLeer)
{
    const auto b = Berechnet({Felder()});
    const Ausblick ohne = AusblickBerechnen(*b, {});
    for (const Anschlussvorgaben v : {Anschlussvorgaben{25.0, 31.0}, Anschlussvorgaben{0.0, 0.05},
                                      Anschlussvorgaben{-3.0, NAN}, Anschlussvorgaben{INFINITY, -1.0}}) {
        const Ausblick a = AusblickBerechnen(*b, v);
        EXPECT_EQ(a.Anschlusszins, ohne.Anschlusszins);
        EXPECT_EQ(a.Anschlussrate, ohne.Anschlussrate);
        EXPECT_EQ(a.Raten, ohne.Raten);
    }
}

} // namespace
