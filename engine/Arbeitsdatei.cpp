#include "engine/Arbeitsdatei.h"

#include "engine/Druckfehler.h"
#include "engine/Feldpruefung.h"
#include "engine/moduletx.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

// Whole Pfennig up to here are exact in a double and written as whole
// numbers; a payment beyond (the window takes any payment that covers the
// interest) is written as a number in exponent form, whole as well, up to
// PfennigGroesstenfalls.
constexpr int64_t PfennigGenau = 999'999'999'999'999;
constexpr double PfennigGroesstenfalls = 1e306;
// A special repayment the engine can still run with (below 2^31 DM).
constexpr int64_t SonderbetragHoechstens = 214'748'364'799;
// Nesting deeper than this is no file of this program (it nests three deep).
constexpr std::size_t TiefeHoechstens = 16;
constexpr std::string_view ZeichenVorne = "\xe2\x80\x9e";  // „
constexpr std::string_view ZeichenHinten = "\xe2\x80\x9c"; // “

std::string Zitat(std::string_view text)
{
    return std::string(ZeichenVorne) + std::string(text) + std::string(ZeichenHinten);
}

// The zero-free form of a bound: "1", "0,10", "0,01".
std::string Grenze(double wert)
{
    std::string text = FormatZahl(wert);
    if (text.size() > 3 && text.compare(text.size() - 3, 3, ",00") == 0)
        text.resize(text.size() - 3);
    return text;
}

// How a field of the group "Vorgaben" or of the follow-up is held in a file.
enum class Feldart : uint8_t
{
    Pfennig, // the amount as a whole number of Pfennig, 0 for an empty field
    Jahre,   // the whole years, 0 for an empty field
    Text,    // the rate as the field's text
};

struct Dateifeld
{
    Feld feld;
    Feldart art;
    const char* schluessel; // the key in the file
    const char* name;       // the field's caption in the window
};

constexpr Dateifeld Vorgabefelder[] = {
    {Feld::Darlehensbetrag, Feldart::Pfennig, "Darlehensbetrag_Pfennig", "Darlehensbetrag"},
    {Feld::Auszahlungskurs, Feldart::Text, "Auszahlungskurs", "Auszahlungskurs"},
    {Feld::Zinsbindung, Feldart::Jahre, "Zinsbindung_Jahre", "Zinsbindungsfrist"},
    {Feld::Nominalzins, Feldart::Text, "Nominalzins", "Nominalzins in %"},
    {Feld::Tilgungssatz, Feldart::Text, "Tilgungssatz", "anf.Tilgung in %"},
    {Feld::Monatsrate, Feldart::Pfennig, "Monatsrate_Pfennig", "oder monatl. Aufwand"},
    {Feld::Jahresrate, Feldart::Pfennig, "Jahresrate_Pfennig", "oder jährl.Aufwand"},
    {Feld::Anschlusszins, Feldart::Text, "Anschlusszins", "Anschlusszins in %"},
    {Feld::AnschlussTilgung, Feldart::Text, "AnschlussTilgung", "anf. Tilgung in %"},
};

// The fields of a promotional loan, in the dialog's order (the fixed term
// and the free years are checked against the Laufzeit before them).
struct Foerderdateifeld
{
    Foerderfeld feld;
    Feldart art;
    const char* schluessel;
    std::string Foerdertexte::*text;
};

constexpr Foerderdateifeld Foerderfelder[] = {
    {Foerderfeld::Darlehensbetrag, Feldart::Pfennig, "Darlehensbetrag_Pfennig",
     &Foerdertexte::Darlehensbetrag},
    {Foerderfeld::Auszahlungskurs, Feldart::Text, "Auszahlungskurs", &Foerdertexte::Auszahlungskurs},
    {Foerderfeld::Sollzins, Feldart::Text, "Sollzins", &Foerdertexte::Sollzins},
    {Foerderfeld::Laufzeit, Feldart::Jahre, "Laufzeit_Jahre", &Foerdertexte::Laufzeit},
    {Foerderfeld::TilgungsfreieJahre, Feldart::Jahre, "TilgungsfreieJahre",
     &Foerdertexte::TilgungsfreieJahre},
    {Foerderfeld::Zinsbindung, Feldart::Jahre, "Zinsbindung_Jahre", &Foerdertexte::Zinsbindung},
    {Foerderfeld::Anschlusszins, Feldart::Text, "Anschlusszins", &Foerdertexte::Anschlusszins},
};

// A promotional loan's amount and years are held in a file up to here (its
// dialog's check then takes them).
constexpr int64_t FoerderPfennigHoechstens = 999'999'999;
constexpr int64_t FoerderJahreHoechstens = 99;

constexpr std::string_view Annuitaetenart = "Annuitätendarlehen";
constexpr std::string_view Foerderart = "Förderdarlehen";

