// The financing plan: the promotional loan's schedule and figures against
// published examples, its follow-up, its field checks, and the whole plan of
// several loans (its effective rate against a published example and against
// each part's own, the horizon, parts paid out later and repaid earlier, the
// phases of the monthly burden, the year table, the chart's series and the
// clipboard).
#include "engine/Finanzierungsplan.h"
#include "engine/moduletx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

Foerdereingaben Foerderung(const char* betrag, const char* zins, const char* laufzeit, const char* frei,
                           const char* bindung, Zahlweise weise = Zahlweise::Monatlich,
                           const char* anschluss = "", uint16_t monat = 0, uint16_t jahr = 2001,
                           const char* kurs = "100,00 %")
{
    Foerdereingaben e = FoerdereingabenVorgabe(monat, jahr);
    e.Felder = {betrag, kurs, zins, laufzeit, frei, bindung, anschluss};
    e.Zahlweise = weise;
    return e;
}

Angebotseingaben Annuitaet(Vorgabetexte felder, uint16_t monat = 0, uint16_t jahr = 2001,
                           std::string anschlusszins = "", std::string anschlussTilgung = "")
{
    Angebotseingaben e;
    e.Felder = std::move(felder);
    e.StartMonat = monat;
    e.StartJahr = jahr;
    e.Anschlusszins = std::move(anschlusszins);
    e.AnschlussTilgung = std::move(anschlussTilgung);
    return e;
}

// A rate as a fraction, shown as the window shows it: "2,94 %".
std::string Satz(double bruch)
{
    return FormatZahl(bruch * 100.0) + " %";
}

const Foerderzahlen& FoerderzahlenDes(const Baustein& b)
{
    return std::get<Foerderdarlehen>(b.Darlehen).Zahlen;
}

const Angebotszahlen& Annuitaetszahlen(const Baustein& b)
{
    return std::get<Angebot>(b.Darlehen).Zahlen;
}

Finanzierungsplan PlanAus(std::vector<Baustein> bausteine)
{
    Finanzierungsplan plan;
    for (Baustein& b : bausteine)
        EXPECT_TRUE(BausteinHinzufuegen(plan, std::move(b)));
    return plan;
}

// --- The promotional loan against published figures -----------------------

struct Veroeffentlicht
{
    const char* name;
    Foerdereingaben eingaben;
    const char* anfTilgung;       // "anf. Tilgungssatz"
    const char* effektiv;         // effective rate over the fixed term; nullptr: not published
    const char* restschuldAnteil; // remaining debt after the fixed term in % of the amount
};

void PrintTo(const Veroeffentlicht& f, std::ostream* os)
{
    *os << f.name;
}

class FoerderdarlehenVeroeffentlicht : public testing::TestWithParam<Veroeffentlicht>
{
};

