// The whole-cent run (VerlaufBerechnen, BerechnungAusfuehren) against the
// direct extended-precision form on many random schedules, bit for bit on
// every field of the record.

#include "engine/Restschuldmodul2.h"
#include "engine/VerlaufExakt.h"
#include "engine/VerlaufSchnell.h"
#include "engine/moduletx.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

namespace {

class Zufall
{
public:
    explicit Zufall(uint64_t saat) : gen_(saat) {}

    // Uniform in lo..hi (inclusive).
    int64_t Ganz(int64_t lo, int64_t hi)
    {
        return lo + static_cast<int64_t>(gen_() % static_cast<uint64_t>(hi - lo + 1));
    }
    bool Chance(int prozent) { return Ganz(0, 99) < prozent; }
    // A cent amount as a typed text arrives: the double nearest to it.
    double Cent(int64_t loCent, int64_t hiCent) { return static_cast<double>(Ganz(loCent, hiCent)) / 100.0; }
    // Any double in lo..hi, mostly not a cent value.
    double Roh(double lo, double hi)
    {
        return lo + (hi - lo) * (static_cast<double>(gen_() >> 11) * 0x1p-53);
    }

private:
    std::mt19937_64 gen_;
};

std::string Unterschied(const TBerechnung& a, const TBerechnung& b)
{
    std::ostringstream s;
    s.precision(17);
    auto feld = [&](const char* name, int zeile, auto x, auto y) {
        // Bits, not values: -0.0 against 0.0 is a difference here.
        if (std::memcmp(&x, &y, sizeof x) != 0) // NOLINT(bugprone-suspicious-memory-comparison)
            s << name << '[' << zeile << "]: " << +x << " != " << +y << '\n';
    };
#define ZS_FELD(f) feld(#f, -1, a.f, b.f)
    ZS_FELD(StartMonat);
    ZS_FELD(StartJahr);
    ZS_FELD(Darlehensbetrag);
    ZS_FELD(Zinsbindung);
    ZS_FELD(Nominalzins);
    ZS_FELD(Tilgungssatz);
    ZS_FELD(Monatsrate);
    ZS_FELD(Jahresrate);
    ZS_FELD(TilgungsfreieJahre);
    ZS_FELD(Rueckzahlungsjahre);
    ZS_FELD(Auszahlungskurs);
    ZS_FELD(Anfangsbetrag);
    ZS_FELD(Restschuld);
    ZS_FELD(Zinssumme);
    ZS_FELD(Tilgungssumme);
    ZS_FELD(Perioden);
    ZS_FELD(LetzterMonat);
#undef ZS_FELD
#define ZS_ZEILE(f) feld(#f, i, a.Monate[i].f, b.Monate[i].f)
    for (int i = 0; i < MonateAnzahl; ++i) {
        ZS_ZEILE(Monat);
        ZS_ZEILE(Jahr);
        ZS_ZEILE(Anfangsbestand);
        ZS_ZEILE(Zins);
        ZS_ZEILE(ZinsKumuliert);
        ZS_ZEILE(Tilgung);
        ZS_ZEILE(TilgungKumuliert);
        ZS_ZEILE(Rate);
        ZS_ZEILE(Endbestand);
        ZS_ZEILE(ZinsFlag);
        ZS_ZEILE(TilgungFlag);
        ZS_ZEILE(Aussetzung);
        ZS_ZEILE(Sondertilgung);
        ZS_ZEILE(Sonderbetrag);
        ZS_ZEILE(SonderKumuliert);
    }
#undef ZS_ZEILE
    return s.str();
}

enum class Art
{
    Programm, // what the main window can supply
    Glatt,    // whole DM and whole or half percent: many exact half cents
    Roh,      // amounts and rates that are not whole cents
    Grenzen,  // huge rates and payments, other periods, years of full repayment
};

// Fills a record as the calculate operation would, with random marks.
void Fuellen(TBerechnung& b, Zufall& z, Art art)
{
    b.StartMonat = static_cast<uint16_t>(z.Ganz(0, 11));
    b.StartJahr = static_cast<uint16_t>(z.Ganz(1990, 2030));
    b.Zinsbindung = static_cast<uint8_t>(z.Ganz(1, 15));
    b.Perioden = 12;
    switch (art) {
    case Art::Programm:
        b.Darlehensbetrag = z.Chance(20) ? z.Cent(1, 100000) : z.Cent(1, 999999900);
        b.Nominalzins = z.Cent(100, 2000);
        break;
    case Art::Glatt:
        b.Darlehensbetrag = static_cast<double>(z.Chance(50) ? z.Ganz(1, 2000) : z.Ganz(1, 9999999));
        b.Nominalzins = static_cast<double>(z.Ganz(2, 40)) / 2.0;
        break;
    case Art::Roh:
        b.Darlehensbetrag = z.Roh(0.4, 9999999.0);
        b.Nominalzins = z.Roh(0.4, 20.0);
        break;
    case Art::Grenzen:
        b.Darlehensbetrag = z.Chance(50) ? z.Cent(1, 999999900) : z.Roh(1e6, 2.2e9);
        b.Nominalzins = z.Chance(50) ? z.Cent(100, 2000) : z.Roh(1, 2e9);
        b.Perioden = static_cast<uint8_t>(z.Ganz(0, 12));
        b.Zinsbindung = static_cast<uint8_t>(z.Ganz(0, 16));
        b.Rueckzahlungsjahre = static_cast<uint8_t>(z.Chance(20) ? z.Ganz(1, 30) : 0);
        b.TilgungsfreieJahre = static_cast<uint8_t>(z.Chance(50) ? z.Ganz(0, 5) : 0);
        break;
    }

    // A zero payment figure comes with either sign.
    b.Tilgungssatz = z.Chance(10) ? -0.0 : 0.0;
    b.Monatsrate = z.Chance(10) ? -0.0 : 0.0;
    b.Jahresrate = z.Chance(10) ? -0.0 : 0.0;
    const double betrag = b.Darlehensbetrag;
    // The way the repayment is stated: rate, monthly payment, yearly
    // payment, or none (interest only).
    const int angabe = static_cast<int>(z.Ganz(0, 3));
    const bool roh = art == Art::Roh || (art == Art::Grenzen && z.Chance(30));
    if (angabe == 0) {
        b.Tilgungssatz = roh ? z.Roh(0.01, 20) : z.Cent(1, 2000);
    } else if (angabe == 1) {
        // Up to twice the interest plus full repayment over a year.
        const double hoechst = std::min(betrag * (b.Nominalzins / 1200.0) * 2.0 + betrag / 12.0, 2.5e9);
        b.Monatsrate = roh ? z.Roh(0.01, hoechst) : z.Cent(1, static_cast<int64_t>(hoechst * 100.0) + 1);
        if (art == Art::Grenzen && z.Chance(10))
            b.Monatsrate = z.Roh(2e9, 1e12);
    } else if (angabe == 2) {
        const double hoechst = std::min(betrag * (b.Nominalzins / 100.0) * 2.0 + betrag, 2.5e10);
        b.Jahresrate = roh ? z.Roh(0.01, hoechst) : z.Cent(1, static_cast<int64_t>(hoechst * 100.0) + 1);
    }

    const int sonderAnteil = static_cast<int>(z.Ganz(0, 25));
    const int aussetzAnteil = static_cast<int>(z.Ganz(0, 25));
    for (TMonatszeile& m : b.Monate) {
        m.Aussetzung = z.Chance(aussetzAnteil);
        m.Sondertilgung = z.Chance(sonderAnteil);
        if (m.Sondertilgung) {
            const double hoechst = betrag * (z.Chance(10) ? 1.5 : 0.05);
            m.Sonderbetrag = roh ? z.Roh(0, hoechst) : z.Cent(1, static_cast<int64_t>(hoechst * 100.0) + 1);
            if (z.Chance(5))
                m.Sonderbetrag = z.Chance(50) ? -0.0 : 0.0;
        }
        if (z.Chance(5))
            m.TilgungFlag = false;
    }
}

struct VergleichsFall
{
    const char* name;
    Art art;
    int anzahl;
    uint64_t saat;
};

void PrintTo(const VergleichsFall& f, std::ostream* os)
{
    *os << f.name;
}

class VergleichTest : public testing::TestWithParam<VergleichsFall>
{
};

TEST_P(VergleichTest, SchnellGleichExaktBitFuerBit)
{
    const VergleichsFall& f = GetParam();
    Zufall z(f.saat);
    auto schnell = std::make_unique<TBerechnung>();
    auto exakt = std::make_unique<TBerechnung>();
    int fehler = 0;
    for (int n = 0; n < f.anzahl && fehler < 5; ++n) {
        std::memset(schnell.get(), 0, sizeof(TBerechnung));
        MonateInitialisieren(*schnell);
        Fuellen(*schnell, z, f.art);
        std::memcpy(exakt.get(), schnell.get(), sizeof(TBerechnung));
        // Twice, as the program recalculates: a lowered special repayment
        // stays lowered for the second run.
        for (int lauf = 0; lauf < 2; ++lauf) {
            BerechnungAusfuehren(*schnell);
            BerechnungAusfuehrenExakt(*exakt);
            const std::string u = Unterschied(*schnell, *exakt);
            if (!u.empty()) {
                ADD_FAILURE() << "Plan " << n << ", Lauf " << lauf << ":\n" << u.substr(0, 2000);
                ++fehler;
                break;
            }
            if (lauf == 0) {
                schnell->Nominalzins = exakt->Nominalzins =
                    z.Chance(50) ? z.Cent(100, 2000) : schnell->Nominalzins;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zufallsplaene, VergleichTest,
                         testing::Values(VergleichsFall{"Programm", Art::Programm, 20000, 1},
                                         VergleichsFall{"Glatt", Art::Glatt, 10000, 2},
                                         VergleichsFall{"Roh", Art::Roh, 3000, 3},
                                         VergleichsFall{"Grenzen", Art::Grenzen, 5000, 4}),
                         [](const testing::TestParamInfo<VergleichsFall>& i) {
                             return std::string(i.param.name);
                         });

// VerlaufBerechnen on its own, with rows that were not reset before, a
// balance that sits on exact half cents of interest (1.00 DM at 6 %), and
// zeros of either sign in the payment, the opening balance and the sums
// row 0 starts from.
TEST(Vergleich, VerlaufOhneVorbereitung)
{
    Zufall z(5);
    auto schnell = std::make_unique<TBerechnung>();
    auto exakt = std::make_unique<TBerechnung>();
    for (int n = 0; n < 2000; ++n) {
        std::memset(schnell.get(), 0, sizeof(TBerechnung));
        MonateInitialisieren(*schnell);
        Fuellen(*schnell, z, n % 2 ? Art::Glatt : Art::Programm);
        BerechnungAusfuehren(*schnell); // leaves rows of a schedule behind
        schnell->Anfangsbetrag = z.Chance(50) ? 1.0 : z.Cent(1, 100000);
        schnell->Nominalzins = 6;
        schnell->Monatsrate = z.Cent(-100, 500);
        if (z.Chance(20))
            schnell->Monatsrate = z.Chance(50) ? -0.0 : 0.0;
        if (z.Chance(5))
            schnell->Anfangsbetrag = z.Chance(50) ? -0.0 : 0.0;
        if (z.Chance(10)) {
            TMonatszeile& m = schnell->Monate[0];
            m.ZinsKumuliert = z.Chance(50) ? -0.0 : 0.0;
            m.TilgungKumuliert = z.Chance(50) ? -0.0 : 0.0;
            m.SonderKumuliert = z.Chance(50) ? -0.0 : 0.0;
        }
        schnell->LetzterMonat = static_cast<uint16_t>(z.Ganz(0, 200));
        std::memcpy(exakt.get(), schnell.get(), sizeof(TBerechnung));
        VerlaufBerechnen(*schnell);
        VerlaufBerechnenExakt(*exakt);
        const std::string u = Unterschied(*schnell, *exakt);
        ASSERT_TRUE(u.empty()) << "Plan " << n << ":\n" << u.substr(0, 2000);
    }
}

// A schedule cut after a month and continued from its stand in a record of
// its own gives the rows and totals of the whole run, bit for bit; so does
// a chain of pieces, each continuing from the stand the one before returned.
TEST(Vergleich, FortgesetzterVerlaufWieDerGanze)
{
    Zufall z(7);
    auto ganz = std::make_unique<TBerechnung>();
    auto teil = std::make_unique<TBerechnung>();
    for (int n = 0; n < 3000; ++n) {
        std::memset(ganz.get(), 0, sizeof(TBerechnung));
        MonateInitialisieren(*ganz);
        ganz->StartJahr = 2000;
        ganz->Darlehensbetrag = z.Cent(100000, 200000000);
        ganz->Zinsbindung = 15;
        ganz->Nominalzins = z.Cent(100, 1500);
        ganz->Tilgungssatz = z.Cent(10, 1500);
        ganz->Perioden = 12;
        // The marks as set, before a run lowers a special repayment.
        bool aussetzung[MonateAnzahl] = {};
        double sonder[MonateAnzahl] = {};
        for (int i = 0; i < MonateAnzahl; ++i) {
            aussetzung[i] = z.Chance(5);
            sonder[i] = z.Chance(4) ? z.Cent(1, 5000000) : 0.0;
            ganz->Monate[i].Aussetzung = aussetzung[i];
            ganz->Monate[i].Sondertilgung = sonder[i] > 0.0;
            ganz->Monate[i].Sonderbetrag = sonder[i];
        }
        BerechnungAusfuehren(*ganz);
        if (!(ganz->Monate[0].Anfangsbestand > 0.0))
            continue; // a payment too far below the interest: nothing computed
        const int letzter = ganz->LetzterMonat;

        // Pieces of random lengths after a first one of the whole record's own.
        int ab = static_cast<int>(z.Ganz(0, letzter));
        Verlaufsstand stand = VerlaufsstandNach(*ganz, ab - 1);
        if (ab == 0)
            stand = {ganz->Darlehensbetrag, 0.0, 0.0, 0.0};
        while (ab <= letzter) {
            const int laenge = static_cast<int>(z.Ganz(1, letzter - ab + 1));
            std::memset(teil.get(), 0, sizeof(TBerechnung));
            MonateInitialisieren(*teil);
            teil->Nominalzins = ganz->Nominalzins;
            teil->Monatsrate = ganz->Monatsrate;
            teil->LetzterMonat = static_cast<uint16_t>(laenge - 1);
            for (int i = 0; i < laenge; ++i) {
                teil->Monate[i].Aussetzung = aussetzung[ab + i];
                teil->Monate[i].Sondertilgung = sonder[ab + i] > 0.0;
                teil->Monate[i].Sonderbetrag = sonder[ab + i];
            }
            stand = VerlaufFortsetzen(*teil, stand);
            for (int i = 0; i <= teil->LetzterMonat; ++i) {
                const TMonatszeile& a = teil->Monate[i];
                const TMonatszeile& b = ganz->Monate[ab + i];
                const auto gleich = [](double x, double y) {
                    return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
                };
                ASSERT_TRUE(gleich(a.Anfangsbestand, b.Anfangsbestand) && gleich(a.Zins, b.Zins) &&
                            gleich(a.ZinsKumuliert, b.ZinsKumuliert) && gleich(a.Tilgung, b.Tilgung) &&
                            gleich(a.TilgungKumuliert, b.TilgungKumuliert) && gleich(a.Rate, b.Rate) &&
                            gleich(a.Endbestand, b.Endbestand) &&
                            gleich(a.SonderKumuliert, b.SonderKumuliert) &&
                            gleich(a.Sonderbetrag, b.Sonderbetrag) && a.TilgungFlag == b.TilgungFlag)
                    << "Plan " << n << ", Monat " << ab + i;
            }
            const int bis = ab + teil->LetzterMonat;
            const Verlaufsstand soll = VerlaufsstandNach(*ganz, bis);
            ASSERT_EQ(std::bit_cast<uint64_t>(stand.Bestand), std::bit_cast<uint64_t>(soll.Bestand)) << n;
            ASSERT_EQ(std::bit_cast<uint64_t>(stand.ZinsKumuliert),
                      std::bit_cast<uint64_t>(soll.ZinsKumuliert));
            ASSERT_EQ(stand.TilgungKumuliert, soll.TilgungKumuliert) << n;
            ASSERT_EQ(stand.SonderKumuliert, soll.SonderKumuliert) << n;
            ASSERT_EQ(std::bit_cast<uint64_t>(teil->Zinssumme), std::bit_cast<uint64_t>(soll.ZinsKumuliert));
            ASSERT_EQ(teil->Restschuld, soll.Bestand) << n;
            if (bis == letzter) {
                ASSERT_EQ(std::bit_cast<uint64_t>(teil->Restschuld),
                          std::bit_cast<uint64_t>(ganz->Restschuld));
                ASSERT_EQ(std::bit_cast<uint64_t>(teil->Zinssumme), std::bit_cast<uint64_t>(ganz->Zinssumme));
                ASSERT_EQ(std::bit_cast<uint64_t>(teil->Tilgungssumme),
                          std::bit_cast<uint64_t>(ganz->Tilgungssumme));
            } else {
                // A payoff ends the piece only where it ends the whole run.
                ASSERT_EQ(teil->LetzterMonat, laenge - 1) << n;
            }
            ab = bis + 1;
        }
    }
}

// The whole-cent run turns a cent count into its double without a
// division; it must be the double nearest to cents / 100, which is also
// what Runden2 gives for that amount.
TEST(Vergleich, CentBetragIstDerNaechsteDouble)
{
    for (int64_t n = -20000000; n <= 20000000; ++n) {
        const double erwartet = static_cast<double>(n) / 100.0;
        ASSERT_EQ(std::bit_cast<uint64_t>(CentBetrag(n)), std::bit_cast<uint64_t>(erwartet)) << n;
        if (n % 7 == 0) {
            ASSERT_EQ(Runden2(erwartet), erwartet) << n;
        }
    }
    Zufall z(6);
    for (int k = 0; k < 5000000; ++k) {
        const int64_t n = z.Ganz(-(int64_t{1} << 38) + 1, (int64_t{1} << 38) - 1);
        const double erwartet = static_cast<double>(n) / 100.0;
        ASSERT_EQ(std::bit_cast<uint64_t>(CentBetrag(n)), std::bit_cast<uint64_t>(erwartet)) << n;
        if (std::fabs(erwartet) < 2147483648.0 && k % 5 == 0) {
            ASSERT_EQ(Runden2(erwartet), erwartet) << n;
        }
    }
}

} // namespace
