// The outlook beyond the fixed-interest term: the effective annual rate of
// the term with the disagio, and the follow-up financing of the remaining
// debt until the loan is repaid. Computed from a calculation record after
// BerechnungAusfuehren, in Extended with Runden2 as the schedule run is; the
// tab "Effektivzins / Anschluss" and the report's closing band show the
// texts of Ausblicktexte as they are.
#pragma once

#include "engine/Restschuldmodul2.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The two inputs of the follow-up, as read from their fields: empty fields
// are std::nullopt. A value outside the bounds of its field's check
// (Feld::Anschlusszins, Feld::AnschlussTilgung) counts as not given.
struct Anschlussvorgaben
{
    std::optional<double> Anschlusszins;    // % per year; none: the nominal rate
    std::optional<double> AnschlussTilgung; // initial repayment in %; none: the payment stays
};

// The two inputs from the texts of their fields. A text its field's check
// rejects (it can stand there while the rejection is on screen) counts as
// an empty field.
Anschlussvorgaben AnschlussvorgabenAus(std::string_view anschlusszins, std::string_view anschlussTilgung);

// At most this many follow-up months are run.
inline constexpr int AnschlussMonateHoechstens = 1200;

enum class Ausblicksart : uint8_t
{
    Leer,                 // the run computed nothing: every figure empty
    InZinsbindungGetilgt, // repaid within the term: payoff and duration, no follow-up
    Getilgt,              // repaid in the follow-up months
    RateDecktZinsNicht,   // the payment does not exceed the first follow-up interest
    NichtGetilgt,         // not repaid after AnschlussMonateHoechstens follow-up months
};

struct Ausblick
{
    Ausblicksart Art = Ausblicksart::Leer;

    // "Effektivzins nach PAngV"
    double Auszahlungsbetrag = 0.0;    // cents of Auszahlungskurs * 0.01 * Darlehensbetrag
    double Disagio = 0.0;              // cents of Darlehensbetrag - Auszahlungsbetrag
    double EffektiverJahreszins = 0.0; // X, as a fraction (0.0723 for 7,23 %)
    bool EffektivzinsBekannt = false;  // false when nothing is paid out (no payout rate)

    // "Nach Ablauf der Zinsbindung"
    double Anschlusszins = 0.0; // % per year used for the follow-up
    double Anschlussrate = 0.0; // monthly payment of the follow-up
    uint16_t LetzterMonat = 0;  // calendar month 1..12 of the last payment
    uint16_t LetztesJahr = 0;   // its year
    int Raten = 0;              // payments from the payout month to the last one
    double LetzteRate = 0.0;    // the last payment
    double ZinsenNachZinsbindung = 0.0;
    double ZinsenInsgesamt = 0.0; // Zinssumme of the term plus the follow-up interest

    friend bool operator==(const Ausblick&, const Ausblick&) = default;
};

// The outlook of the record's last calculation.
Ausblick AusblickBerechnen(const TBerechnung& b, const Anschlussvorgaben& v);

// The effective annual rate X of a loan paid out at once: the payout equals
// the payments discounted at X, zahlungen[k] paid at the end of month k,
// (k + 1) / 12 years after the payout. None when the payout is not above 0,
// when nothing is paid back, or when a figure is not finite.
std::optional<double> EffektiverJahreszinsAus(double auszahlungsbetrag, std::span<const double> zahlungen);

// The value texts as the tab and the report show them; empty where a
// figure is not shown, and a figure with an empty text is shown with no
// caption either. `Hinweis` holds the sentence shown in place of the
// payoff figures ("Die Rate deckt den Anschlusszins nicht: ..." or
// "100 Jahre nach Ablauf der Zinsbindung noch nicht getilgt");
// `Anschlusshinweis` the sentence shown in place of the follow-up inputs
// when there is no follow-up ("Das Darlehen ist innerhalb der Zinsbindung
// getilgt.").
struct Ausblicktexte
{
    std::string Auszahlungsbetrag;    // "240.000,00 DM"
    std::string Disagio;              // "10.000,00 DM"
    std::string EffektiverJahreszins; // "7,23 %"
    std::string Anschlusszins;        // "5,50 %"
    std::string Anschlussrate;        // "1.234,56 DM"
    std::string SchuldenfreiIm;       // "Oktober 2049"
    std::string Gesamtlaufzeit;       // "28 Jahre 11 Monate (347 Raten)"
    std::string LetzteRate;
    std::string ZinsenNachZinsbindung;
    std::string ZinsenInsgesamt;
    std::string Hinweis;
    std::string Anschlusshinweis;
};

Ausblicktexte AusblicktexteBerechnen(const Ausblick& a);

// Whether the row of a figure shows on the tab and in the report's band
// (`wert` one of the value texts of `t`): when it has a text, or when
// nothing was computed (every caption then stands with an empty value).
// A row that does not show leaves its place to the rows below it.
bool AusblickzeileGezeigt(const Ausblicktexte& t, const std::string& wert);
