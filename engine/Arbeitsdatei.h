// The work file: everything the user made, as a UTF-8 JSON text that a
// person can read (docs/dateiformat.md describes it field by field). It
// holds the inputs, never the figures: the main window's field texts, the
// payout month and year, the marks of the month rows and the follow-up
// inputs of the tab "Effektivzins", and the same for each stored offer of
// the comparison and each annuity part of the financing plan, and the
// inputs of each promotional part of the plan. Amounts are whole Pfennig,
// rates the texts of their fields.
//
// The reader is strict and all or nothing: a text that is no JSON, is cut
// short, is of another format or a newer version, lacks a field, holds a
// value of the wrong kind or out of what its field's check accepts
// (Feldpruefung.h), a mark outside the month table, or is larger than
// ArbeitsdateiHoechstgroesse gives no state, only a German sentence naming
// the file and the fault. A state it gives holds every field text as the
// field shows it once it is left, so that the window takes it as typed.
#pragma once

#include "engine/Angebot.h"
#include "engine/Finanzierungsplan.h"
#include "engine/Foerderdarlehen.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

inline constexpr std::string_view ArbeitsdateiFormat = "Zinsolt-Arbeitsdatei";
inline constexpr int ArbeitsdateiVersion = 1;
// Larger texts are not read at all.
inline constexpr std::size_t ArbeitsdateiHoechstgroesse = std::size_t{1024} * 1024;
// The payout years the window offers.
inline constexpr int ErstesAuszahlungsjahr = 1997;
inline constexpr int LetztesAuszahlungsjahr = 2020;

// A part of the financing plan as the user made it: its Bezeichnung and
// the inputs its figures are calculated from.
struct Planbausteineingaben
{
    std::string Bezeichnung;
    std::variant<Angebotseingaben, Foerdereingaben> Eingaben;

    friend bool operator==(const Planbausteineingaben&, const Planbausteineingaben&) = default;
};

// What a file holds.
struct Arbeitsstand
{
    Angebotseingaben Rechnung; // the main window
    std::array<std::optional<Angebotseingaben>, AngeboteAnzahl> Angebote{};
    std::vector<Planbausteineingaben> Plan; // at most BausteineHoechstens parts

    friend bool operator==(const Arbeitsstand&, const Arbeitsstand&) = default;
};

// The inputs of a plan's parts, and the plan calculated from them (each
// part through AnnuitaetenBaustein or FoerderBaustein).
std::vector<Planbausteineingaben> PlaneingabenAus(const Finanzierungsplan& plan);
Finanzierungsplan PlanAus(const std::vector<Planbausteineingaben>& teile);

// The offers of the comparison calculated from their inputs.
Angebotsspalten AngeboteAus(const Arbeitsstand& stand);

// The text of a file for the state: two-space indented JSON with a line
// feed at the end. A field's text is written as the field shows it once
// left, so that two states that differ only in how a field being typed
// into shows its value ("7,00" or "7,00 %") give the same text.
std::string ArbeitsdateiText(const Arbeitsstand& stand);

struct Dateiinhalt
{
    std::optional<Arbeitsstand> stand; // set when the text is a sound file
    std::string meldung;               // otherwise the message naming `dateiname`
};

// Reads and checks the text of the file called `dateiname` (its name, as
// the message shows it).
Dateiinhalt ArbeitsdateiLesen(std::string_view text, std::string_view dateiname);

// The message for a file that cannot be read from the disk (its size, or
// the system's error number as engine/Druckfehler.h words it).
std::string ArbeitsdateiZuGross(std::string_view dateiname);
std::string ArbeitsdateiNichtLesbar(std::string_view dateiname, int fehlernummer);
// The message for a file that could not be written.
std::string ArbeitsdateiNichtGeschrieben(std::string_view dateiname, int fehlernummer);
// Whether the text of the state reads back: none when it does; else the
// message saying why `dateiname` was not written (a payment beyond what a
// file holds, a field whose text its check rejects).
std::optional<std::string> ArbeitsstandPruefen(const Arbeitsstand& stand, std::string_view dateiname);
