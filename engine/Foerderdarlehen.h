// A promotional loan of a financing plan (dialog "Förderdarlehen"): an
// annuity loan with repayment-free start years, paid monthly or quarterly,
// with a fixed-interest term shorter than or equal to its duration and a
// follow-up rate after it. The inputs are held as the dialog holds them (the
// field texts as they stand, the payout month and year, the payment mode);
// the field checks are rules as those of the main window (Feldpruefung.h),
// and the schedule is computed in Extended with Runden2 as the schedule run
// is. Calculated again, a loan gives the same figures to the bit.
#pragma once

#include "engine/Ausblick.h"
#include "engine/Feldpruefung.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Zahlweise : uint8_t
{
    Monatlich,        // 12 payments a year
    Vierteljaehrlich, // 4 payments a year, each at the end of three months from the payout month
};

// "monatlich", "vierteljährlich".
std::string ZahlweiseText(Zahlweise z);

// The payments per year of a payment mode: 12 or 4.
int PeriodenJeJahr(Zahlweise z);

// The texts of the dialog's fields as they stand. The Bezeichnung is the
// plan's part (Baustein::Bezeichnung), not a field of the loan.
struct Foerdertexte
{
    std::string Darlehensbetrag;    // "80.000,00 DM"
    std::string Auszahlungskurs;    // "100,00 %"
    std::string Sollzins;           // "2,90 %"
    std::string Laufzeit;           // "30 Jahr(e)"
    std::string TilgungsfreieJahre; // "3 Jahr(e)"; empty: none
    std::string Zinsbindung;        // "10 Jahr(e)"
    std::string Anschlusszins;      // "4,00 %"; empty: the Sollzins

    friend bool operator==(const Foerdertexte&, const Foerdertexte&) = default;
};

struct Foerdereingaben
{
    Foerdertexte Felder;
    uint16_t StartMonat = 0; // month of the payout, 0 = January (as ComboBox4's index)
    uint16_t StartJahr = 0;  // its year
    ::Zahlweise Zahlweise = Zahlweise::Monatlich;

    friend bool operator==(const Foerdereingaben&, const Foerdereingaben&) = default;
};

// The default Bezeichnung of the dialog's field, and the one a promotional
// part gets when that field is left empty.
inline constexpr const char* FoerderBezeichnungVorgabe = "KfW-Darlehen";
inline constexpr const char* FoerderBezeichnungLeer = "Förderdarlehen";

// The inputs a new loan starts from: the payout at the given month, the
// payout rate "100,00 %", monthly payments, every other field empty.
Foerdereingaben FoerdereingabenVorgabe(uint16_t startMonat, uint16_t startJahr);

// The checked fields of the dialog, in their tab order. (The payout month
// and year come from a list and a spin box with the main window's bounds;
// the payment mode from a list.)
enum class Foerderfeld : uint8_t
{
    Darlehensbetrag,    // 1 DM – 9.999.999 DM
    Auszahlungskurs,    // the main window's bounds, 60 % – 100 %
    Sollzins,           // 0,01 % – 20 %
    Laufzeit,           // 1 – 35 years
    TilgungsfreieJahre, // 0 – 5 years, fewer than the Laufzeit
    Zinsbindung,        // 1 year – the Laufzeit, at most 20 years
    Anschlusszins,      // empty, or 0,01 % – 20 %
};
inline constexpr int FoerderfelderAnzahl = 7;

// The field's caption, also its accessible name ("Sollzins in %", ...).
std::string Foerderbeschriftung(Foerderfeld f);

// The text a field shows when it is entered (the fixed format "80000,00",
// the bare years "30"); none when it keeps its text.
std::optional<std::string> FoerderTextBeimBetreten(Foerderfeld f, std::string_view text);

