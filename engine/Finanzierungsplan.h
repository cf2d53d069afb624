// The financing plan: up to five loans ("Bausteine") of one financing, each
// an annuity loan stored as the offer comparison stores an offer (its inputs
// and the figures of its own record) or a promotional loan. From the parts
// the plan computes what the window "Finanzierungsplan" and its report show:
// the whole plan's figures with its effective rate, the phases of the
// monthly burden, a table per calendar year, the series of the chart, and
// the clipboard forms. Everything in Extended with Runden2 as the schedule
// run is; the window only shows the texts.
//
// Months are counted as absolute month numbers, Jahr * 12 + Monat (Monat 0 =
// January), so that parts paid out in different months share one axis.
#pragma once

#include "engine/Angebot.h"
#include "engine/Foerderdarlehen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

inline constexpr int BausteineHoechstens = 5;

enum class Bausteinart : uint8_t
{
    Annuitaetendarlehen,
    Foerderdarlehen,
};

// "Annuitätendarlehen", "Förderdarlehen": the column "Art".
std::string BausteinartText(Bausteinart a);

struct Baustein
{
    std::string Bezeichnung; // as the table shows it, editable
    std::variant<Angebot, ::Foerderdarlehen> Darlehen;

    friend bool operator==(const Baustein&, const Baustein&) = default;
};

Bausteinart ArtDes(const Baustein& b);

// The parts in the order of the table.
struct Finanzierungsplan
{
    std::vector<Baustein> Bausteine;

    friend bool operator==(const Finanzierungsplan&, const Finanzierungsplan&) = default;
};

// The default Bezeichnung of a new part: "Darlehen k" with the least k ≥ 1
// no part of the plan is called by, and FoerderBezeichnungVorgabe for a
// promotional loan.
std::string VorgabeBezeichnung(const Finanzierungsplan& plan, Bausteinart art);

// A part from a calculation: the annuity loan through AngebotBerechnen, the
// promotional loan through FoerderdarlehenBerechnen. An empty Bezeichnung of
// a promotional part becomes FoerderBezeichnungLeer.
Baustein AnnuitaetenBaustein(std::string bezeichnung, const Angebotseingaben& e);
Baustein FoerderBaustein(std::string bezeichnung, const Foerdereingaben& e);

// Adds a part at the end; false (the plan unchanged) when it holds
// BausteineHoechstens already. The message the window shows then:
inline constexpr const char* SechsterBausteinMeldung = "Ein Finanzierungsplan fasst höchstens 5 Bausteine.";
bool BausteinHinzufuegen(Finanzierungsplan& plan, Baustein b);

// ---------------------------------------------------------------------------
// The run of one part over its whole duration, month by month.

struct Bausteinmonat
{
    double Zins = 0.0;       // interest charged in the month (in a quarter: all in its payment month)
    double Tilgung = 0.0;    // repayment in the month, special repayments included
    double Zahlung = 0.0;    // paid at the end of the month (0 in a month without payment)
    double Restschuld = 0.0; // balance at the end of the month
    // The regular payment in force, which the phases compare: the Monatsrate
    // (the interest in a month with suspended repayment), then the
    // follow-up payment; the interest of a free period, then A, in each
    // month of its quarter when paid quarterly. The last payment, cut to
    // the balance, keeps the payment before it.
    double Rate = 0.0;
    bool InZinsbindung = true;

    friend bool operator==(const Bausteinmonat&, const Bausteinmonat&) = default;
};

struct Bausteinverlauf
{
    int Auszahlungsmonat = 0; // absolute month number of the payout month (index 0 of Monate)
    int Zinsbindungsmonate = 0;
    double Auszahlung = 0.0; // paid out at the start of the payout month
    double Darlehensbetrag = 0.0;
    bool Vierteljaehrlich = false;
    Ausblicksart Art = Ausblicksart::Leer; // how the run ended, as the outlook says it
    std::vector<Bausteinmonat> Monate;     // from the payout month to the last payment (or the last run)

    friend bool operator==(const Bausteinverlauf&, const Bausteinverlauf&) = default;
};

// The months of a part: an annuity part runs its record's term, then its
// follow-up months as the outlook runs them, to the payoff or for
// AnschlussMonateHoechstens months (also when the follow-up payment does
// not cover the interest: the outlook runs none then, the plan needs the
// debt they leave at its horizon); a promotional part its periods. Empty
// Monate when the part's calculation computed nothing.
Bausteinverlauf VerlaufDes(const Baustein& b);

// ---------------------------------------------------------------------------
// The whole plan.

struct Planzahlen
{
    bool Berechnet = false; // at least one part was calculated
    double DarlehenInsgesamt = 0.0;
    double AuszahlungInsgesamt = 0.0;
    int ErsterMonat = 0; // absolute month number of the earliest payout month
    int Horizont = 0;    // H, the absolute month number of the last month of the longest fixed term
    double Gesamteffektivzins = 0.0; // as a fraction, to the end of H
    bool EffektivzinsBekannt = false;
    double RestschuldInsgesamt = 0.0; // at the end of H
    double ZinsenBisHorizont = 0.0;   // interest of all parts to the end of H
    bool Getilgt = false;             // every part is repaid: SchuldenfreiIm and ZinsenInsgesamt hold
    int SchuldenfreiIm = 0;           // absolute month number of the last payment of all parts
    double ZinsenInsgesamt = 0.0;
    std::string Hinweis; // why the plan is not repaid: a part's outlook sentence, with its Bezeichnung