TEST_P(FoerderdarlehenVeroeffentlicht, TilgungssatzEffektivzinsUndRestschuld)
{
    const Veroeffentlicht& f = GetParam();
    const Foerderzahlen z = FoerderdarlehenBerechnen(f.eingaben).Zahlen;
    ASSERT_TRUE(z.Berechnet);
    EXPECT_EQ(AnfTilgungssatzText(z), f.anfTilgung);
    if (f.effektiv) {
        ASSERT_TRUE(z.EffektivzinsBekannt);
        EXPECT_EQ(Satz(z.EffektiverJahreszins), f.effektiv);
    }
    if (f.restschuldAnteil) {
        EXPECT_EQ(FormatZahl(z.Restschuld / z.Darlehensbetrag * 100.0) + " %", f.restschuldAnteil);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quellen, FoerderdarlehenVeroeffentlicht,
    testing::Values(
        // The KfW calculator as quoted in a builders' forum (2009): 80.000,
        // 30 years, 3 free years, 2,90 %, fixed for 10 years, monthly.
        Veroeffentlicht{"KfW_80000_30Jahre_3frei", Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10"),
                        "2,45 %", "2,94 %", nullptr},
        // A broker's table of the KfW home-ownership programme: 100.000 at
        // 1,49 %, 1 free year, fixed for 10 years, 10 / 15 / 20 / 25 years.
        Veroeffentlicht{"KfW_100000_Laufzeit10", Foerderung("100.000,00 DM", "1,49 %", "10", "1", "10"),
                        "10,39 %", nullptr, "0,00 %"},
        Veroeffentlicht{"KfW_100000_Laufzeit15", Foerderung("100.000,00 DM", "1,49 %", "15", "1", "10"),
                        "6,43 %", nullptr, "38,13 %"},
        Veroeffentlicht{"KfW_100000_Laufzeit20", Foerderung("100.000,00 DM", "1,49 %", "20", "1", "10"),
                        "4,56 %", nullptr, "56,14 %"},
        Veroeffentlicht{"KfW_100000_Laufzeit25", Foerderung("100.000,00 DM", "1,49 %", "25", "1", "10"),
                        "3,47 %", nullptr, "66,62 %"}),
    [](const testing::TestParamInfo<Veroeffentlicht>& i) { return std::string(i.param.name); });

// --- The schedule's rules ---------------------------------------------------

// Monthly, 3 free years, the loan runs its 30 years: interest only first,
// then A, the last period repays the whole balance, paid off in the month
// the duration ends.
TEST(FoerderdarlehenPlan, FreiePeriodenDannAnnuitaetBisZumEndeDerLaufzeit)
{
    const Foerderzahlen z =
        FoerderdarlehenBerechnen(Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10")).Zahlen;
    ASSERT_EQ(z.Plan.size(), 360u);
    for (int j = 0; j < 36; ++j) {
        EXPECT_EQ(z.Plan[static_cast<size_t>(j)].Rate, 193.33) << j; // 80.000 * 2,9 % / 12
        EXPECT_EQ(z.Plan[static_cast<size_t>(j)].Tilgung, 0.0) << j;
    }
    EXPECT_EQ(z.Zinsrate, 193.33);
    EXPECT_EQ(z.Annuitaet, 356.35);
    for (size_t j = 36; j + 1 < z.Plan.size(); ++j)
        EXPECT_EQ(z.Plan[j].Rate, 356.35) << j;
    EXPECT_EQ(z.Plan.back().Endbestand, 0.0);
    EXPECT_EQ(z.Plan.back().Monat, 359);
    EXPECT_LT(std::fabs(z.LetzteRate - 356.35), 1.0); // the rounding residue of the n periods
    EXPECT_EQ(z.Art, Ausblicksart::Getilgt);
    EXPECT_EQ(z.LetzterMonat, 12);
    EXPECT_EQ(z.LetztesJahr, 2030);
    EXPECT_EQ(z.Raten, 360);
    EXPECT_EQ(z.Plan[119].Endbestand, z.Restschuld);
    EXPECT_TRUE(z.Plan[119].Zinsbindung);
    EXPECT_FALSE(z.Plan[120].Zinsbindung);
}

// Quarterly: a payment at the end of every third month from the payout
// month, the free quarters pay 1 % interest, the effective rate of 4 % a
// year paid quarterly is 1,01^4 - 1 = 4,06 %.
TEST(FoerderdarlehenPlan, VierteljaehrlichAmEndeJedesQuartals)
{
    const Foerderdarlehen d = FoerderdarlehenBerechnen(
        Foerderung("40.000,00 DM", "4,00 %", "10", "2", "10", Zahlweise::Vierteljaehrlich, "", 3, 2002));
    const Foerderzahlen& z = d.Zahlen;
    ASSERT_EQ(z.Perioden, 4);
    ASSERT_EQ(z.Plan.size(), 40u);
    for (size_t j = 0; j < z.Plan.size(); ++j)
        EXPECT_EQ(z.Plan[j].Monat, static_cast<int>(3 * j + 2)) << j;
    for (size_t j = 0; j < 8; ++j)
        EXPECT_EQ(z.Plan[j].Rate, 400.0) << j;
    EXPECT_EQ(z.Plan[8].Rate, z.Annuitaet);
    EXPECT_EQ(z.Restschuld, 0.0);
    EXPECT_EQ(z.Art, Ausblicksart::InZinsbindungGetilgt);
    EXPECT_EQ(z.LetzterMonat, 3); // April 2002 + 119 months: March 2012
    EXPECT_EQ(z.LetztesJahr, 2012);
    EXPECT_EQ(Satz(z.EffektiverJahreszins), "4,06 %");
    EXPECT_EQ(Bausteinzelle(FoerderBaustein("Land", d.Eingaben), Bausteinspalte::Rate),
              "400,00 DM vierteljährlich");
}

// A disagio raises the effective rate over the term above the nominal one.
TEST(FoerderdarlehenPlan, DisagioHebtDenEffektivzins)
{
    const Foerderzahlen voll =
        FoerderdarlehenBerechnen(Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10")).Zahlen;
    const Foerderzahlen disagio =
        FoerderdarlehenBerechnen(Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10", Zahlweise::Monatlich,
                                            "", 0, 2001, "96,00 %"))
            .Zahlen;
    EXPECT_EQ(disagio.Auszahlungsbetrag, 76800.0);
    EXPECT_EQ(disagio.Annuitaet, voll.Annuitaet);
    EXPECT_GT(disagio.EffektiverJahreszins, voll.EffektiverJahreszins + 0.004);
}

// After the fixed term the payment stays A at the Anschlusszins, with the
// outlook's outcomes.
struct Anschlussfall
{
    const char* name;
    const char* anschlusszins;
    Ausblicksart art;
    const char* schuldenfrei; // the part's cell "schuldenfrei im"; nullptr: the outlook's sentence
};

void PrintTo(const Anschlussfall& f, std::ostream* os)
{
    *os << f.name;
}

class FoerderAnschluss : public testing::TestWithParam<Anschlussfall>
{
};

TEST_P(FoerderAnschluss, RateBleibtBeimAnschlusszins)
{
    const Anschlussfall& f = GetParam();
    const Baustein b = FoerderBaustein(
        "KfW", Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10", Zahlweise::Monatlich, f.anschlusszins));
    const Foerderzahlen& z = FoerderzahlenDes(b);
    EXPECT_EQ(z.Art, f.art);
    Ausblick ausblick;
    ausblick.Art = f.art;
    EXPECT_EQ(Bausteinzelle(b, Bausteinspalte::SchuldenfreiIm),
              f.schuldenfrei ? f.schuldenfrei : AusblicktexteBerechnen(ausblick).Hinweis);
    // The term is that of the Sollzins whatever follows it.
    EXPECT_EQ(z.Restschuld, 64837.88);
    EXPECT_EQ(Satz(z.EffektiverJahreszins), "2,94 %");
    for (const Foerderperiode& p : z.Plan) {
        if (p.Zinsbindung)
            continue;
        const double zins = std::string(f.anschlusszins).empty() ? 2.90 : TextZuZahl(f.anschlusszins);
        EXPECT_EQ(p.Zins, Runden2(static_cast<double>(static_cast<long double>(zins) / 12.0L *
                                                      (0.01L * static_cast<long double>(p.Anfangsbestand)))))
            << p.Monat;
        if (&p != &z.Plan.back()) {
            EXPECT_EQ(p.Rate, z.Annuitaet) << p.Monat;
        }
    }
    EXPECT_LE(z.Plan.back().Monat, 119 + AnschlussMonateHoechstens);
}

INSTANTIATE_TEST_SUITE_P(
    Anschluss, FoerderAnschluss,
    testing::Values(Anschlussfall{"LeerIstDerSollzins", "", Ausblicksart::Getilgt, "Dezember 2030"},
                    Anschlussfall{"HoeherGetilgtSpaeter", "4,00 %", Ausblicksart::Getilgt, "Mai 2034"},
                    // 64.837,88 * 6,59 % / 12 = 356,07 < A = 356,35: repaid after more than 100 years.
                    Anschlussfall{"KaumUeberDemZins", "6,59 %", Ausblicksart::NichtGetilgt, nullptr},
                    Anschlussfall{"DecktDenZinsNicht", "20,00 %", Ausblicksart::RateDecktZinsNicht, nullptr}),
    [](const testing::TestParamInfo<Anschlussfall>& i) { return std::string(i.param.name); });

// The fixed term ends inside the free years: the free periods after it pay
// the Anschlusszins' interest, then A.
TEST(FoerderdarlehenPlan, ZinsbindungEndetInDenFreijahren)
{
    const Foerderzahlen z = FoerderdarlehenBerechnen(Foerderung("60.000,00 DM", "2,00 %", "10", "4", "2",
                                                                Zahlweise::Monatlich, "3,00 %"))
                                .Zahlen;
    ASSERT_EQ(z.Art, Ausblicksart::Getilgt);
    EXPECT_EQ(z.Restschuld, 60000.0);
    EXPECT_EQ(z.Plan[23].Rate, 100.0); // 60.000 * 2 % / 12
    EXPECT_EQ(z.Plan[24].Rate, 150.0); // 60.000 * 3 % / 12, still free
    EXPECT_EQ(z.Plan[48].Rate, z.Annuitaet);
    EXPECT_GT(z.Raten, 120); // A of 2 % does not repay at 3 % in the 6 years
}

// --- The dialog's field checks ----------------------------------------------

struct Feldfall
{
    const char* name;
    Foerderfeld feld;
    const char* text;
    const char* laufzeit; // the Laufzeit as it stands
    bool angenommen;
    const char* ergebnis; // the exit text when accepted, the message when rejected
};

void PrintTo(const Feldfall& f, std::ostream* os)
{
    *os << f.name;
}

class FoerderFelder : public testing::TestWithParam<Feldfall>
{
};

TEST_P(FoerderFelder, BereichUndMeldung)
{
    const Feldfall& f = GetParam();
    Foerdertexte felder;
    felder.Laufzeit = f.laufzeit;
    const Feldurteil u = FoerderfeldVerlassen(f.feld, f.text, felder);
    EXPECT_EQ(u.angenommen, f.angenommen);
    EXPECT_EQ(f.angenommen ? u.text : u.meldung, f.ergebnis);
}

INSTANTIATE_TEST_SUITE_P(
    Felder, FoerderFelder,
    testing::Values(
        Feldfall{"BetragAngenommen", Foerderfeld::Darlehensbetrag, "80000", "", true, "80.000,00 DM"},
        Feldfall{"BetragUnterEinemDM", Foerderfeld::Darlehensbetrag, "0,50", "", false,
                 "Der Darlehensbetrag sollte im Bereich zwischen 1 DM und 9.999.999 DM liegen."},
        Feldfall{"BetragZuGross", Foerderfeld::Darlehensbetrag, "10000000", "", false,
                 "Der Darlehensbetrag sollte im Bereich zwischen 1 DM und 9.999.999 DM liegen."},
        Feldfall{"KursUnter60", Foerderfeld::Auszahlungskurs, "59 %", "", false,
                 "Der Auszahlungskurs sollte im Bereich zwischen 60 % und 100 % liegen."},
        Feldfall{"SollzinsUntergrenze", Foerderfeld::Sollzins, "0,01", "", true, "0,01 %"},
        Feldfall{"SollzinsUeber20", Foerderfeld::Sollzins, "20,01", "", false,
                 "Der Sollzins sollte im Bereich zwischen 0,01 % und 20 % liegen."},
        Feldfall{"Laufzeit35", Foerderfeld::Laufzeit, "35", "", true, "35 Jahr(e)"},
        Feldfall{"Laufzeit36", Foerderfeld::Laufzeit, "36", "", false,
                 "Die Laufzeit sollte im Bereich zwischen 1 und 35 Jahren liegen."},
        Feldfall{"LaufzeitZuGross", Foerderfeld::Laufzeit, "99999999999", "", false,
                 "Die Laufzeit sollte im Bereich zwischen 1 und 35 Jahren liegen."},
        Feldfall{"FreijahreLeer", Foerderfeld::TilgungsfreieJahre, "", "30", true, ""},
        Feldfall{"FreijahreFuenf", Foerderfeld::TilgungsfreieJahre, "5", "30", true, "5 Jahr(e)"},
        Feldfall{"FreijahreSechs", Foerderfeld::TilgungsfreieJahre, "6", "", false,
                 "Die tilgungsfreien Anlaufjahre sollten im Bereich zwischen 0 und 5 Jahren liegen."},
        Feldfall{"FreijahreNichtKuerzerAlsLaufzeit", Foerderfeld::TilgungsfreieJahre, "3", "3", false,
                 "Die tilgungsfreien Anlaufjahre sollten im Bereich zwischen 0 und 2 Jahren liegen "
                 "(weniger als die Laufzeit)."},
        Feldfall{"FreijahreBeiEinemJahr", Foerderfeld::TilgungsfreieJahre, "1", "1", false,
                 "Bei einer Laufzeit von 1 Jahr sind keine tilgungsfreien Anlaufjahre möglich."},
        Feldfall{"ZinsbindungGleichLaufzeit", Foerderfeld::Zinsbindung, "10", "10", true, "10 Jahr(e)"},
        Feldfall{
            "ZinsbindungUeberLaufzeit", Foerderfeld::Zinsbindung, "12", "10", false,
            "Die Zinsbindung sollte im Bereich zwischen 1 und 10 Jahren liegen (höchstens die Laufzeit)."},
        Feldfall{"ZinsbindungUeber20", Foerderfeld::Zinsbindung, "21", "30", false,
                 "Die Zinsbindung sollte im Bereich zwischen 1 und 20 Jahren liegen."},
        Feldfall{"AnschlusszinsLeer", Foerderfeld::Anschlusszins, "", "", true, ""},
        Feldfall{"AnschlusszinsUeber20", Foerderfeld::Anschlusszins, "25", "", false,
                 "Der Anschlusszins sollte im Bereich zwischen 0,01 % und 20 % liegen."}),
    [](const testing::TestParamInfo<Feldfall>& i) { return std::string(i.param.name); });

// OK refuses the first empty required field or rejected value, and a loan
// that would be refused computes nothing.
TEST(FoerderFelderOk, ErstesFeldDasFehlt)
{
    Foerdereingaben e = Foerderung("80.000,00 DM", "", "30", "3", "10");
    std::optional<Foerderfehler> fehler = FoerdereingabenPruefen(e);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Feld, Foerderfeld::Sollzins);
    EXPECT_EQ(fehler->Meldung, "Der Sollzins sollte im Bereich zwischen 0,01 % und 20 % liegen.");
    EXPECT_FALSE(FoerderdarlehenBerechnen(e).Zahlen.Berechnet);

    // Free years left as they were while the Laufzeit was shortened.
    e = Foerderung("80.000,00 DM", "2,90 %", "3", "3", "3");
    fehler = FoerdereingabenPruefen(e);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Feld, Foerderfeld::TilgungsfreieJahre);
    EXPECT_FALSE(FoerderdarlehenBerechnen(e).Zahlen.Berechnet);

    e = Foerderung("", "2,90 %", "30", "", "10");
    fehler = FoerdereingabenPruefen(e);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Feld, Foerderfeld::Darlehensbetrag);
    EXPECT_EQ(fehler->Meldung,
              "Der Darlehensbetrag sollte im Bereich zwischen 1 DM und 9.999.999 DM liegen.");

    EXPECT_FALSE(FoerdereingabenPruefen(Foerderung("80.000,00 DM", "2,90 %", "30", "", "10")));
}

