// The stored offers of the comparison: an offer as a value (calculated
// again it gives its figures to the bit, and so does the window's record
// once the offer is taken back), the cells as the window shows them, the
// best column of each cost row, and the two clipboard forms.
#include "engine/Angebot.h"
#include "engine/moduletx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace {

uint64_t Bits(double v)
{
    return std::bit_cast<uint64_t>(v);
}

// Every figure to the bit (== would take -0 for 0).
::testing::AssertionResult GleicheBits(const Angebotszahlen& x, const Angebotszahlen& y)
{
    const Ausblick& a = x.Ausblickwerte;
    const Ausblick& b = y.Ausblickwerte;
    const double links[] = {x.Darlehensbetrag,  x.Auszahlungskurs,   x.Nominalzins, x.Tilgungssatz,
                            x.Monatsrate,       x.Sondertilgungen,   x.Restschuld,  x.Zinssumme,
                            x.AnschlussTilgung, a.Auszahlungsbetrag, a.Disagio,     a.EffektiverJahreszins,
                            a.Anschlusszins,    a.Anschlussrate,     a.LetzteRate,  a.ZinsenNachZinsbindung,
                            a.ZinsenInsgesamt};
    const double rechts[] = {y.Darlehensbetrag,  y.Auszahlungskurs,   y.Nominalzins, y.Tilgungssatz,
                             y.Monatsrate,       y.Sondertilgungen,   y.Restschuld,  y.Zinssumme,
                             y.AnschlussTilgung, b.Auszahlungsbetrag, b.Disagio,     b.EffektiverJahreszins,
                             b.Anschlusszins,    b.Anschlussrate,     b.LetzteRate,  b.ZinsenNachZinsbindung,
                             b.ZinsenInsgesamt};
    for (size_t i = 0; i < std::size(links); ++i)
        if (Bits(links[i]) != Bits(rechts[i]))
            return ::testing::AssertionFailure() << "figure " << i << ": " << links[i] << " != " << rechts[i];
    if (x.Berechnet != y.Berechnet || x.Zinsbindung != y.Zinsbindung || a.Art != b.Art ||
        a.EffektivzinsBekannt != b.EffektivzinsBekannt || a.LetzterMonat != b.LetzterMonat ||
        a.LetztesJahr != b.LetztesJahr || a.Raten != b.Raten)
        return ::testing::AssertionFailure() << "a flag, the term, the outcome or the payoff differs";
    return ::testing::AssertionSuccess();
}

struct Angebotsfall
{
    const char* name;
    Vorgabetexte felder;
    uint16_t startMonat, startJahr;
    std::function<void(TBerechnung&)> marken;
    std::string anschlusszins, anschlussTilgung;
};

void PrintTo(const Angebotsfall& f, std::ostream* os)
{
    *os << f.name;
}

Vorgabetexte Felder(const char* kurs, const char* zins, const char* jahre, const char* tilgung = "1,00 %")
{
    return {"250.000,00 DM", kurs, jahre, zins, tilgung, "", ""};
}

void Keine(TBerechnung&) {}

// 5.000 DM every March, the repayment suspended for the first half of 2001
// and in one month.
void SonderUndAussetzung(TBerechnung& b)
{
    for (int i = 2; i < MonateAnzahl; i += 12) {
        b.Monate[i].Sondertilgung = true;
        b.Monate[i].Sonderbetrag = 5000;
    }
    for (int i = 24; i < 30; ++i)
        b.Monate[i].Aussetzung = true;
    b.Monate[77].Aussetzung = true;
}

// A special repayment beyond the balance in month 20, which the run lowers
// to it (the loan is repaid there), and marks after it that no run reaches.
void SonderUeberDemBestand(TBerechnung& b)
{
    b.Monate[20].Sondertilgung = true;
    b.Monate[20].Sonderbetrag = 900000;
    b.Monate[40].Sondertilgung = true;
    b.Monate[40].Sonderbetrag = 1000;
    b.Monate[50].Aussetzung = true;
}