    friend bool operator==(const Planzahlen&, const Planzahlen&) = default;
};

// A phase of "Monatliche Belastung": the months Ab..Bis (absolute month
// numbers) in which every part's regular payment stays the same.
struct Planphase
{
    int Ab = 0;
    int Bis = 0;
    std::vector<double> Raten; // per part in the plan's order; 0 where it is not running
    std::vector<bool> Vierteljaehrlich;
    double Gesamtbelastung = 0.0; // monthly payments + each quarterly payment / 3, cent value

    friend bool operator==(const Planphase&, const Planphase&) = default;
};

struct Jahreswerte
{
    double Zinsen = 0.0;
    double Tilgung = 0.0;
    double Restschuld = 0.0; // at the year's end
    bool Laeuft = false;     // the part has a month in the year

    friend bool operator==(const Jahreswerte&, const Jahreswerte&) = default;
};

// A calendar year of the plan, from the earliest payout to the last payment.
struct Planjahr
{
    uint16_t Jahr = 0;
    std::vector<Jahreswerte> Teile; // per part
    Jahreswerte Summe;

    friend bool operator==(const Planjahr&, const Planjahr&) = default;
};

// The chart: month i is absolute month ErsterMonat + i, up to the last
// payment of all parts (or the last month run).
struct Planreihen
{
    int ErsterMonat = 0;
    std::vector<std::vector<double>>
        Restschulden;                    // per part, its balance at each month's end (0 outside its run)
    std::vector<double> Gesamtbelastung; // per month, as in the phases

    friend bool operator==(const Planreihen&, const Planreihen&) = default;
};

struct Planergebnis
{
    std::vector<Bausteinverlauf> Verlaeufe; // per part
    Planzahlen Zahlen;
    std::vector<Planphase> Phasen;
    std::vector<Planjahr> Jahre;
    Planreihen Reihen;

    friend bool operator==(const Planergebnis&, const Planergebnis&) = default;
};

// Everything the window and the report show of the plan. An empty plan, or
// one whose parts computed nothing, gives Zahlen.Berechnet false and empty
// lists; a part that computed nothing is left out of the figures (its
// row shows empty cells).
Planergebnis PlanBerechnen(const Finanzierungsplan& plan);

// ---------------------------------------------------------------------------
// Texts, as the window shows them.

// "Dezember 2030" for an absolute month number.
std::string PlanMonatstext(int absoluterMonat);

enum class Bausteinspalte : uint8_t
{
    Bezeichnung,
    Art,
    Darlehensbetrag,
    Sollzins,
    Zinsbindung,
    Rate, // the first regular payment, "… DM vierteljährlich" where it is quarterly
    Restschuld,
    EffektiverJahreszins,
    SchuldenfreiIm,
};
inline constexpr int BausteinspaltenAnzahl = 9;

std::string Bausteinkopf(Bausteinspalte s); // "Bezeichnung", …, "Restschuld nach Ablauf der Zinsbindung", …
std::string Bausteinzelle(const Baustein& b, Bausteinspalte s);
// The row's tooltip: "anf. Tilgungssatz 2,45 %" (both kinds), empty when nothing was computed.
std::string Bausteinhinweis(const Baustein& b);

enum class Planzeile : uint8_t
{
    DarlehenInsgesamt,
    AuszahlungInsgesamt,
    Gesamteffektivzins,
    RestschuldInsgesamt,
    ZinsenBisHorizont,
    SchuldenfreiIm,
    ZinsenInsgesamt,
};
inline constexpr int PlanzeilenAnzahl = 7;

// "Gesamteffektivzins bis Dezember 2030", "Restschuld insgesamt im Dezember 2030", …
std::string Planbeschriftung(const Planzahlen& z, Planzeile zeile);
// The value; empty where a figure is not known. SchuldenfreiIm holds the
// Hinweis when the plan is not repaid.
std::string Planwert(const Planzahlen& z, Planzeile zeile);

// The phase table: "ab", "bis", the parts' Bezeichnungen, "Gesamtbelastung je Monat".
std::vector<std::string> Phasenkopf(const Finanzierungsplan& plan);
// One row's cells in the order of Phasenkopf: "Januar 2021", "Dezember 2023",
// "193,33 DM", "1.234,56 DM vierteljährlich", an empty cell for a part not
// running, the Gesamtbelastung.
std::vector<std::string> Phasenzeile(const Planphase& p);

// The year table: "Jahr", then per part "<Bezeichnung> Zinsen", "… Tilgung",
// "… Restschuld", then "Zinsen insgesamt", "Tilgung insgesamt", "Restschuld insgesamt".
std::vector<std::string> Jahreskopf(const Finanzierungsplan& plan);
std::vector<std::string> Jahreszeile(const Planjahr& j);

// The parts, the whole plan and the phases for the clipboard, as one table
// of three blocks parted by an empty row: the parts (header and a row per
// part), the whole plan (caption and value), the phases (Phasenkopf and a
// Phasenzeile per phase). Plain: tabs between cells, "\n" after each row;
// HTML: one <table> (UTF-8, its charset named before it), texts escaped,
// number cells with their value and a German number format (HtmlZelle).
std::string PlanAlsText(const Finanzierungsplan& plan, const Planergebnis& ergebnis);
std::string PlanAlsHtml(const Finanzierungsplan& plan, const Planergebnis& ergebnis);
