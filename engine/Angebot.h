// A stored offer of the comparison "Angebotsvergleich": what the user gave
// (the input fields as texts, the payout month and year, the marks of every
// month row, the follow-up inputs of the outlook) and the figures of its own
// calculation. It is a value: calculated again it gives the same figures to
// the bit, and taken back into the window and calculated there it gives
// them too. The comparison table and its clipboard forms are built here as
// well, so the window only shows them.
#pragma once

#include "engine/Ausblick.h"
#include "engine/Restschuldmodul2.h"
#include "engine/Vorgaben.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The three user marks of a month row.
struct Monatsmarke
{
    bool Aussetzung = false;
    bool Sondertilgung = false;
    double Sonderbetrag = 0.0;

    friend bool operator==(const Monatsmarke&, const Monatsmarke&) = default;
};

struct Angebotseingaben
{
    Vorgabetexte Felder;     // Edit1, Edit9, Edit2, Edit3, Edit4, Edit5, Edit6 as they stand
    uint16_t StartMonat = 0; // ComboBox4's index, 0 = January
    uint16_t StartJahr = 0;  // RxSpinEdit3
    std::array<Monatsmarke, MonateAnzahl> Marken{};
    std::string Anschlusszins; // the outlook's follow-up fields as they stand
    std::string AnschlussTilgung;

    friend bool operator==(const Angebotseingaben&, const Angebotseingaben&) = default;
};

// The figures of an offer's own calculation; all 0 when its run computed
// nothing (the figures a record keeps from an earlier run are not its own).
struct Angebotszahlen
{
    bool Berechnet = false; // the run computed (its outlook is not Leer)
    double Darlehensbetrag = 0.0;
    double Auszahlungskurs = 0.0;
    int Zinsbindung = 0;
    double Nominalzins = 0.0;
    double Tilgungssatz = 0.0;
    double Monatsrate = 0.0;
    double Sondertilgungen = 0.0; // SonderKumuliert of the last row
    double Restschuld = 0.0;
    double Zinssumme = 0.0;
    // The follow-up's initial repayment in % of the remaining debt: the rate
    // given for it, or the one the payment that stays amounts to (0 or less
    // when that payment does not cover the follow-up interest).
    double AnschlussTilgung = 0.0;
    Ausblick Ausblickwerte;

    friend bool operator==(const Angebotszahlen&, const Angebotszahlen&) = default;
};

struct Angebot
{
    Angebotseingaben Eingaben;
    Angebotszahlen Zahlen;

    friend bool operator==(const Angebot&, const Angebot&) = default;
};

// The inputs as the window holds them: the field texts and month given, the
// marks read from the record's rows.
Angebotseingaben AngebotseingabenAus(const TBerechnung& b, const Vorgabetexte& felder, uint16_t startMonat,
                                     uint16_t startJahr, std::string anschlusszins,
                                     std::string anschlussTilgung);

// Writes the marks into the record's rows (the other fields of the rows are
// the engine's and are reset by the next run).
void MarkenEinsetzen(TBerechnung& b, const Angebotseingaben& e);

// Calculates the offer on a record of its own, as the calculate operation
// of the window does; the program's record `Berechnung` stays untouched.
Angebot AngebotBerechnen(const Angebotseingaben& e);

// The figures of a record just calculated (the window's own, after
// Button2Click) with its outlook and the follow-up inputs it was computed from.
Angebotszahlen AngebotszahlenAus(const TBerechnung& b, const Ausblick& a, const Anschlussvorgaben& v);

// The rows of the comparison, in the order shown.
enum class Vergleichszeile : uint8_t
{
    Darlehensbetrag,
    Auszahlungskurs,
    Zinsbindung,
    Nominalzins,
    Tilgungssatz,
    Monatsrate,
    Sondertilgungen,
    Restschuld,
    Zinssumme,
    EffektiverJahreszins,
    Anschlusszins,
    Anschlusstilgung,
    Anschlussrate,
    Gesamtlaufzeit,
    SchuldenfreiIm,
    ZinsenInsgesamt,
};
inline constexpr int VergleichszeilenAnzahl = 16;
inline constexpr int AngeboteAnzahl = 3; // "Angebot A", "Angebot B", "Angebot C"

using Angebotsspalten = std::array<std::optional<Angebot>, AngeboteAnzahl>;

// The caption of a row ("Darlehensbetrag", "Restschuld nach Ablauf der Zinsbindung", ...).
std::string Zeilenbeschriftung(Vergleichszeile z);

// The text of a cell, as the window shows the figure elsewhere; empty for
// an empty column or a figure not shown. Amounts and rates of a calculated
// offer show also when they are 0 ("0,00 DM": repaid within the term). In
// place of a duration the row Gesamtlaufzeit holds the outlook's Hinweis
// when the loan is never or not in 100 years repaid.
std::string Zellentext(Vergleichszeile z, const Angebot& a);

// Which filled columns hold the best value of a row: the least, in the rows
// where less is plainly better for the buyer. These are the effective rate
// and the total interest, always; the remaining debt and the interest of the
// term only when every column that shows figures has the same fixed term
// (across terms they measure different spans). The payment, the duration
// and the other rows mark none: a lower payment or a shorter run is no
// lower cost. Ties mark every column that holds the least; empty columns and
// figures not shown are never best.
std::array<bool, AngeboteAnzahl> BesteSpalten(Vergleichszeile z, const Angebotsspalten& spalten);

// The comparison table for the clipboard: a header row ("", "Angebot A", ...)
// and one row per Vergleichszeile, cells as Zellentext. Plain: tabs between
// cells and "\n" after each row; HTML: one <table> (UTF-8, its charset
// named before it), texts escaped, bold cells as <b>; a cell that shows a
// number (an amount, a rate, the years of the term) keeps its text as shown
// and carries the number as the cell's value with a German number format
// for a spreadsheet (sdval and sdnum, x:num), so that it lands as a number.
std::string VergleichAlsText(const Angebotsspalten& spalten);
std::string VergleichAlsHtml(const Angebotsspalten& spalten);