// --- The whole plan ----------------------------------------------------------

// Stiftung Warentest, "Immobilienkredit: So rechnen Bausparer", Beispiel 1
// (the article gives euros): a bank loan of 100.000 at 3,70 % with 1,70 %
// repayment and a building-society loan of 30.000 at 4,25 % with 300 a
// month, both fixed for 10 years.
Finanzierungsplan Warentest()
{
    return PlanAus({AnnuitaetenBaustein("Bank", Annuitaet({"100.000,00 DM", "100,00 %", "10 Jahr(e)",
                                                           "3,70 %", "1,70 %", "", ""})),
                    AnnuitaetenBaustein("Bausparkasse", Annuitaet({"30.000,00 DM", "100,00 %", "10 Jahr(e)",
                                                                   "4,25 %", "", "300,00 DM", ""}))});
}

TEST(Plan, WarentestBauspar)
{
    const Finanzierungsplan plan = Warentest();
    const Planergebnis e = PlanBerechnen(plan);
    EXPECT_EQ(Bausteinzelle(plan.Bausteine[0], Bausteinspalte::Restschuld), "79.466,27 DM");
    EXPECT_EQ(Bausteinzelle(plan.Bausteine[1], Bausteinspalte::Restschuld), "1.091,02 DM");
    EXPECT_EQ(Planbeschriftung(e.Zahlen, Planzeile::RestschuldInsgesamt),
              "Restschuld insgesamt im Dezember 2010");
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::RestschuldInsgesamt), "80.557,29 DM");
    EXPECT_EQ(Planbeschriftung(e.Zahlen, Planzeile::Gesamteffektivzins),
              "Gesamteffektivzins bis Dezember 2010");
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::Gesamteffektivzins), "3,86 %");
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::DarlehenInsgesamt), "130.000,00 DM");
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::AuszahlungInsgesamt), "130.000,00 DM");
    // 120 payments of 750 less the repayment of 130.000 - 80.557,29.
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::ZinsenBisHorizont), "40.557,29 DM");
    // The later payoff is the bank loan's, as its outlook says it.
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::SchuldenfreiIm),
              Bausteinzelle(plan.Bausteine[0], Bausteinspalte::SchuldenfreiIm));
    EXPECT_EQ(e.Zahlen.ZinsenInsgesamt,
              Runden2(Annuitaetszahlen(plan.Bausteine[0]).Ausblickwerte.ZinsenInsgesamt +
                      Annuitaetszahlen(plan.Bausteine[1]).Ausblickwerte.ZinsenInsgesamt));
}

