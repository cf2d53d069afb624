// What the schedule report prints, computed from a calculation record
// without any window: the value texts of the title block and, for each
// month row, the texts of the amount cells, the bars to print and the
// December rule. The report takes these texts and flags as they are.
#pragma once

#include "engine/Ausblick.h"
#include "engine/Restschuldmodul2.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The two text rules; the report's unit offers them on QString under the
// same names.
namespace Berichtswerte {

// The text unchanged when TextZuZahl reads a number above 0 from it, else
// "keine". The decision rests on the printed digits: "0,00 DM" and "0 Jahre"
// become "keine", a negative value keeps its text with its sign.
std::string TextOderKeine(std::string_view text);

// The currency text of an amount above 0; the empty text for 0 and below.
std::string BetragWennPositiv(double betrag);

} // namespace Berichtswerte

// The value labels of the title block.
struct Titelwerte
{
    std::string Darlehensbetrag; // QRLabel15
    std::string Zinsbindung;     // QRLabel16, " Jahr" for one year, else " Jahre"
    std::string Nominalzins;     // QRLabel18
    std::string Tilgungssatz;    // QRLabel19
    std::string Auszahlung;      // QRLabel24, month and year of row 0, never "keine"
    std::string Monatsrate;      // QRLabel57
    std::string Jahresrate;      // QRLabel59
    std::string Restschuld;      // QRLabel17
    std::string Zinssumme;       // QRLabel21
    std::string Tilgungssumme;   // QRLabel22
    std::string Sondertilgungen; // QRLabel23, SonderKumuliert of the last row
};

// One detail row: the cell texts (empty for amounts of 0 and below) and
// which of the switchable elements print.
struct Zeilenwerte
{
    std::string Monat;            // QRLabel31
    std::string Anfangsbestand;   // QRLabel25
    std::string Zins;             // QRLabel26
    std::string Tilgung;          // QRLabel29
    std::string Sonderbetrag;     // QRLabel30
    std::string Summe;            // QRLabel27
    std::string Endbestand;       // QRLabel28
    std::string ZinsKumuliert;    // QRLabel46
    std::string TilgungKumuliert; // QRLabel47
    bool Tilgungsbalken = false;  // green: a regular repayment that is not suspended
    bool Aussetzungsbalken = false;
    bool Sondertilgungsbalken = false;
    bool Dezemberlinie = false; // the rule that closes every December
};

// The last row the report prints: LetzterMonat, never beyond the table.
uint16_t LetzteBerichtszeile(const TBerechnung& b);

// The payments of a month: Zins + Tilgung + Sonderbetrag in extended
// precision, rounded to cents.
double Zahlungssumme(const TMonatszeile& zeile);

// Regular and special repayments of months 0..this one, in extended
// precision, not rounded.
double TilgungGesamt(const TMonatszeile& zeile);

Titelwerte TitelwerteBerechnen(const TBerechnung& b);

// The date of the page header in the German short form, whatever the
// system's locale: two-digit day, month and year, "25.12.26".
std::string Druckdatum(int tag, int monat, int jahr);

// Row `zeile` of the month table (0..LetzteBerichtszeile).
Zeilenwerte ZeilenwerteBerechnen(const TBerechnung& b, uint16_t zeile);

// The closing band: the outlook beyond the fixed term in three columns
// (the payout and the effective rate; the follow-up; its totals), each a
// heading or none and up to four rows of a caption and a value label. A
// row shows as the tab shows it (AusblickzeileGezeigt); the clipboard's
// schedule takes the same captions.
struct Abschlusszeile
{
    const char* wert = nullptr; // the value label; none: no row
    const char* beschriftung = nullptr;
    std::string Ausblicktexte::*text = nullptr;
};

struct Abschlussspalte
{
    const char* ueberschrift; // none: the column goes on under the one before
    std::array<Abschlusszeile, 4> zeilen;
};

inline constexpr const char* AbschlussUeberschrift = "Ausblick nach Ablauf der Zinsbindung";

inline const std::array<Abschlussspalte, 3> Abschlussspalten = {{
    {"Effektivzins nach PAngV",
     {{{"AusblickAuszahlungsbetrag", "Auszahlungsbetrag", &Ausblicktexte::Auszahlungsbetrag},
       {"AusblickDisagio", "Disagio", &Ausblicktexte::Disagio},
       {"AusblickEffektivzins", "effektiver Jahreszins", &Ausblicktexte::EffektiverJahreszins},
       {}}}},
    {"Nach Ablauf der Zinsbindung",
     {{{"AusblickAnschlusszins", "Anschlusszins", &Ausblicktexte::Anschlusszins},
       {"AusblickAnschlussrate", "Anschlussrate monatlich", &Ausblicktexte::Anschlussrate},
       {"AusblickSchuldenfrei", "schuldenfrei im", &Ausblicktexte::SchuldenfreiIm},
       {"AusblickGesamtlaufzeit", "Gesamtlaufzeit", &Ausblicktexte::Gesamtlaufzeit}}}},
    {nullptr,
     {{{"AusblickLetzteRate", "letzte Rate", &Ausblicktexte::LetzteRate},
       {"AusblickZinsenNachZinsbindung", "Zinsen nach der Zinsbindung",
        &Ausblicktexte::ZinsenNachZinsbindung},
       {"AusblickZinsenInsgesamt", "Zinsen insgesamt", &Ausblicktexte::ZinsenInsgesamt},
       {}}}},
}};

// The payout rate as a title line shows it: "100,00 %".
std::string Auszahlungskurstext(const TBerechnung& b);