// The text of a field in the inputs (the follow-up fields are no part of
// the group's texts).
template <class Eingaben> auto& TextDes(Eingaben& e, Feld feld)
{
    auto& f = e.Felder;
    switch (feld) {
    case Feld::Darlehensbetrag:
        return f.darlehensbetrag;
    case Feld::Auszahlungskurs:
        return f.auszahlungskurs;
    case Feld::Zinsbindung:
        return f.zinsbindung;
    case Feld::Nominalzins:
        return f.nominalzins;
    case Feld::Tilgungssatz:
        return f.tilgungssatz;
    case Feld::Monatsrate:
        return f.monatsrate;
    case Feld::Jahresrate:
        return f.jahresrate;
    case Feld::Anschlusszins:
        return e.Anschlusszins;
    case Feld::AnschlussTilgung:
        return e.AnschlussTilgung;
    }
    return f.darlehensbetrag; // NOLINT(bugprone-branch-clone): no other field
}

// The payments are checked by their own bounds, as the calculate operation
// checks them (Vorgaben.h): a payment accepted once stays when the amount
// or the rate changes afterwards.
constexpr Zinsbezug OhneZinsgrenze{0.0, 0.0};

double PfennigHoechstensFuer(Feld feld)
{
    const double obergrenze = RegelFuer(feld).obergrenze;
    if (std::isfinite(obergrenze))
        return static_cast<double>(std::llround(obergrenze * 100.0));
    return PfennigGroesstenfalls;
}

// What a field accepts, as the message names it.
std::string Erlaubt(const Dateifeld& f)
{
    const Feldregel& regel = RegelFuer(f.feld);
    switch (f.art) {
    case Feldart::Pfennig:
        if (!std::isfinite(regel.obergrenze))
            return "ganze Pfennig von 0 bis 1e306 (0: leer)";
        return "0 bis " + std::to_string(std::llround(PfennigHoechstensFuer(f.feld))) + " Pfennig (0: leer)";
    case Feldart::Jahre:
        return "0 bis " + Grenze(regel.obergrenze) + " Jahre (0: leer)";
    case Feldart::Text:
        break;
    }
    return Grenze(regel.untergrenze) + " % bis " + Grenze(regel.obergrenze) + " % oder leer";
}

// The value as the message quotes it: a text as it stands, anything else
// in its JSON form; a long one cut.
std::string Wertzitat(const Json& wert)
{
    std::string text = wert.is_string() ? wert.get<std::string>()
                                        : wert.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > 40) {
        text.resize(40);
        // Not in the middle of a character.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0U) == 0x80U)
            text.pop_back();
        if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80U) != 0)
            text.pop_back();
        text += "\xe2\x80\xa6"; // …
    }
    return text;
}

// Finds the first fault of a text that parses: a JSON text too deep, or
// where its syntax breaks.
class Syntaxpruefung final : public nlohmann::json_sax<Json>
{
public:
    bool null() override { return true; }
    bool boolean(bool /*wert*/) override { return true; }
    bool number_integer(number_integer_t /*wert*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*wert*/) override { return true; }
    bool number_float(number_float_t /*wert*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*wert*/) override { return true; }
    bool binary(binary_t& /*wert*/) override { return true; }
    bool start_object(std::size_t /*anzahl*/) override { return tiefer(); }
    bool key(string_t& /*schluessel*/) override { return true; }
    bool end_object() override { return flacher(); }
    bool start_array(std::size_t /*anzahl*/) override { return tiefer(); }
    bool end_array() override { return flacher(); }
    bool parse_error(std::size_t stelle, const std::string& /*zeichen*/,
                     const nlohmann::detail::exception& /*fehler*/) override
    {
        m_stelle = stelle;
        return false;
    }

    std::size_t tiefe() const { return m_tiefe; }
    bool zuTief() const { return m_zuTief; }
    std::size_t stelle() const { return m_stelle; }

private:
    bool tiefer()
    {
        ++m_tiefe;
        m_zuTief = m_tiefe > TiefeHoechstens;
        return !m_zuTief;
    }
    bool flacher()
    {
        --m_tiefe;
        return true;
    }

    std::size_t m_tiefe = 0;
    bool m_zuTief = false;
    std::size_t m_stelle = 0;
};

// Where in the file a value stands, for the message: the place that lacks
// a field ("der Rechnung", "dem Angebot B") and the words before "im Feld"
// ("", "in Angebot B ", "in der Marke 2 der Rechnung ").
struct Ort
{
    std::string dativ;
    std::string in;
    std::string genitiv = {}; // "der Rechnung", "von Angebot B": whose marks
};