// The window as the user left it before: another loan, other marks (every
// `abstand`-th month), a special repayment it lowered; its totals are those
// of that run.
std::unique_ptr<TBerechnung> FensterMitAnderemDarlehen(int abstand)
{
    auto w = std::make_unique<TBerechnung>();
    MonateInitialisieren(*w);
    for (int i = 0; i < MonateAnzahl; i += abstand) {
        w->Monate[i].Sondertilgung = true;
        w->Monate[i].Sonderbetrag = 333.33;
        w->Monate[i + 1 < MonateAnzahl ? i + 1 : i].Aussetzung = true;
    }
    w->Monate[60].Sonderbetrag = 5000000;
    VorgabenUebernehmen(*w, {"80.000,00 DM", "99,00 %", "8 Jahr(e)", "9,00 %", "", "900,00 DM", ""}, 3, 2005);
    BerechnungAusfuehren(*w);
    return w;
}

// What the calculate operation of the window does with its record, and the
// figures it then shows.
Angebotszahlen ImFensterGerechnet(TBerechnung& w, const Angebotseingaben& e)
{
    VorgabenUebernehmen(w, e.Felder, e.StartMonat, e.StartJahr);
    BerechnungAusfuehren(w);
    const Anschlussvorgaben v = AnschlussvorgabenAus(e.Anschlusszins, e.AnschlussTilgung);
    return AngebotszahlenAus(w, AusblickBerechnen(w, v), v);
}

class AngebotTest : public testing::TestWithParam<Angebotsfall>
{
protected:
    // The offer as the window stores it on "übernehmen": its fields, month
    // and marks after the window calculated it.
    Angebotseingaben Uebernommen(Angebotszahlen& imFenster) const
    {
        const Angebotsfall& f = GetParam();
        // The user removed the marks of the other loan and set the offer's.
        auto w = FensterMitAnderemDarlehen(7);
        for (TMonatszeile& m : w->Monate) {
            m.Aussetzung = m.Sondertilgung = false;
            m.Sonderbetrag = 0;
        }
        f.marken(*w);
        Angebotseingaben e;
        e.Felder = f.felder;
        e.StartMonat = f.startMonat;
        e.StartJahr = f.startJahr;
        e.Anschlusszins = f.anschlusszins;
        e.AnschlussTilgung = f.anschlussTilgung;
        imFenster = ImFensterGerechnet(*w, e);
        return AngebotseingabenAus(*w, f.felder, f.startMonat, f.startJahr, f.anschlusszins,
                                   f.anschlussTilgung);
    }
};

TEST_P(AngebotTest, GespeichertWieImFensterGerechnet)
{
    Angebotszahlen imFenster;
    const Angebotseingaben e = Uebernommen(imFenster);
    const Angebot a = AngebotBerechnen(e);
    EXPECT_EQ(a.Eingaben, e);
    EXPECT_TRUE(GleicheBits(a.Zahlen, imFenster));
    // Calculated again it is the same value.
    const Angebot b = AngebotBerechnen(a.Eingaben);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(GleicheBits(a.Zahlen, b.Zahlen));
}

TEST_P(AngebotTest, ZurueckgeholtUndGerechnetGibtDieGespeichertenZahlen)
{
    Angebotszahlen imFenster;
    const Angebot a = AngebotBerechnen(Uebernommen(imFenster));
    // Taken back into a window that meanwhile shows another loan.
    auto w = FensterMitAnderemDarlehen(5);
    MarkenEinsetzen(*w, a.Eingaben);
    EXPECT_TRUE(GleicheBits(ImFensterGerechnet(*w, a.Eingaben), a.Zahlen));
    // The window's marks are the offer's again.
    EXPECT_EQ(AngebotseingabenAus(*w, a.Eingaben.Felder, a.Eingaben.StartMonat, a.Eingaben.StartJahr,
                                  a.Eingaben.Anschlusszins, a.Eingaben.AnschlussTilgung),
              a.Eingaben);
}