// What leaving a field comes to (Feldurteil of Feldpruefung.h: the exit
// text, whether the check accepts it, the German message naming the range).
// The free years and the fixed term are checked against the Laufzeit as it
// stands in `felder` (an empty or rejected Laufzeit bounds them by their own
// limits alone); the message then names the range that holds now.
Feldurteil FoerderfeldVerlassen(Foerderfeld f, std::string_view text, const Foerdertexte& felder);

// The first field OK has to refuse, with its message: a required field that
// is empty (Darlehensbetrag, Auszahlungskurs, Sollzins, Laufzeit,
// Zinsbindung) or any field its check rejects, with the others as they
// stand. None when the inputs can be stored.
struct Foerderfehler
{
    Foerderfeld Feld;
    std::string Meldung;
};
std::optional<Foerderfehler> FoerdereingabenPruefen(const Foerdereingaben& e);

// One payment period of the schedule. Months are counted from the payout
// month (month 0); the period's payment falls at the end of month `Monat`
// (monthly: period k in month k; quarterly: in month 3k + 2).
struct Foerderperiode
{
    int Monat = 0;
    double Anfangsbestand = 0.0;
    double Zins = 0.0;
    double Tilgung = 0.0;
    double Rate = 0.0; // Zins + Tilgung, what is paid
    double Endbestand = 0.0;
    bool Zinsbindung = true; // the period lies in the fixed-interest term

    friend bool operator==(const Foerderperiode&, const Foerderperiode&) = default;
};

// The figures of the loan's calculation; Berechnet false (and every figure
// 0) when its inputs do not pass FoerdereingabenPruefen.
struct Foerderzahlen
{
    bool Berechnet = false;
    int Perioden = 12; // p
    double Darlehensbetrag = 0.0;
    double Auszahlungskurs = 0.0;
    double Auszahlungsbetrag = 0.0; // cents of Auszahlungskurs * 0.01 * Darlehensbetrag
    double Sollzins = 0.0;
    double Anschlusszins = 0.0; // the Sollzins when its field is empty
    int Laufzeit = 0;           // years
    int TilgungsfreieJahre = 0;
    int Zinsbindung = 0; // years

    double Zinsrate = 0.0;        // the payment of the first free period (its interest); 0 with none
    double Annuitaet = 0.0;       // A, the payment after the free periods
    double AnfTilgungssatz = 0.0; // "anf. Tilgungssatz" in %, two decimals
    double Restschuld = 0.0;      // after the fixed-interest term
    double ZinsenInZinsbindung = 0.0;
    double EffektiverJahreszins = 0.0; // as a fraction, over the fixed-interest term
    bool EffektivzinsBekannt = false;

    // The run to the payoff, as the outlook reports it: Getilgt or
    // InZinsbindungGetilgt with the last payment, RateDecktZinsNicht when A
    // does not exceed the first follow-up interest, NichtGetilgt after
    // AnschlussMonateHoechstens follow-up months.
    Ausblicksart Art = Ausblicksart::Leer;
    uint16_t LetzterMonat = 0; // calendar month 1..12 of the last payment
    uint16_t LetztesJahr = 0;
    int Raten = 0; // payments from the first to the last
    double LetzteRate = 0.0;
    double ZinsenInsgesamt = 0.0;

    // Every period from the payout to the payoff, or, when the loan is not
    // repaid, to the last one of the AnschlussMonateHoechstens months after
    // the term (a payment that does not cover the interest runs on too, its
    // balance growing).
    std::vector<Foerderperiode> Plan;

    friend bool operator==(const Foerderzahlen&, const Foerderzahlen&) = default;
};

struct Foerderdarlehen
{
    Foerdereingaben Eingaben;
    Foerderzahlen Zahlen;

    friend bool operator==(const Foerderdarlehen&, const Foerderdarlehen&) = default;
};

// Calculates the loan from its inputs.
Foerderdarlehen FoerderdarlehenBerechnen(const Foerdereingaben& e);

// "2,45 %": the anf. Tilgungssatz as the row's tooltip and the print show it.
std::string AnfTilgungssatzText(const Foerderzahlen& z);