// Reads one state; the first fault ends it and is kept as the sentence
// that follows the file's name.
class Leser
{
public:
    explicit Leser(std::string_view dateiname) : m_datei("Die Datei " + Zitat(dateiname) + " ") {}

    bool gescheitert() const { return !m_fehler.empty(); }
    const std::string& fehler() const { return m_fehler; }

    void scheitern(std::string satz)
    {
        if (m_fehler.empty())
            m_fehler = m_datei + std::move(satz);
    }

    // The member `schluessel` of `objekt`; none (and the fault) when it is missing.
    const Json* feld(const Json& objekt, const char* schluessel, const Ort& ort)
    {
        const auto it = objekt.find(schluessel);
        if (it == objekt.end()) {
            scheitern("ist unvollständig: " + ort.dativ + " fehlt das Feld " + Zitat(schluessel) + ".");
            return nullptr;
        }
        return &*it;
    }

    void falscheArt(const char* schluessel, const Ort& ort, const Json& wert, const char* erwartet)
    {
        scheitern("enthält " + ort.in + "im Feld " + Zitat(schluessel) + " den Wert " +
                  Zitat(Wertzitat(wert)) + "; erwartet ist " + erwartet + ".");
    }

    void ausserhalb(const std::string& name, const Ort& ort, const Json& wert, const std::string& erlaubt)
    {
        scheitern("enthält " + ort.in + "im Feld " + Zitat(name) + " den Wert " + Zitat(Wertzitat(wert)) +
                  "; erlaubt sind " + erlaubt + ".");
    }

    // A whole number within [von, bis]; none (and the fault) otherwise.
    std::optional<int64_t> ganzzahl(const Json& objekt, const char* schluessel, const Ort& ort,
                                    const std::string& name, int64_t von, int64_t bis,
                                    const std::string& erlaubt)
    {
        const Json* wert = feld(objekt, schluessel, ort);
        if (!wert)
            return std::nullopt;
        return ganzzahl(wert, schluessel, ort, name, von, bis, erlaubt);
    }