// A plan of one part has that part's effective rate: same payout, same
// payments, same remaining debt at the end of the same term.
struct EinTeilFall
{
    const char* name;
    std::function<Baustein()> baustein;
};

void PrintTo(const EinTeilFall& f, std::ostream* os)
{
    *os << f.name;
}

class PlanEinTeil : public testing::TestWithParam<EinTeilFall>
{
};

TEST_P(PlanEinTeil, GesamteffektivzinsIstDerDesBausteins)
{
    const Baustein b = GetParam().baustein();
    const Finanzierungsplan plan = PlanAus({b});
    const Planergebnis e = PlanBerechnen(plan);
    ASSERT_TRUE(e.Zahlen.EffektivzinsBekannt);
    const double eigener = ArtDes(b) == Bausteinart::Foerderdarlehen
                               ? FoerderzahlenDes(b).EffektiverJahreszins
                               : Annuitaetszahlen(b).Ausblickwerte.EffektiverJahreszins;
    // The outlook's solver starts its steps from the nominal rate, the
    // plan's from 0: both end within the last bits of the same root.
    EXPECT_NEAR(e.Zahlen.Gesamteffektivzins, eigener, 1e-15);
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::Gesamteffektivzins),
              Bausteinzelle(b, Bausteinspalte::EffektiverJahreszins));
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::RestschuldInsgesamt),
              Bausteinzelle(b, Bausteinspalte::Restschuld));
}