TEST_P(AngebotTest, DerDatensatzDesProgrammsBleibtUnberuehrt)
{
    auto vorher = std::make_unique<TBerechnung>();
    std::memcpy(vorher.get(), &Berechnung, sizeof Berechnung);
    Angebotszahlen imFenster;
    AngebotBerechnen(Uebernommen(imFenster));
    // Every byte, padding included: the copy was taken byte by byte.
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    EXPECT_EQ(std::memcmp(vorher.get(), &Berechnung, sizeof Berechnung), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Angebote, AngebotTest,
    testing::Values(
        Angebotsfall{"ZehnJahreVoll", Felder("100,00 %", "5,50 %", "10 Jahr(e)"), 9, 1999, Keine, "", ""},
        Angebotsfall{"MitDisagio", Felder("96,00 %", "5,20 %", "10 Jahr(e)"), 9, 1999, Keine, "", ""},
        Angebotsfall{"FuenfzehnJahre", Felder("100,00 %", "5,50 %", "15 Jahr(e)"), 0, 2000, Keine, "", ""},
        Angebotsfall{"SonderUndAussetzung", Felder("98,00 %", "6,10 %", "12 Jahr(e)"), 1, 2001,
                     SonderUndAussetzung, "7,25 %", "2,00 %"},
        Angebotsfall{"SonderUeberDemBestand",
                     {"20.000,00 DM", "100,00 %", "5 Jahr(e)", "6,00 %", "3,00 %", "", ""},
                     5,
                     1998,
                     SonderUeberDemBestand,
                     "",
                     ""},
        Angebotsfall{"Monatsrate",
                     {"150.000,00 DM", "100,00 %", "10 Jahr(e)", "6,00 %", "", "900,00 DM", ""},
                     11,
                     2010,
                     Keine,
                     "9,00 %",
                     ""},
        Angebotsfall{"AnschlussDecktZinsNicht", Felder("100,00 %", "5,50 %", "10 Jahr(e)"), 9, 1999, Keine,
                     "20,00 %", ""},
        Angebotsfall{"NichtGerechnet", Felder("100,00 %", "5,50 %", ""), 9, 1999, SonderUndAussetzung, "",
                     ""}),
    [](const testing::TestParamInfo<Angebotsfall>& i) { return std::string(i.param.name); });

// --- The cells ------------------------------------------------------------

// Three real-looking offers: 250.000 DM at 5,5 % paid out in full, at
// 5,2 % with 4 % disagio, both fixed for ten years, and at 5,5 % for
// fifteen years; 1 % initial repayment each, payout October 1999.
Angebot Angebot1()
{
    return AngebotBerechnen({Felder("100,00 %", "5,50 %", "10 Jahr(e)"), 9, 1999, {}, "", ""});
}
Angebot Angebot2()
{
    return AngebotBerechnen({Felder("96,00 %", "5,20 %", "10 Jahr(e)"), 9, 1999, {}, "", ""});
}
Angebot Angebot3()
{
    return AngebotBerechnen({Felder("100,00 %", "5,50 %", "15 Jahr(e)"), 9, 1999, {}, "", ""});
}

TEST(Angebotsvergleich, ZellenWieImFensterUndImBericht)
{
    // Checked by hand: 250.000 * 6,5 % / 12 = 1.354,17 DM and
    // 250.000 * 6,2 % / 12 = 1.291,67 DM a month; the rest of the figures
    // from the same schedules redone on whole cents with exact fractions.
    const Angebot a = Angebot1();
    const Angebot b = Angebot2();
    const std::pair<Vergleichszeile, std::pair<const char*, const char*>> zeilen[] = {
        {Vergleichszeile::Darlehensbetrag, {"250.000,00 DM", "250.000,00 DM"}},
        {Vergleichszeile::Auszahlungskurs, {"100,00 %", "96,00 %"}},
        {Vergleichszeile::Zinsbindung, {"10 Jahre", "10 Jahre"}},
        {Vergleichszeile::Nominalzins, {"5,50 %", "5,20 %"}},
        {Vergleichszeile::Tilgungssatz, {"1,00 %", "1,00 %"}},
        {Vergleichszeile::Monatsrate, {"1.354,17 DM", "1.291,67 DM"}},
        {Vergleichszeile::Sondertilgungen, {"0,00 DM", "0,00 DM"}},
        {Vergleichszeile::Restschuld, {"216.768,74 DM", "217.300,46 DM"}},
        {Vergleichszeile::Zinssumme, {"129.269,14 DM", "122.300,86 DM"}},
        {Vergleichszeile::EffektiverJahreszins, {"5,64 %", "5,91 %"}},
        {Vergleichszeile::Anschlusszins, {"5,50 %", "5,20 %"}},
        // The payment stays: 12 * 1.354,17 less 5,5 % of 216.768,74 DM is
        // 1,9965 % of it, and 12 * 1.291,67 less 5,2 % of 217.300,46 DM
        // is 1,9330 %.
        {Vergleichszeile::Anschlusstilgung, {"2,00 %", "1,93 %"}},
        {Vergleichszeile::Anschlussrate, {"1.354,17 DM", "1.291,67 DM"}},
        {Vergleichszeile::Gesamtlaufzeit, {"34 Jahre 2 Monate (410 Raten)", "35 Jahre 2 Monate (422 Raten)"}},
        {Vergleichszeile::SchuldenfreiIm, {"November 2033", "November 2034"}},
        {Vergleichszeile::ZinsenInsgesamt, {"304.296,94 DM", "295.031,01 DM"}},
    };
    for (const auto& [zeile, texte] : zeilen) {
        EXPECT_EQ(Zellentext(zeile, a), texte.first) << Zeilenbeschriftung(zeile);
        EXPECT_EQ(Zellentext(zeile, b), texte.second) << Zeilenbeschriftung(zeile);
    }
}

TEST(Angebotsvergleich, ZeilenbeschriftungenInDerReihenfolge)
{
    const char* erwartet[VergleichszeilenAnzahl] = {"Darlehensbetrag",
                                                    "Auszahlungskurs",
                                                    "Zinsbindung",
                                                    "Nominalzins",
                                                    "anf. Tilgung",
                                                    "Monatsrate",
                                                    "Sondertilgungen",
                                                    "Restschuld nach Ablauf der Zinsbindung",
                                                    "Zinsen in der Zinsbindung",
                                                    "effektiver Jahreszins",
                                                    "Anschlusszins",
                                                    "Anschlusstilgung",
                                                    "Anschlussrate monatlich",
                                                    "Gesamtlaufzeit",
                                                    "schuldenfrei im",
                                                    "Zinsen insgesamt"};
    for (int i = 0; i < VergleichszeilenAnzahl; ++i)
        EXPECT_EQ(Zeilenbeschriftung(static_cast<Vergleichszeile>(i)), erwartet[i]);
}

TEST(Angebotsvergleich, ZellenDerBesonderenFaelle)
{
    // One year: singular; repaid within the term: no follow-up rate; never
    // repaid: the sentence in place of the duration; nothing computed: empty.
    const Angebot kurz = AngebotBerechnen(
        {{"10.000,00 DM", "100,00 %", "1 Jahr(e)", "6,00 %", "", "1.000,00 DM", ""}, 10, 1998, {}, "", ""});
    EXPECT_EQ(Zellentext(Vergleichszeile::Zinsbindung, kurz), "1 Jahr");
    EXPECT_EQ(Zellentext(Vergleichszeile::Restschuld, kurz), "0,00 DM");
    EXPECT_EQ(Zellentext(Vergleichszeile::Anschlusszins, kurz), "");
    EXPECT_EQ(Zellentext(Vergleichszeile::Anschlusstilgung, kurz), "");
    EXPECT_EQ(Zellentext(Vergleichszeile::Anschlussrate, kurz), "");
    EXPECT_EQ(Zellentext(Vergleichszeile::Gesamtlaufzeit, kurz), "11 Monate (11 Raten)");
    EXPECT_EQ(Zellentext(Vergleichszeile::SchuldenfreiIm, kurz), "September 1999");

    const Angebot nie =
        AngebotBerechnen({Felder("100,00 %", "5,50 %", "10 Jahr(e)"), 9, 1999, {}, "20,00 %", ""});
    EXPECT_EQ(Zellentext(Vergleichszeile::Gesamtlaufzeit, nie),
              "Die Rate deckt den Anschlusszins nicht: das Darlehen wird so nie getilgt.");
    EXPECT_EQ(Zellentext(Vergleichszeile::SchuldenfreiIm, nie), "");
    EXPECT_EQ(Zellentext(Vergleichszeile::ZinsenInsgesamt, nie), "");
    EXPECT_EQ(Zellentext(Vergleichszeile::Anschlusszins, nie), "20,00 %");
    // The payment that stays repays nothing: it falls short of 20 % by
    // 12,50 % of the debt (12 * 1.354,17 less 20 % of 216.768,74 DM).
    EXPECT_EQ(Zellentext(Vergleichszeile::Anschlusstilgung, nie), "-12,50 %");
    EXPECT_EQ(Zellentext(Vergleichszeile::Anschlussrate, nie), "1.354,17 DM");

    // A follow-up repayment given: that rate, and the payment it derives
    // from the remaining debt (7,25 % + 2 % of 216.768,74 DM a year).
    const Angebot gegeben =
        AngebotBerechnen({Felder("100,00 %", "5,50 %", "10 Jahr(e)"), 9, 1999, {}, "7,25 %", "2,00 %"});
    EXPECT_EQ(Zellentext(Vergleichszeile::Anschlusstilgung, gegeben), "2,00 %");
    EXPECT_EQ(Zellentext(Vergleichszeile::Anschlussrate, gegeben), "1.670,93 DM");

    const Angebot nichts = AngebotBerechnen({Felder("100,00 %", "5,50 %", ""), 9, 1999, {}, "", ""});
    EXPECT_FALSE(nichts.Zahlen.Berechnet);
    for (int i = 0; i < VergleichszeilenAnzahl; ++i)
        EXPECT_EQ(Zellentext(static_cast<Vergleichszeile>(i), nichts), "");
}

// --- The best column of a row ----------------------------------------------

// An offer given by its figures alone.
struct Figuren
{
    double monatsrate = 1000;
    double restschuld = 100000;
    double zinssumme = 50000;
    double effektiv = 0.06;
    double zinsenInsgesamt = 200000;
    int zinsbindung = 10;
    int raten = 300;
    Ausblicksart art = Ausblicksart::Getilgt;
    bool effektivBekannt = true;
};

Angebot Mit(const Figuren& f)
{
    Angebot a;
    Angebotszahlen& z = a.Zahlen;
    z.Berechnet = true;
    z.Zinsbindung = f.zinsbindung;
    z.Monatsrate = f.monatsrate;
    z.Restschuld = f.restschuld;
    z.Zinssumme = f.zinssumme;
    z.AnschlussTilgung = 1.0;
    z.Ausblickwerte.Art = f.art;
    z.Ausblickwerte.EffektivzinsBekannt = f.effektivBekannt;
    z.Ausblickwerte.EffektiverJahreszins = f.effektiv;
    z.Ausblickwerte.Anschlusszins = 6.0;
    z.Ausblickwerte.Anschlussrate = f.monatsrate;
    z.Ausblickwerte.Raten = f.raten;
    z.Ausblickwerte.LetzterMonat = 1;
    z.Ausblickwerte.LetztesJahr = 2030;
    z.Ausblickwerte.ZinsenInsgesamt = f.zinsenInsgesamt;
    return a;
}

Angebot NichtGerechnet()
{
    return Angebot{};
}

struct BesteFall
{
    const char* name;
    Vergleichszeile zeile;
    Angebotsspalten spalten;
    std::array<bool, AngeboteAnzahl> beste;
};

void PrintTo(const BesteFall& f, std::ostream* os)
{
    *os << f.name;
}

class BesteSpaltenTest : public testing::TestWithParam<BesteFall>
{
};

TEST_P(BesteSpaltenTest, NurWoWenigerKlarBesserIst)
{
    EXPECT_EQ(BesteSpalten(GetParam().zeile, GetParam().spalten), GetParam().beste);
}

using enum Vergleichszeile;
constexpr std::array<bool, 3> Keiner{false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Immer, BesteSpaltenTest,
    testing::Values(
        BesteFall{"EffektivzinsUeberVerschiedeneZinsbindungen",
                  EffektiverJahreszins,
                  {Mit({.effektiv = 0.06, .zinsbindung = 10}), Mit({.effektiv = 0.055, .zinsbindung = 15}),
                   Mit({.effektiv = 0.058, .zinsbindung = 5})},
                  {false, true, false}},
        BesteFall{"EffektivzinsGleichGezeigt",
                  EffektiverJahreszins,
                  {Mit({.effektiv = 0.05641}), Mit({.effektiv = 0.05639}), Mit({.effektiv = 0.0565})},
                  {true, true, false}},
        BesteFall{"EffektivzinsNegativ",
                  EffektiverJahreszins,
                  {Mit({.effektiv = 0.01}), Mit({.effektiv = -0.0198}), Mit({.effektiv = -0.0125})},
                  {false, true, false}},
        BesteFall{"EffektivzinsNichtGezeigtNie",
                  EffektiverJahreszins,
                  {Mit({.effektiv = 0.0, .effektivBekannt = false}), Mit({.effektiv = 0.07}), std::nullopt},
                  {false, true, false}},
        BesteFall{"EineSpalteIstDieBeste",
                  EffektiverJahreszins,
                  {std::nullopt, Mit({}), std::nullopt},
                  {false, true, false}},
        BesteFall{"AlleLeer", EffektiverJahreszins, {std::nullopt, std::nullopt, std::nullopt}, Keiner},
        BesteFall{"NichtGerechnetNie",
                  EffektiverJahreszins,
                  {NichtGerechnet(), Mit({.effektiv = 0.07}), std::nullopt},
                  {false, true, false}},
        BesteFall{"ZinsenInsgesamtUeberVerschiedeneZinsbindungen",
                  ZinsenInsgesamt,
                  {Mit({.zinsenInsgesamt = 310000, .zinsbindung = 10}),
                   Mit({.zinsenInsgesamt = 295000, .zinsbindung = 15}),
                   Mit({.zinsenInsgesamt = 300000, .zinsbindung = 5})},
                  {false, true, false}},
        BesteFall{"ZinsenInsgesamtNieGetilgtNie",
                  ZinsenInsgesamt,
                  {Mit({.zinsenInsgesamt = 0, .art = Ausblicksart::RateDecktZinsNicht}),
                   Mit({.zinsenInsgesamt = 0, .art = Ausblicksart::NichtGetilgt}),
                   Mit({.zinsenInsgesamt = 500000})},
                  {false, false, true}},
        BesteFall{"ZinsenInsgesamtInZinsbindungGetilgt",
                  ZinsenInsgesamt,
                  {Mit({.zinsenInsgesamt = 9000, .art = Ausblicksart::InZinsbindungGetilgt}),
                   Mit({.zinsenInsgesamt = 9000.01}), std::nullopt},
                  {true, false, false}}),
    [](const testing::TestParamInfo<BesteFall>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BeiGleicherZinsbindung, BesteSpaltenTest,
    testing::Values(
        BesteFall{"RestschuldGleicheZinsbindung",
                  Restschuld,
                  {Mit({.restschuld = 100000}), Mit({.restschuld = 90000}), Mit({.restschuld = 95000})},
                  {false, true, false}},
        BesteFall{"RestschuldVerschiedeneZinsbindungen",
                  Restschuld,
                  {Mit({.restschuld = 100000}), Mit({.restschuld = 90000, .zinsbindung = 15}),
                   Mit({.restschuld = 95000})},
                  Keiner},
        BesteFall{"RestschuldGleichAlle", Restschuld, {Mit({}), Mit({}), Mit({})}, {true, true, true}},
        BesteFall{"RestschuldLeereSpalte",
                  Restschuld,
                  {std::nullopt, Mit({.restschuld = 100000}), Mit({.restschuld = 120000})},
                  {false, true, false}},
        // A column whose run computed nothing shows no term and no figure.
        BesteFall{"RestschuldNichtGerechnetZaehltNicht",
                  Restschuld,
                  {NichtGerechnet(), Mit({.restschuld = 100000}), Mit({.restschuld = 90000})},
                  {false, false, true}},
        BesteFall{"ZinssummeGleicheZinsbindung",
                  Zinssumme,
                  {Mit({.zinssumme = 50000, .zinsbindung = 15}), Mit({.zinssumme = 60000, .zinsbindung = 15}),
                   std::nullopt},
                  {true, false, false}},
        BesteFall{"ZinssummeVerschiedeneZinsbindungen",
                  Zinssumme,
                  {Mit({.zinssumme = 50000, .zinsbindung = 5}), Mit({.zinssumme = 60000, .zinsbindung = 15}),
                   std::nullopt},
                  Keiner}),
    [](const testing::TestParamInfo<BesteFall>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Nie, BesteSpaltenTest,
    testing::Values(BesteFall{"Monatsrate",
                              Monatsrate,
                              {Mit({.monatsrate = 1300}), Mit({.monatsrate = 1200}),
                               Mit({.monatsrate = 1250})},
                              Keiner},
                    BesteFall{"Gesamtlaufzeit",
                              Gesamtlaufzeit,
                              {Mit({.raten = 410}), Mit({.raten = 379}), std::nullopt},
                              Keiner},
                    BesteFall{"Anschlussrate",
                              Anschlussrate,
                              {Mit({.monatsrate = 1300}), Mit({.monatsrate = 1200}), std::nullopt},
                              Keiner},
                    BesteFall{"Anschlusstilgung", Anschlusstilgung, {Mit({}), Mit({}), std::nullopt}, Keiner},
                    BesteFall{"Nominalzins", Nominalzins, {Mit({}), Mit({}), std::nullopt}, Keiner},
                    BesteFall{"Darlehensbetrag", Darlehensbetrag, {Mit({}), Mit({}), std::nullopt}, Keiner}),
    [](const testing::TestParamInfo<BesteFall>& i) { return std::string(i.param.name); });

TEST(Angebotsvergleich, DieDreiAngeboteImVergleich)
{
    // The disagio buys the lower payment and interest of the term, and costs
    // the higher effective rate. Fifteen years leave less debt than ten, which
    // no cost of the buyer shows: across the terms no debt and no interest
    // of the term is bold, nor ever the payment.
    const Angebotsspalten spalten{Angebot1(), Angebot2(), Angebot3()};
    EXPECT_EQ(BesteSpalten(Monatsrate, spalten), Keiner);
    EXPECT_EQ(BesteSpalten(Restschuld, spalten), Keiner);
    EXPECT_EQ(BesteSpalten(Zinssumme, spalten), Keiner);
    EXPECT_EQ(BesteSpalten(EffektiverJahreszins, spalten), (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(BesteSpalten(ZinsenInsgesamt, spalten), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(BesteSpalten(Gesamtlaufzeit, spalten), Keiner);

    // The two of ten years: their debt and the interest of their term compare.
    const Angebotsspalten zehn{Angebot1(), Angebot2(), std::nullopt};
    EXPECT_EQ(BesteSpalten(Restschuld, zehn), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(BesteSpalten(Zinssumme, zehn), (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(BesteSpalten(Monatsrate, zehn), Keiner);
}

// --- The clipboard forms ----------------------------------------------------

TEST(Angebotsvergleich, AlsTextMitTabulatoren)
{
    const Angebotsspalten spalten{Angebot1(), std::nullopt, Angebot2()};
    const std::string text = VergleichAlsText(spalten);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "\tAngebot A\tAngebot B\tAngebot C\n");
    EXPECT_NE(text.find("\nMonatsrate\t1.354,17 DM\t\t1.291,67 DM\n"), std::string::npos);
    EXPECT_NE(text.find("\nZinsbindung\t10 Jahre\t\t10 Jahre\n"), std::string::npos);
    EXPECT_NE(text.find("\nschuldenfrei im\tNovember 2033\t\tNovember 2034\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), VergleichszeilenAnzahl + 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), (VergleichszeilenAnzahl + 1) * AngeboteAnzahl);
    EXPECT_EQ(text.back(), '\n');
}

TEST(Angebotsvergleich, AlsHtmlTabelleMitZahlwerten)
{
    const Angebotsspalten spalten{
        Angebot1(), std::nullopt,
        AngebotBerechnen({Felder("100,00 %", "5,50 %", "10 Jahr(e)"), 9, 1999, {}, "20,00 %", ""})};
    const std::string html = VergleichAlsHtml(spalten);
    EXPECT_EQ(html.rfind("<meta charset=\"utf-8\"><table>", 0), 0u);
    EXPECT_NE(html.find("<tr><th></th><th>Angebot A</th><th>Angebot B</th><th>Angebot C</th></tr>"),
              std::string::npos);
    // Each amount with its value and format; the payment is never bold.
    EXPECT_NE(html.find("<tr><td>Monatsrate</td>"
                        "<td sdval=\"1354.17\" sdnum=\"1033;1031;#.##0,00\" x:num=\"1354.17\">"
                        "1.354,17 DM</td><td></td>"
                        "<td sdval=\"1354.17\" sdnum=\"1033;1031;#.##0,00\" x:num=\"1354.17\">"
                        "1.354,17 DM</td></tr>"),
              std::string::npos);
    // The follow-up's assumptions as numbers: the payment that stays and the
    // repayment it amounts to.
    EXPECT_NE(html.find("<tr><td>Anschlusstilgung</td>"
                        "<td sdval=\"2.00\" sdnum=\"1033;1031;0,00\" x:num=\"2.00\">2,00 %</td><td></td>"
                        "<td sdval=\"-12.50\" sdnum=\"1033;1031;0,00\" x:num=\"-12.50\">-12,50 %</td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<tr><td>Anschlussrate monatlich</td>"
                        "<td sdval=\"1354.17\" sdnum=\"1033;1031;#.##0,00\" x:num=\"1354.17\">"
                        "1.354,17 DM</td><td></td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td sdval=\"10\" sdnum=\"1033;1031;0\" x:num=\"10\">10 Jahre</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td sdval=\"5.64\" sdnum=\"1033;1031;0,00\" x:num=\"5.64\"><b>5,64 %</b></td>"),
              std::string::npos);
    // Texts that are no numbers stay plain cells; no duration is bold.
    EXPECT_NE(html.find("<td>34 Jahre 2 Monate (410 Raten)</td><td></td>"
                        "<td>Die Rate deckt den Anschlusszins nicht: das Darlehen wird so nie getilgt.</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>November 2033</td>"), std::string::npos);
    EXPECT_EQ(html.find("<td>1."), std::string::npos) << "an amount without its value";
    size_t zeilen = 0;
    for (size_t p = html.find("<tr>"); p != std::string::npos; p = html.find("<tr>", p + 1))
        ++zeilen;
    EXPECT_EQ(zeilen, static_cast<size_t>(VergleichszeilenAnzahl + 1));
    EXPECT_EQ(html.substr(html.size() - 9), "</table>\n");
}

} // namespace