    std::optional<int64_t> ganzzahl(const Json* wert, const char* schluessel, const Ort& ort,
                                    const std::string& name, int64_t von, int64_t bis,
                                    const std::string& erlaubt)
    {
        if (!wert->is_number()) {
            falscheArt(schluessel, ort, *wert, "eine ganze Zahl");
            return std::nullopt;
        }
        // A whole number beyond the 64 bits comes as an unsigned one or as
        // a floating one, which is no whole count here.
        const bool ganz =
            wert->is_number_integer() &&
            (!wert->is_number_unsigned() ||
             wert->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
        if (ganz) {
            const auto n = wert->get<int64_t>();
            if (n >= von && n <= bis)
                return n;
        }
        ausserhalb(name, ort, *wert, erlaubt);
        return std::nullopt;
    }

    // A whole number of Pfennig from 0 to `bis`, also one in exponent form.
    std::optional<double> pfennig(const Json* wert, const char* schluessel, const Ort& ort,
                                  const std::string& name, double bis, const std::string& erlaubt)
    {
        if (!wert->is_number()) {
            falscheArt(schluessel, ort, *wert, "eine ganze Zahl");
            return std::nullopt;
        }
        const double n = wert->get<double>();
        if (std::isfinite(n) && n >= 0.0 && n <= bis && std::floor(n) == n)
            return n;
        ausserhalb(name, ort, *wert, erlaubt);
        return std::nullopt;
    }

    std::optional<Angebotseingaben> eingaben(const Json& objekt, const Ort& ort);
    std::optional<Foerdereingaben> foerdereingaben(const Json& objekt, const Ort& ort);
    std::optional<Planbausteineingaben> baustein(const Json& objekt, const Ort& ort);
    std::optional<std::pair<uint16_t, uint16_t>> auszahlung(const Json& objekt, const Ort& ort);

private:
    bool vorgabe(const Json& objekt, const Dateifeld& f, const Ort& ort, Angebotseingaben& e);
    bool marken(const Json& objekt, const Ort& ort, Angebotseingaben& e);

    std::string m_datei;
    std::string m_fehler;
};

bool Leser::vorgabe(const Json& objekt, const Dateifeld& f, const Ort& ort, Angebotseingaben& e)
{
    std::string text;
    const Json* wert = nullptr;
    switch (f.art) {
    case Feldart::Pfennig: {
        wert = feld(objekt, f.schluessel, ort);
        if (!wert)
            return false;
        const std::optional<double> betrag =
            pfennig(wert, f.schluessel, ort, f.name, PfennigHoechstensFuer(f.feld), Erlaubt(f));
        if (!betrag)
            return false;
        text = *betrag == 0.0 ? std::string() : FormatWaehrung(*betrag / 100.0);
        break;
    }
    case Feldart::Jahre: {
        wert = feld(objekt, f.schluessel, ort);
        if (!wert)
            return false;
        const std::optional<int64_t> jahre =
            ganzzahl(wert, f.schluessel, ort, f.name, 0, static_cast<int64_t>(RegelFuer(f.feld).obergrenze),
                     Erlaubt(f));
        if (!jahre)
            return false;
        text = *jahre == 0 ? std::string() : std::to_string(*jahre);
        break;
    }
    case Feldart::Text:
        wert = feld(objekt, f.schluessel, ort);
        if (!wert)
            return false;
        if (!wert->is_string()) {
            falscheArt(f.schluessel, ort, *wert, "ein Text");
            return false;
        }
        text = wert->get<std::string>();
        break;
    }
    // The text goes through its field's check as a typed one does; the
    // field then shows it as it does once it is left.
    // An empty field is the state the fields start in, which the calculate
    // operation takes as no value; a field's check refuses it only when the
    // user leaves the field empty.
    const Feldurteil urteil = FeldVerlassen(f.feld, text, OhneZinsgrenze);
    if (!urteil.angenommen && !text.empty()) {
        ausserhalb(f.name, ort, *wert, Erlaubt(f));
        return false;
    }
    TextDes(e, f.feld) = urteil.text;
    return true;
}

bool Leser::marken(const Json& objekt, const Ort& ort, Angebotseingaben& e)
{
    const Json* liste = feld(objekt, "Marken", ort);
    if (!liste)
        return false;
    if (!liste->is_array()) {
        falscheArt("Marken", ort, *liste, "eine Liste");
        return false;
    }
    std::array<bool, MonateAnzahl> belegt{};
    std::size_t nummer = 0;
    for (const Json& marke : *liste) {
        ++nummer;
        // "der Marke 2 der Rechnung", "der Marke 2 von Angebot B"
        const std::string name = "der Marke " + std::to_string(nummer) + " " + ort.genitiv;
        const Ort markenort{name, "in " + name + " "};
        if (!marke.is_object()) {
            falscheArt("Marken", ort, marke, "je Marke ein Objekt");
            return false;
        }
        const std::optional<int64_t> monat =
            ganzzahl(marke, "Monat", markenort, "Monat", 0, MonateAnzahl - 1,
                     "0 bis " + std::to_string(MonateAnzahl - 1) +
                         " (die Monate der Tabelle vom Auszahlungsmonat an)");
        if (!monat)
            return false;
        const auto i = static_cast<std::size_t>(*monat);
        if (belegt[i]) {
            scheitern("enthält " + ort.in + "zwei Marken für den Monat " + std::to_string(*monat) + ".");
            return false;
        }
        belegt[i] = true;
        Monatsmarke& m = e.Marken[i];
        const Json* aussetzung = feld(marke, "Aussetzung", markenort);
        if (!aussetzung)
            return false;
        if (!aussetzung->is_boolean()) {
            falscheArt("Aussetzung", markenort, *aussetzung, "true oder false");
            return false;
        }
        m.Aussetzung = aussetzung->get<bool>();
        const Json* sonder = feld(marke, "Sondertilgung_Pfennig", markenort);
        if (!sonder)
            return false;
        if (sonder->is_null())
            continue;
        const std::optional<int64_t> pfennig = ganzzahl(
            sonder, "Sondertilgung_Pfennig", markenort, "Sondertilgung_Pfennig", 0, SonderbetragHoechstens,
            "0 bis " + std::to_string(SonderbetragHoechstens) + " Pfennig oder null (keine)");
        if (!pfennig)
            return false;
        m.Sondertilgung = true;
        // The amount the engine holds for these Pfennig (as Runden2 writes it).
        m.Sonderbetrag = Runden2(static_cast<double>(*pfennig) / 100.0);
    }
    return true;
}

std::optional<Angebotseingaben> Leser::eingaben(const Json& objekt, const Ort& ort)
{
    if (!objekt.is_object()) {
        scheitern("enthält " + ort.in + "statt der Eingaben den Wert " + Zitat(Wertzitat(objekt)) + ".");
        return std::nullopt;
    }
    Angebotseingaben e;
    for (const Dateifeld& f : Vorgabefelder)
        if (!vorgabe(objekt, f, ort, e))
            return std::nullopt;
    const auto start = auszahlung(objekt, ort);
    if (!start)
        return std::nullopt;
    e.StartMonat = start->first;
    e.StartJahr = start->second;
    if (!marken(objekt, ort, e))
        return std::nullopt;
    return e;
}

std::optional<std::pair<uint16_t, uint16_t>> Leser::auszahlung(const Json& objekt, const Ort& ort)
{
    const std::optional<int64_t> monat = ganzzahl(objekt, "Auszahlungsmonat", ort, "Auszahlungsmonat", 1, 12,
                                                  "1 bis 12 (Januar bis Dezember)");
    if (!monat)
        return std::nullopt;
    const std::optional<int64_t> jahr = ganzzahl(
        objekt, "Auszahlungsjahr", ort, "Auszahlungsjahr", ErstesAuszahlungsjahr, LetztesAuszahlungsjahr,
        std::to_string(ErstesAuszahlungsjahr) + " bis " + std::to_string(LetztesAuszahlungsjahr));
    if (!jahr)
        return std::nullopt;
    return std::pair{static_cast<uint16_t>(*monat - 1), static_cast<uint16_t>(*jahr)};
}

std::optional<Foerdereingaben> Leser::foerdereingaben(const Json& objekt, const Ort& ort)
{
    if (!objekt.is_object()) {
        scheitern("enthält " + ort.in + "statt der Eingaben den Wert " + Zitat(Wertzitat(objekt)) + ".");
        return std::nullopt;
    }
    Foerdereingaben e;
    for (const Foerderdateifeld& f : Foerderfelder) {
        const Json* wert = feld(objekt, f.schluessel, ort);
        if (!wert)
            return std::nullopt;
        std::string text;
        switch (f.art) {
        case Feldart::Pfennig: {
            const std::optional<int64_t> pfennig =
                ganzzahl(wert, f.schluessel, ort, Foerderbeschriftung(f.feld), 0, FoerderPfennigHoechstens,
                         "0 bis " + std::to_string(FoerderPfennigHoechstens) + " Pfennig (0: leer)");
            if (!pfennig)
                return std::nullopt;
            text = *pfennig == 0 ? std::string() : FormatWaehrung(static_cast<double>(*pfennig) / 100.0);
            break;
        }
        case Feldart::Jahre: {
            const std::optional<int64_t> jahre =
                ganzzahl(wert, f.schluessel, ort, Foerderbeschriftung(f.feld), 0, FoerderJahreHoechstens,
                         "0 bis " + std::to_string(FoerderJahreHoechstens) + " Jahre (0: leer)");
            if (!jahre)
                return std::nullopt;
            text = *jahre == 0 ? std::string() : std::to_string(*jahre) + " Jahr(e)";
            break;
        }
        case Feldart::Text:
            if (!wert->is_string()) {
                falscheArt(f.schluessel, ort, *wert, "ein Text");
                return std::nullopt;
            }
            text = wert->get<std::string>();
            break;
        }
        // The dialog's own check, with the fields before it as they stand.
        const Feldurteil urteil = FoerderfeldVerlassen(f.feld, text, e.Felder);
        if (!urteil.angenommen) {
            scheitern("enthält " + ort.in + "im Feld " + Zitat(Foerderbeschriftung(f.feld)) + " den Wert " +
                      Zitat(Wertzitat(*wert)) + ": " + urteil.meldung);
            return std::nullopt;
        }
        e.Felder.*f.text = urteil.text;
    }
    const auto start = auszahlung(objekt, ort);
    if (!start)
        return std::nullopt;
    e.StartMonat = start->first;
    e.StartJahr = start->second;
    const Json* zahlweise = feld(objekt, "Zahlweise", ort);
    if (!zahlweise)
        return std::nullopt;
    const std::string monatlich = ZahlweiseText(Zahlweise::Monatlich);
    const std::string vierteljaehrlich = ZahlweiseText(Zahlweise::Vierteljaehrlich);
    if (zahlweise->is_string() && zahlweise->get<std::string>() == monatlich) {
        e.Zahlweise = Zahlweise::Monatlich;
    } else if (zahlweise->is_string() && zahlweise->get<std::string>() == vierteljaehrlich) {
        e.Zahlweise = Zahlweise::Vierteljaehrlich;
    } else {
        ausserhalb("Zahlweise", ort, *zahlweise, Zitat(monatlich) + " und " + Zitat(vierteljaehrlich));
        return std::nullopt;
    }
    // What the dialog's OK refuses is no part of a plan.
    if (const std::optional<Foerderfehler> fehler = FoerdereingabenPruefen(e)) {
        scheitern("enthält " + ort.in +
                  "ein Förderdarlehen, das sein Dialog nicht annimmt: " + fehler->Meldung);
        return std::nullopt;
    }
    return e;
}

std::optional<Planbausteineingaben> Leser::baustein(const Json& objekt, const Ort& ort)
{
    if (!objekt.is_object()) {
        scheitern("enthält " + ort.in + "statt eines Bausteins den Wert " + Zitat(Wertzitat(objekt)) + ".");
        return std::nullopt;
    }
    Planbausteineingaben b;
    const Json* bezeichnung = feld(objekt, "Bezeichnung", ort);
    if (!bezeichnung)
        return std::nullopt;
    if (!bezeichnung->is_string()) {
        falscheArt("Bezeichnung", ort, *bezeichnung, "ein Text");
        return std::nullopt;
    }
    b.Bezeichnung = bezeichnung->get<std::string>();
    const Json* art = feld(objekt, "Art", ort);
    const Json* eingaben = art ? feld(objekt, "Eingaben", ort) : nullptr;
    if (!eingaben)
        return std::nullopt;
    if (art->is_string() && art->get<std::string>() == Annuitaetenart) {
        std::optional<Angebotseingaben> e = this->eingaben(*eingaben, ort);
        if (!e)
            return std::nullopt;
        b.Eingaben = std::move(*e);
    } else if (art->is_string() && art->get<std::string>() == Foerderart) {
        std::optional<Foerdereingaben> e = foerdereingaben(*eingaben, ort);
        if (!e)
            return std::nullopt;
        b.Eingaben = std::move(*e);
    } else {
        ausserhalb("Art", ort, *art, Zitat(Annuitaetenart) + " und " + Zitat(Foerderart));
        return std::nullopt;
    }
    return b;
}

// The Pfennig of an amount field's text as the field shows it once left;
// a number too large for a whole count of Pfennig stays a number of DM
// that the reader refuses.
Json PfennigDes(Feld feld, const std::string& text)
{
    const double v = TextZuZahl(FeldVerlassen(feld, text, OhneZinsgrenze).text);
    const double pfennig = v * 100.0;
    if (std::isfinite(pfennig) && std::fabs(pfennig) <= static_cast<double>(PfennigGenau))
        return std::llround(pfennig);
    // Far beyond 2^53 every double is whole; beyond what a double holds the
    // amount stays in DM, which the reader refuses.
    return std::isfinite(pfennig) ? Json(std::nearbyint(pfennig)) : Json(v);
}

Json EingabenAlsJson(const Angebotseingaben& e)
{
    Json j = Json::object();
    for (const Dateifeld& f : Vorgabefelder) {
        const std::string& text = TextDes(e, f.feld);
        switch (f.art) {
        case Feldart::Pfennig:
            j[f.schluessel] = PfennigDes(f.feld, text);
            break;
        case Feldart::Jahre:
            j[f.schluessel] = TextZuZahl(text) == 0.0 ? 0 : TextZuGanzzahl(text);
            break;
        case Feldart::Text: {
            // As the field shows it once left, so that a field being typed
            // into ("7,00" while it has the focus) writes the same text.
            const Feldurteil urteil = FeldVerlassen(f.feld, text, OhneZinsgrenze);
            j[f.schluessel] = urteil.angenommen ? urteil.text : text;
            break;
        }
        }
    }
    j["Auszahlungsmonat"] = e.StartMonat + 1;
    j["Auszahlungsjahr"] = e.StartJahr;
    Json marken = Json::array();
    for (std::size_t i = 0; i < e.Marken.size(); ++i) {
        const Monatsmarke& m = e.Marken[i];
        if (!m.Aussetzung && !m.Sondertilgung)
            continue;
        Json marke = Json::object();
        marke["Monat"] = i;
        marke["Aussetzung"] = m.Aussetzung;
        const double pfennig = m.Sonderbetrag * 100.0;
        if (!m.Sondertilgung)
            marke["Sondertilgung_Pfennig"] = nullptr;
        else if (std::isfinite(pfennig) && std::fabs(pfennig) <= static_cast<double>(PfennigGenau))
            marke["Sondertilgung_Pfennig"] = std::llround(pfennig);
        else
            marke["Sondertilgung_Pfennig"] = m.Sonderbetrag;
        marken.push_back(std::move(marke));
    }
    j["Marken"] = std::move(marken);
    return j;
}

Json FoerderAlsJson(const Foerdereingaben& e)
{
    Json j = Json::object();
    for (const Foerderdateifeld& f : Foerderfelder) {
        const std::string& text = e.Felder.*f.text;
        switch (f.art) {
        case Feldart::Pfennig: {
            const double pfennig = TextZuZahl(text) * 100.0;
            if (std::isfinite(pfennig) && std::fabs(pfennig) <= static_cast<double>(PfennigGenau))
                j[f.schluessel] = std::llround(pfennig);
            else
                j[f.schluessel] = text;
            break;
        }
        case Feldart::Jahre:
            j[f.schluessel] = TextZuZahl(text) == 0.0 ? 0 : TextZuGanzzahl(text);
            break;
        case Feldart::Text:
            j[f.schluessel] = text;
            break;
        }
    }
    j["Auszahlungsmonat"] = e.StartMonat + 1;
    j["Auszahlungsjahr"] = e.StartJahr;
    j["Zahlweise"] = ZahlweiseText(e.Zahlweise);
    return j;
}

const Ort Rechnungsort{"der Rechnung", "", "der Rechnung"};

Ort Angebotsort(std::size_t spalte)
{
    const std::string name = std::string("Angebot ") + static_cast<char>('A' + spalte);
    return {"dem " + name, "in " + name + " ", "von " + name};
}

const Ort Wurzelort{"ihr", ""};

Ort Bausteinort(std::size_t nummer)
{
    const std::string name = "Baustein " + std::to_string(nummer) + " des Finanzierungsplans";
    return {"dem " + name, "in " + name + " ", "von " + name};
}

std::string LesenOderFehler(std::string_view text, Leser& leser, std::optional<Arbeitsstand>& stand)
{
    if (text.size() > ArbeitsdateiHoechstgroesse) {
        leser.scheitern("ist größer als 1 MB und damit keine Zinsolt-Datei.");
        return leser.fehler();
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        leser.scheitern("ist leer.");
        return leser.fehler();
    }
    // The syntax first, without building anything: a text nested too deep
    // or broken is refused before it takes memory.
    Syntaxpruefung pruefung;
    if (!Json::sax_parse(text, &pruefung)) {
        if (pruefung.zuTief())
            leser.scheitern(
                "ist keine Zinsolt-Datei: sie ist tiefer verschachtelt, als eine Zinsolt-Datei es ist.");
        else if (pruefung.stelle() >= text.size())
            leser.scheitern("ist unvollständig: sie endet mitten im Text (nach " +
                            std::to_string(text.size()) + " Bytes).");
        else
            leser.scheitern("ist keine Zinsolt-Datei: sie ist kein gültiger JSON-Text (Fehler bei Byte " +
                            std::to_string(pruefung.stelle()) + ").");
        return leser.fehler();
    }
    const Json wurzel = Json::parse(text, nullptr, false);
    if (wurzel.is_discarded() || !wurzel.is_object()) {
        leser.scheitern("ist keine Zinsolt-Datei.");
        return leser.fehler();
    }
    const auto format = wurzel.find("Format");
    if (format == wurzel.end() || !format->is_string() || format->get<std::string>() != ArbeitsdateiFormat) {
        leser.scheitern("ist keine Zinsolt-Datei.");
        return leser.fehler();
    }
    const auto version = wurzel.find("Version");
    if (version == wurzel.end()) {
        leser.scheitern("ist unvollständig: ihr fehlt das Feld " + Zitat("Version") + ".");
        return leser.fehler();
    }
    if (version->is_number_unsigned() &&
        version->get<uint64_t>() > static_cast<uint64_t>(ArbeitsdateiVersion)) {
        leser.scheitern("wurde von einer neueren Zinsolt-Version geschrieben (Dateiversion " +
                        Wertzitat(*version) + "); diese Version liest Dateien bis zur Version " +
                        std::to_string(ArbeitsdateiVersion) + ".");
        return leser.fehler();
    }
    if (!version->is_number_integer() || version->get<int64_t>() != ArbeitsdateiVersion) {
        leser.ausserhalb("Version", Wurzelort, *version, std::to_string(ArbeitsdateiVersion));
        return leser.fehler();
    }

    Arbeitsstand neu;
    const Json* rechnung = leser.feld(wurzel, "Rechnung", Wurzelort);
    if (!rechnung)
        return leser.fehler();
    std::optional<Angebotseingaben> e = leser.eingaben(*rechnung, Rechnungsort);
    if (!e)
        return leser.fehler();
    neu.Rechnung = std::move(*e);

    const Json* angebote = leser.feld(wurzel, "Angebote", Wurzelort);
    if (!angebote)
        return leser.fehler();
    if (!angebote->is_array() || angebote->size() != AngeboteAnzahl) {
        leser.falscheArt("Angebote", Wurzelort, *angebote,
                         "eine Liste von drei Angeboten (je null für eine leere Spalte)");
        return leser.fehler();
    }
    for (std::size_t s = 0; s < AngeboteAnzahl; ++s) {
        const Json& angebot = (*angebote)[s];
        if (angebot.is_null())
            continue;
        std::optional<Angebotseingaben> a = leser.eingaben(angebot, Angebotsort(s));
        if (!a)
            return leser.fehler();
        neu.Angebote[s] = std::move(*a);
    }
    const Json* plan = leser.feld(wurzel, "Finanzierungsplan", Wurzelort);
    if (!plan)
        return leser.fehler();
    if (!plan->is_array() || plan->size() > BausteineHoechstens) {
        leser.falscheArt("Finanzierungsplan", Wurzelort, *plan, "eine Liste von höchstens 5 Bausteinen");
        return leser.fehler();
    }
    for (std::size_t i = 0; i < plan->size(); ++i) {
        std::optional<Planbausteineingaben> b = leser.baustein((*plan)[i], Bausteinort(i + 1));
        if (!b)
            return leser.fehler();
        neu.Plan.push_back(std::move(*b));
    }
    stand = std::move(neu);
    return {};
}

} // namespace