INSTANTIATE_TEST_SUITE_P(
    EinTeil, PlanEinTeil,
    testing::Values(
        EinTeilFall{"Bankdarlehen",
                    [] {
                        return AnnuitaetenBaustein(
                            "Bank",
                            Annuitaet({"250.000,00 DM", "100,00 %", "10 Jahr(e)", "5,50 %", "1,00 %", "", ""},
                                      9, 1999));
                    }},
        EinTeilFall{"MitDisagioUndSondertilgungen",
                    [] {
                        Angebotseingaben a = Annuitaet(
                            {"250.000,00 DM", "96,00 %", "12 Jahr(e)", "6,10 %", "1,00 %", "", ""}, 1, 2001);
                        for (size_t i = 2; i < a.Marken.size(); i += 12)
                            a.Marken[i] = {false, true, 5000.0};
                        a.Marken[24].Aussetzung = true;
                        return AnnuitaetenBaustein("Bank", a);
                    }},
        EinTeilFall{"InDerZinsbindungGetilgt",
                    [] {
                        return AnnuitaetenBaustein("Bank", Annuitaet({"20.000,00 DM", "100,00 %", "5 Jahr(e)",
                                                                      "6,00 %", "20,00 %", "", ""}));
                    }},
        EinTeilFall{
            "FoerderdarlehenMonatlich",
            [] { return FoerderBaustein("KfW", Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10")); }},
        EinTeilFall{"FoerderdarlehenVierteljaehrlichMitDisagio",
                    [] {
                        return FoerderBaustein("Land", Foerderung("50.000,00 DM", "1,50 %", "25", "5", "20",
                                                                  Zahlweise::Vierteljaehrlich, "4,00 %", 9,
                                                                  2001, "97,00 %"));
                    }}),
    [](const testing::TestParamInfo<EinTeilFall>& i) { return std::string(i.param.name); });

// Two equal loans at the nominal rate, the second paid out half a year
// later: the horizon is the end of the later term, the first runs on in its
// follow-up months at the same rate and payment, and the whole plan costs
// what each loan costs.
TEST(Plan, SpaeterAusgezahlterBaustein)
{
    const Vorgabetexte felder{"100.000,00 DM", "100,00 %", "10 Jahr(e)", "5,00 %", "2,00 %", "", ""};
    const Finanzierungsplan plan = PlanAus({AnnuitaetenBaustein("Erstes", Annuitaet(felder, 0, 2001)),
                                            AnnuitaetenBaustein("Zweites", Annuitaet(felder, 6, 2001))});
    const Planergebnis e = PlanBerechnen(plan);
    EXPECT_EQ(PlanMonatstext(e.Zahlen.ErsterMonat), "Januar 2001");
    EXPECT_EQ(PlanMonatstext(e.Zahlen.Horizont), "Juni 2011");
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::Gesamteffektivzins),
              Bausteinzelle(plan.Bausteine[0], Bausteinspalte::EffektiverJahreszins));

    // The first loan's balance at the end of June 2011, its month 125, is
    // that of the same loan fixed for 11 years: the follow-up runs the
    // schedule's month rule at the same rate and payment.
    const Bausteinverlauf lang = VerlaufDes(AnnuitaetenBaustein(
        "Lang", Annuitaet({"100.000,00 DM", "100,00 %", "11 Jahr(e)", "5,00 %", "2,00 %", "", ""}, 0, 2001)));
    const double ersterImJuni2011 = lang.Monate[125].Restschuld;
    EXPECT_EQ(e.Verlaeufe[0].Monate[125].Restschuld, ersterImJuni2011);
    EXPECT_EQ(e.Zahlen.RestschuldInsgesamt,
              Runden2(ersterImJuni2011 + Annuitaetszahlen(plan.Bausteine[1]).Restschuld));
}

// A shorter term ends before H: that part goes on in its follow-up months,
// at its own follow-up rate; the remaining debt at H is what its own run
// leaves there, here the same loan fixed for the longer term (follow-up rate
// and payment as the term's).
TEST(Plan, KuerzereZinsbindungLaeuftImAnschlussWeiter)
{
    const Finanzierungsplan plan = PlanAus(
        {AnnuitaetenBaustein(
             "Bank", Annuitaet({"100.000,00 DM", "100,00 %", "15 Jahr(e)", "3,70 %", "1,70 %", "", ""})),
         AnnuitaetenBaustein(
             "Kurz", Annuitaet({"50.000,00 DM", "100,00 %", "5 Jahr(e)", "4,00 %", "2,00 %", "", ""}))});
    const Planergebnis e = PlanBerechnen(plan);
    EXPECT_EQ(PlanMonatstext(e.Zahlen.Horizont), "Dezember 2015");
    const Angebotszahlen kurzFuenfzehn =
        AngebotBerechnen(Annuitaet({"50.000,00 DM", "100,00 %", "15 Jahr(e)", "4,00 %", "2,00 %", "", ""}))
            .Zahlen;
    EXPECT_EQ(e.Zahlen.RestschuldInsgesamt,
              Runden2(Annuitaetszahlen(plan.Bausteine[0]).Restschuld + kurzFuenfzehn.Restschuld));
    EXPECT_EQ(e.Zahlen.ZinsenBisHorizont,
              Runden2(Annuitaetszahlen(plan.Bausteine[0]).Zinssumme + kurzFuenfzehn.Zinssumme));
}

// A part repaid before H: nothing of it remains at H, its interest counts
// in full, the burden falls the month after its last payment.
TEST(Plan, BausteinVorDemHorizontGetilgt)
{
    const Finanzierungsplan plan =
        PlanAus({AnnuitaetenBaustein("Bank", Annuitaet({"100.000,00 DM", "100,00 %", "15 Jahr(e)", "3,70 %",
                                                        "1,70 %", "", ""})),
                 AnnuitaetenBaustein("Bausparkasse", Annuitaet({"30.000,00 DM", "100,00 %", "10 Jahr(e)",
                                                                "4,25 %", "", "300,00 DM", ""}))});
    const Planergebnis e = PlanBerechnen(plan);
    const Angebotszahlen& bank = Annuitaetszahlen(plan.Bausteine[0]);
    const Angebotszahlen& bauspar = Annuitaetszahlen(plan.Bausteine[1]);
    ASSERT_EQ(bauspar.Ausblickwerte.Art, Ausblicksart::Getilgt);
    EXPECT_EQ(Bausteinzelle(plan.Bausteine[1], Bausteinspalte::SchuldenfreiIm), "April 2011");
    EXPECT_EQ(e.Zahlen.RestschuldInsgesamt, bank.Restschuld);
    EXPECT_EQ(e.Zahlen.ZinsenBisHorizont, Runden2(bank.Zinssumme + bauspar.Ausblickwerte.ZinsenInsgesamt));

    // April 2011 is month 123 of the plan.
    const Planreihen& r = e.Reihen;
    EXPECT_GT(r.Restschulden[1][122], 0.0);
    EXPECT_EQ(r.Restschulden[1][123], 0.0);
    EXPECT_EQ(r.Restschulden[1][124], 0.0);
    EXPECT_EQ(r.Gesamtbelastung[123], 750.0);
    EXPECT_EQ(r.Gesamtbelastung[124], 450.0);
    ASSERT_EQ(e.Phasen.size(), 2u);
    EXPECT_EQ(PlanMonatstext(e.Phasen[0].Bis), "April 2011");
    EXPECT_EQ(PlanMonatstext(e.Phasen[1].Ab), "Mai 2011");
}

// A promotional loan with 3 free years paid out in January 2001 (follow-up
// at 4 %, the payment stays A), a bank loan paid out in July 2001 (its
// follow-up repays 3 %, a new payment), and a quarterly promotional loan
// with 2 free years paid out in April 2002.
Finanzierungsplan DreiPhasenplan()
{
    return PlanAus({FoerderBaustein("KfW", Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10",
                                                      Zahlweise::Monatlich, "4,00 %")),
                    AnnuitaetenBaustein("Bank", Annuitaet({"100.000,00 DM", "100,00 %", "10 Jahr(e)",
                                                           "3,70 %", "1,70 %", "", ""},
                                                          6, 2001, "", "3,00 %")),
                    FoerderBaustein("Land", Foerderung("40.000,00 DM", "4,00 %", "10", "2", "10",
                                                       Zahlweise::Vierteljaehrlich, "", 3, 2002))});
}

