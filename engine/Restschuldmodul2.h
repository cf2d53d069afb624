// The calculation record with its month table and the calculation engine.
//
// The caller writes the input parameters of a TBerechnung, calls
// BerechnungAusfuehren, and reads the derived payment figures, the totals,
// LetzterMonat and the month rows. Every amount of a month row is a whole
// cent value held as the double nearest to it.
//
// Each operation has a form that works on a given record (for tests and
// benchmarks) and a form without argument that works on the one global
// record `Berechnung` of the program.
#pragma once

#include "engine/moduletx.h"

#include <algorithm>
#include <cstdint>

inline constexpr int MonateAnzahl = 181;

// A month index held to the rows of the month table: below the first row
// the first, beyond the last row the last. Every index into the table that
// may lie outside it (a control's position, LetzterMonat, a count from the
// inputs) passes here.
constexpr int Tabellenzeile(int64_t monat)
{
    return static_cast<int>(std::clamp<int64_t>(monat, 0, MonateAnzahl - 1));
}

struct TMonatszeile
{
    uint16_t Monat;          // calendar month 1..12
    uint16_t Jahr;           // calendar year
    double Anfangsbestand;   // balance at the start of the month
    double Zins;             // interest of the month
    double ZinsKumuliert;    // interest of months 0..this one
    double Tilgung;          // regular repayment of the month
    double TilgungKumuliert; // regular repayments of months 0..this one
    double Rate;             // Zins + Tilgung; a special repayment is not part of it
    double Endbestand;       // balance after regular and special repayment
    bool ZinsFlag;           // the interest bar is drawn
    bool TilgungFlag;        // the regular repayment, rounded to cents, is not 0
    bool Aussetzung;         // user mark: regular repayment suspended
    bool Sondertilgung;      // user mark: special repayment in this month
    double Sonderbetrag;     // user mark: its amount (lowered by the run when too large)
    double SonderKumuliert;  // special repayments applied in months 0..this one
};

struct TBerechnung
{
    uint16_t StartMonat; // 0 = January .. 11 = December
    uint16_t StartJahr;
    double Darlehensbetrag;
    uint8_t Zinsbindung; // years; 0 = no term
    double Nominalzins;  // % per year
    double Tilgungssatz; // % per year
    double Monatsrate;   // DM per period
    double Jahresrate;   // DM per year
    uint8_t TilgungsfreieJahre;
    uint8_t Rueckzahlungsjahre;
    double Auszahlungskurs; // stored, not used by the calculation
    double Anfangsbetrag;
    double Restschuld;
    double Zinssumme;
    double Tilgungssumme;
    uint8_t Perioden; // payments per year; 0 is taken as 12
    TMonatszeile Monate[MonateAnzahl];
    uint16_t LetzterMonat;
};

// The program's one calculation record: zero-filled, with MonateInitialisieren
// already applied by this unit's start-up before anything else can use it.
extern TBerechnung Berechnung;

// Sets ZinsFlag and TilgungFlag, clears Sondertilgung and Sonderbetrag of every row.
void MonateInitialisieren(TBerechnung& b);
void MonateInitialisieren();

// Resets the rows, derives the missing payment figures and runs the schedule.
// Computes nothing (rows reset, LetzterMonat set, derived figures as the
// caller wrote them, totals of the previous calculation and the repayment
// flags kept) when the loan amount or the rate rounds to 0 or less, when it
// or a given payment figure is not finite or reaches 2^31 in magnitude, when
// Zinsbindung is 0, when Rueckzahlungsjahre is given but not above
// TilgungsfreieJahre, and likewise when a derived payment figure or an
// amount of the run (a row or a total) is not finite or reaches 2^31 in
// magnitude. LetzterMonat never goes beyond row 180.
void BerechnungAusfuehren(TBerechnung& b);
void BerechnungAusfuehren();

// Runs months 0..LetzterMonat (stopping at a payoff) and writes the totals.
void VerlaufBerechnen(TBerechnung& b);
void VerlaufBerechnen();

// Where a run stands after a month: the balance left and the running sums
// of months 0..that one (ZinsKumuliert, TilgungKumuliert, SonderKumuliert
// of its row). Every figure a cent value, as the rows hold them.
struct Verlaufsstand
{
    double Bestand = 0.0;
    double ZinsKumuliert = 0.0;
    double TilgungKumuliert = 0.0;
    double SonderKumuliert = 0.0;
};

// The stand after month `monat` of the record's last run (held to the
// table's rows).
Verlaufsstand VerlaufsstandNach(const TBerechnung& b, int monat);

// Continues a run beyond the months of another record (the months after a
// fixed-interest term, a follow-up financing, a loan of a financing plan):
// months 0..LetzterMonat of `b` are run as the months that follow `von`,
// with the month rule of VerlaufBerechnen, bit for bit as if they were
// further rows of the same schedule.
//
// The caller writes Nominalzins, Perioden (0 is taken as 12), Monatsrate
// and LetzterMonat of `b` (at most MonateAnzahl - 1; the months are held to
// the table), and the marks of its rows (a row with Aussetzung or
// Sondertilgung counts as in the schedule; MonateInitialisieren clears the
// special repayments). The run sets Anfangsbetrag to von.Bestand, starts
// the running sums of row 0 from those of `von`, computes each row, stops
// at a payoff (LetzterMonat then names the month that paid off), and
// writes the totals: Restschuld, Zinssumme (von's interest included) and
// Tilgungssumme (von's regular and special repayments included). It leaves
// the calendar fields Monat and Jahr of the rows, the derived payment
// figures and the other parameters as they are.
//
// Returns the stand after the last month run, from which the next piece
// of months continues: a run longer than the table is a chain of calls,
// each from the stand the one before returned, which equals running all
// months in one record of enough rows. A balance of 0 in the returned
// stand means the loan is paid off.
Verlaufsstand VerlaufFortsetzen(TBerechnung& b, const Verlaufsstand& von);

// Computes row i from row i - 1; false when the loan was paid off in month i.
bool MonatBerechnen(TBerechnung& b, uint16_t i);
bool MonatBerechnen(uint16_t i);

float TilgungssatzFuerLaufzeit(uint8_t Perioden, float Zinssatz, float Jahre);
float Potenz(float Basis, float Exponent);