std::string ArbeitsdateiText(const Arbeitsstand& stand)
{
    Json j = Json::object();
    j["Format"] = ArbeitsdateiFormat;
    j["Version"] = ArbeitsdateiVersion;
    j["Rechnung"] = EingabenAlsJson(stand.Rechnung);
    Json angebote = Json::array();
    for (const std::optional<Angebotseingaben>& a : stand.Angebote)
        angebote.push_back(a ? EingabenAlsJson(*a) : Json(nullptr));
    j["Angebote"] = std::move(angebote);
    Json plan = Json::array();
    for (const Planbausteineingaben& b : stand.Plan) {
        Json baustein = Json::object();
        baustein["Bezeichnung"] = b.Bezeichnung;
        if (const auto* e = std::get_if<Angebotseingaben>(&b.Eingaben)) {
            baustein["Art"] = Annuitaetenart;
            baustein["Eingaben"] = EingabenAlsJson(*e);
        } else {
            baustein["Art"] = Foerderart;
            baustein["Eingaben"] = FoerderAlsJson(std::get<Foerdereingaben>(b.Eingaben));
        }
        plan.push_back(std::move(baustein));
    }
    j["Finanzierungsplan"] = std::move(plan);
    // A text that is no UTF-8 is written with replacement characters, never refused.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::vector<Planbausteineingaben> PlaneingabenAus(const Finanzierungsplan& plan)
{
    std::vector<Planbausteineingaben> teile;
    for (const Baustein& b : plan.Bausteine) {
        if (const auto* angebot = std::get_if<Angebot>(&b.Darlehen))
            teile.push_back({b.Bezeichnung, angebot->Eingaben});
        else
            teile.push_back({b.Bezeichnung, std::get<::Foerderdarlehen>(b.Darlehen).Eingaben});
    }
    return teile;
}

Finanzierungsplan PlanAus(const std::vector<Planbausteineingaben>& teile)
{
    Finanzierungsplan plan;
    for (const Planbausteineingaben& t : teile) {
        if (const auto* e = std::get_if<Angebotseingaben>(&t.Eingaben))
            plan.Bausteine.push_back(AnnuitaetenBaustein(t.Bezeichnung, *e));
        else
            plan.Bausteine.push_back(FoerderBaustein(t.Bezeichnung, std::get<Foerdereingaben>(t.Eingaben)));
    }
    return plan;
}

Angebotsspalten AngeboteAus(const Arbeitsstand& stand)
{
    Angebotsspalten spalten;
    for (std::size_t s = 0; s < spalten.size(); ++s)
        if (const std::optional<Angebotseingaben>& e = stand.Angebote[s])
            spalten[s] = AngebotBerechnen(*e);
    return spalten;
}

Dateiinhalt ArbeitsdateiLesen(std::string_view text, std::string_view dateiname)
{
    Leser leser(dateiname);
    Dateiinhalt inhalt;
    inhalt.meldung = LesenOderFehler(text, leser, inhalt.stand);
    if (!inhalt.meldung.empty())
        inhalt.stand.reset();
    return inhalt;
}

std::string ArbeitsdateiZuGross(std::string_view dateiname)
{
    return "Die Datei " + Zitat(dateiname) + " ist größer als 1 MB und damit keine Zinsolt-Datei.";
}

std::string ArbeitsdateiNichtLesbar(std::string_view dateiname, int fehlernummer)
{
    return "Die Datei " + Zitat(dateiname) + " konnte nicht gelesen werden: " + Fehlergrund(fehlernummer);
}

std::string ArbeitsdateiNichtGeschrieben(std::string_view dateiname, int fehlernummer)
{
    return Druckfehlermeldung({Druckfehlerart::DateiNichtGeschrieben, std::string(dateiname), fehlernummer});
}

std::optional<std::string> ArbeitsstandPruefen(const Arbeitsstand& stand, std::string_view dateiname)
{
    const Dateiinhalt zurueck = ArbeitsdateiLesen(ArbeitsdateiText(stand), dateiname);
    if (zurueck.stand)
        return std::nullopt;
    // The reader's sentence names the file as read; here it was not written.
    std::string grund = zurueck.meldung;
    const std::string vorne = "Die Datei " + Zitat(dateiname) + " ";
    if (grund.starts_with(vorne))
        grund.erase(0, vorne.size());
    return "Die Datei " + Zitat(dateiname) + " wurde nicht gespeichert, denn sie " + grund;
}