// The phases of "Monatliche Belastung" of that plan.
TEST(Plan, PhasenDerMonatlichenBelastung)
{
    const Finanzierungsplan plan = DreiPhasenplan();
    const Planergebnis e = PlanBerechnen(plan);
    const double anschlussrate = Annuitaetszahlen(plan.Bausteine[1]).Ausblickwerte.Anschlussrate;
    const double quartal = FoerderzahlenDes(plan.Bausteine[2]).Annuitaet;
    ASSERT_EQ(anschlussrate, 443.69);
    ASSERT_EQ(quartal, 1466.84);

    EXPECT_EQ(Phasenkopf(plan),
              (std::vector<std::string>{"ab", "bis", "KfW", "Bank", "Land", "Gesamtbelastung je Monat"}));
    const std::vector<std::vector<std::string>> erwartet = {
        // The KfW loan alone, interest only: 80.000 * 2,9 % / 12.
        {"Januar 2001", "Juni 2001", "193,33 DM", "", "", "193,33 DM"},
        // The bank loan starts later.
        {"Juli 2001", "März 2002", "193,33 DM", "450,00 DM", "", "643,33 DM"},
        // The quarterly loan starts, interest only: 40.000 * 1 %; a third of it a month.
        {"April 2002", "Dezember 2003", "193,33 DM", "450,00 DM", "400,00 DM vierteljährlich", "776,66 DM"},
        // The KfW loan's free years end.
        {"Januar 2004", "März 2004", "356,35 DM", "450,00 DM", "400,00 DM vierteljährlich", "939,68 DM"},
        // The quarterly loan's free years end.
        {"April 2004", "Juni 2011", "356,35 DM", "450,00 DM", "1.466,84 DM vierteljährlich", "1.295,30 DM"},
        // The bank loan's term ends, the follow-up payment differs (the KfW
        // loan's fixed term ended in December 2010 with its payment unchanged).
        {"Juli 2011", "März 2012", "356,35 DM", "443,69 DM", "1.466,84 DM vierteljährlich", "1.288,99 DM"},
        // The quarterly loan is repaid (its last quarter ends in March 2012).
        {"April 2012", Bausteinzelle(plan.Bausteine[1], Bausteinspalte::SchuldenfreiIm), "356,35 DM",
         "443,69 DM", "", "800,04 DM"},
    };
    ASSERT_EQ(e.Phasen.size(), erwartet.size() + 1);
    for (size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(Phasenzeile(e.Phasen[i]), erwartet[i]) << i;
    // The bank loan is repaid; the KfW loan runs alone to its payoff.
    const std::vector<std::string> letzte = Phasenzeile(e.Phasen.back());
    EXPECT_EQ(letzte[1], Bausteinzelle(plan.Bausteine[0], Bausteinspalte::SchuldenfreiIm));
    EXPECT_EQ(letzte[2], "356,35 DM");
    EXPECT_EQ(letzte[5], "356,35 DM");
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::SchuldenfreiIm), letzte[1]);

    // The chart's burden is the phases' month by month.
    for (const Planphase& p : e.Phasen)
        for (int m = p.Ab; m <= p.Bis; ++m)
            EXPECT_EQ(e.Reihen.Gesamtbelastung[static_cast<size_t>(m - e.Reihen.ErsterMonat)],
                      p.Gesamtbelastung);
    EXPECT_EQ(PlanMonatstext(e.Zahlen.Horizont), "März 2012");
}

// Months with suspended repayment pay their interest only: a phase of
// their own; a special repayment changes no regular payment.
TEST(Plan, AussetzungIstEinePhaseSondertilgungNicht)
{
    Angebotseingaben a = Annuitaet({"100.000,00 DM", "100,00 %", "10 Jahr(e)", "3,70 %", "1,70 %", "", ""});
    for (size_t i = 12; i < 15; ++i)
        a.Marken[i].Aussetzung = true;
    a.Marken[30] = {false, true, 10000.0};
    const Finanzierungsplan plan = PlanAus({AnnuitaetenBaustein("Bank", a)});
    const Planergebnis e = PlanBerechnen(plan);
    ASSERT_GE(e.Phasen.size(), 3u);
    EXPECT_EQ(PlanMonatstext(e.Phasen[0].Bis), "Dezember 2001");
    EXPECT_EQ(PlanMonatstext(e.Phasen[1].Ab), "Januar 2002");
    EXPECT_EQ(PlanMonatstext(e.Phasen[1].Bis), "März 2002");
    EXPECT_LT(e.Phasen[1].Gesamtbelastung, 450.0);
    EXPECT_EQ(e.Phasen[2].Gesamtbelastung, 450.0);
    EXPECT_EQ(e.Phasen.size(), 3u);
    // The special repayment is paid in its month, and counts in the rate.
    EXPECT_EQ(e.Verlaeufe[0].Monate[30].Zahlung, 10450.0);
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::Gesamteffektivzins),
              Bausteinzelle(plan.Bausteine[0], Bausteinspalte::EffektiverJahreszins));
}

// The year table of the same plan: every year's interest and repayment add up to the plan's
// interest and loans, its balances are the series' at each December, and
// the last year ends with nothing owed.
TEST(Plan, JahrestabelleStimmtMitVerlaufUndSummen)
{
    const Finanzierungsplan plan = DreiPhasenplan();
    const Planergebnis e = PlanBerechnen(plan);
    ASSERT_TRUE(e.Zahlen.Getilgt);
    ASSERT_EQ(e.Jahre.front().Jahr, 2001);
    ASSERT_EQ(e.Jahre.back().Jahr, 2034);
    double zinsen = 0.0;
    double tilgung = 0.0;
    for (const Planjahr& j : e.Jahre) {
        zinsen = Runden2(zinsen + j.Summe.Zinsen);
        tilgung = Runden2(tilgung + j.Summe.Tilgung);
        const size_t dezember = static_cast<size_t>(j.Jahr * 12 + 11 - e.Reihen.ErsterMonat);
        for (size_t t = 0; t < j.Teile.size(); ++t) {
            const double reihe =
                dezember < e.Reihen.Restschulden[t].size() ? e.Reihen.Restschulden[t][dezember] : 0.0;
            EXPECT_EQ(j.Teile[t].Restschuld, reihe) << j.Jahr << ' ' << t;
        }
    }
    EXPECT_EQ(zinsen, e.Zahlen.ZinsenInsgesamt);
    EXPECT_EQ(tilgung, e.Zahlen.DarlehenInsgesamt);
    EXPECT_EQ(e.Jahre.back().Summe.Restschuld, 0.0);
    // The quarterly loan starts in 2002 and is repaid in 2012.
    EXPECT_EQ(Jahreszeile(e.Jahre[0])[7], "");
    EXPECT_EQ(Jahreszeile(e.Jahre[1])[7], "1.200,00 DM");
    EXPECT_EQ(Jahreszeile(e.Jahre[11])[9], "0,00 DM");
    EXPECT_EQ(Jahreszeile(e.Jahre[12])[9], "");
    EXPECT_EQ(Jahreskopf(plan).size(), Jahreszeile(e.Jahre[0]).size());
}

// The parts' table, the whole plan and the phases reach a spreadsheet as
// numbers; names and months stay texts.
TEST(Plan, ZwischenablageMitZahlzellen)
{
    Finanzierungsplan plan = Warentest();
    plan.Bausteine[0].Bezeichnung = "2. Bank & Co";
    const Planergebnis e = PlanBerechnen(plan);
    const std::string text = PlanAlsText(plan, e);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "Bezeichnung\tArt\tDarlehensbetrag\tSollzins\tZinsbindung\tRate\t"
              "Restschuld nach Ablauf der Zinsbindung\teffektiver Jahreszins\tschuldenfrei im");
    EXPECT_NE(text.find("\nRestschuld insgesamt im Dezember 2010\t80.557,29 DM\n"), std::string::npos);
    EXPECT_NE(text.find("\nGesamteffektivzins bis Dezember 2010\t3,86 %\n"), std::string::npos);
    EXPECT_NE(text.find("\nab\tbis\t2. Bank & Co\tBausparkasse\tGesamtbelastung je Monat\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nJanuar 2001\tApril 2011\t450,00 DM\t300,00 DM\t750,00 DM\n"), std::string::npos);

    const std::string html = PlanAlsHtml(plan, e);
    EXPECT_EQ(html.rfind("<meta charset=\"utf-8\"><table>", 0), 0u);
    EXPECT_NE(html.find("<td>2. Bank &amp; Co</td>"), std::string::npos);
    EXPECT_NE(
        html.find("<td sdval=\"80557.29\" sdnum=\"1033;1031;#.##0,00\" x:num=\"80557.29\">80.557,29 DM</td>"),
        std::string::npos);
    EXPECT_NE(html.find("<td sdval=\"3.86\" sdnum=\"1033;1031;0,00\" x:num=\"3.86\">3,86 %</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>Januar 2001</td><td>April 2011</td><td sdval=\"450.00\""), std::string::npos);
}

// At most five parts; a new annuity part takes the first free number.
TEST(Plan, HoechstensFuenfBausteine)
{
    Finanzierungsplan plan;
    for (int i = 0; i < BausteineHoechstens; ++i)
        EXPECT_TRUE(BausteinHinzufuegen(
            plan, AnnuitaetenBaustein(
                      VorgabeBezeichnung(plan, Bausteinart::Annuitaetendarlehen),
                      Annuitaet({"10.000,00 DM", "100,00 %", "10 Jahr(e)", "5,00 %", "2,00 %", "", ""}))));
    EXPECT_EQ(plan.Bausteine[4].Bezeichnung, "Darlehen 5");
    const Finanzierungsplan vorher = plan;
    EXPECT_FALSE(BausteinHinzufuegen(
        plan, FoerderBaustein("", Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10"))));
    EXPECT_EQ(plan, vorher);
    plan.Bausteine.erase(plan.Bausteine.begin() + 1);
    EXPECT_EQ(VorgabeBezeichnung(plan, Bausteinart::Annuitaetendarlehen), "Darlehen 2");
    EXPECT_EQ(VorgabeBezeichnung(plan, Bausteinart::Foerderdarlehen), "KfW-Darlehen");
    EXPECT_EQ(FoerderBaustein("", Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10")).Bezeichnung,
              "Förderdarlehen");
}

// An empty plan shows nothing; a part that computed nothing is left out of
// the figures and shows empty cells.
TEST(Plan, OhneBerechnetenBaustein)
{
    const Planergebnis leer = PlanBerechnen({});
    EXPECT_FALSE(leer.Zahlen.Berechnet);
    EXPECT_TRUE(leer.Phasen.empty());
    EXPECT_EQ(Planwert(leer.Zahlen, Planzeile::DarlehenInsgesamt), "");
    EXPECT_EQ(Planbeschriftung(leer.Zahlen, Planzeile::Gesamteffektivzins), "Gesamteffektivzins bis");

    Finanzierungsplan plan = Warentest();
    BausteinHinzufuegen(plan, AnnuitaetenBaustein("Leer", Annuitaet({"", "100,00 %", "", "", "", "", ""})));
    const Planergebnis e = PlanBerechnen(plan);
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::RestschuldInsgesamt), "80.557,29 DM");
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::Gesamteffektivzins), "3,86 %");
    EXPECT_EQ(Bausteinzelle(plan.Bausteine[2], Bausteinspalte::Darlehensbetrag), "");
    EXPECT_EQ(Bausteinzelle(plan.Bausteine[2], Bausteinspalte::Art), "Annuitätendarlehen");
    EXPECT_EQ(Phasenzeile(e.Phasen[0]), (std::vector<std::string>{"Januar 2001", "April 2011", "450,00 DM",
                                                                  "300,00 DM", "", "750,00 DM"}));
}

// A part never repaid: the plan shows why in place of its payoff.
TEST(Plan, NichtGetilgterBausteinNenntDenGrund)
{
    Finanzierungsplan plan = Warentest();
    BausteinHinzufuegen(plan, FoerderBaustein("KfW", Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10",
                                                                Zahlweise::Monatlich, "20,00 %")));
    const Planergebnis e = PlanBerechnen(plan);
    EXPECT_FALSE(e.Zahlen.Getilgt);
    Ausblick ausblick;
    ausblick.Art = Ausblicksart::RateDecktZinsNicht;
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::SchuldenfreiIm),
              "KfW: " + AusblicktexteBerechnen(ausblick).Hinweis);
    EXPECT_EQ(Planwert(e.Zahlen, Planzeile::ZinsenInsgesamt), "");
    EXPECT_TRUE(e.Zahlen.EffektivzinsBekannt);

    // Its periods run on at the payment that does not cover the interest:
    // to a longer horizon it owes more than at the end of its own term.
    const Finanzierungsplan laenger =
        PlanAus({AnnuitaetenBaustein("Bank", Annuitaet({"100.000,00 DM", "100,00 %", "15 Jahr(e)", "3,70 %",
                                                        "1,70 %", "", ""})),
                 plan.Bausteine[2]});
    const Planergebnis l = PlanBerechnen(laenger);
    const Foerderzahlen& kfw = FoerderzahlenDes(plan.Bausteine[2]);
    ASSERT_GT(kfw.Plan.size(), 180u);
    EXPECT_GT(kfw.Plan[179].Endbestand, kfw.Restschuld);
    EXPECT_EQ(l.Zahlen.RestschuldInsgesamt,
              Runden2(Annuitaetszahlen(laenger.Bausteine[0]).Restschuld + kfw.Plan[179].Endbestand));
}

// The tooltip's "anf. Tilgungssatz" of either kind.
TEST(Plan, BausteinhinweisNenntDenAnfaenglichenTilgungssatz)
{
    const Finanzierungsplan plan = Warentest();
    EXPECT_EQ(Bausteinhinweis(plan.Bausteine[0]), "anf. Tilgungssatz 1,70 %");
    EXPECT_EQ(Bausteinhinweis(FoerderBaustein("KfW", Foerderung("80.000,00 DM", "2,90 %", "30", "3", "10"))),
              "anf. Tilgungssatz 2,45 %");
}

} // namespace
