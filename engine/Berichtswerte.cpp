#include "engine/Berichtswerte.h"

#include "engine/Extended.h"
#include "engine/moduletx.h"

#include <algorithm>

namespace {

std::string Monatsangabe(const TMonatszeile& zeile)
{
    return MonatsName(static_cast<uint8_t>(zeile.Monat)) + ' ' + std::to_string(zeile.Jahr);
}

std::string WaehrungOderKeine(double betrag)
{
    return Berichtswerte::TextOderKeine(FormatWaehrung(Runden2(betrag)));
}

} // namespace

std::string Berichtswerte::TextOderKeine(std::string_view text)
{
    if (TextZuZahl(text) > 0)
        return std::string(text);
    return "keine";
}

std::string Berichtswerte::BetragWennPositiv(double betrag)
{
    if (betrag > 0)
        return FormatWaehrung(betrag);
    return {};
}

uint16_t LetzteBerichtszeile(const TBerechnung& b)
{
    return static_cast<uint16_t>(Tabellenzeile(b.LetzterMonat));
}

double Zahlungssumme(const TMonatszeile& zeile)
{
    const Extended summe = Extended{zeile.Zins} + Extended{zeile.Tilgung} + Extended{zeile.Sonderbetrag};
    return Runden2(static_cast<double>(summe));
}

double TilgungGesamt(const TMonatszeile& zeile)
{
    return static_cast<double>(Extended{zeile.TilgungKumuliert} + Extended{zeile.SonderKumuliert});
}

Titelwerte TitelwerteBerechnen(const TBerechnung& b)
{
    using Berichtswerte::TextOderKeine;
    Titelwerte t;
    t.Darlehensbetrag = TextOderKeine(FormatZahl(b.Darlehensbetrag) + " DM");
    const std::string jahre = std::to_string(b.Zinsbindung);
    t.Zinsbindung = TextOderKeine(b.Zinsbindung == 1 ? jahre + " Jahr" : jahre + " Jahre");
    t.Nominalzins = TextOderKeine(FormatZahl(b.Nominalzins) + " %");
    t.Tilgungssatz = TextOderKeine(FormatZahl(b.Tilgungssatz) + " %");
    t.Auszahlung = Monatsangabe(b.Monate[0]);
    t.Monatsrate = WaehrungOderKeine(b.Monatsrate);
    t.Jahresrate = WaehrungOderKeine(b.Jahresrate);
    t.Restschuld = WaehrungOderKeine(b.Restschuld);
    t.Zinssumme = WaehrungOderKeine(b.Zinssumme);
    t.Tilgungssumme = WaehrungOderKeine(b.Tilgungssumme);
    t.Sondertilgungen = WaehrungOderKeine(b.Monate[LetzteBerichtszeile(b)].SonderKumuliert);
    return t;
}

Zeilenwerte ZeilenwerteBerechnen(const TBerechnung& b, uint16_t zeile)
{
    using Berichtswerte::BetragWennPositiv;
    const TMonatszeile& m = b.Monate[Tabellenzeile(zeile)];
    Zeilenwerte z;
    z.Monat = Monatsangabe(m);
    z.Anfangsbestand = BetragWennPositiv(m.Anfangsbestand);
    z.Zins = BetragWennPositiv(m.Zins);
    z.Tilgung = BetragWennPositiv(m.Tilgung);
    z.Sonderbetrag = BetragWennPositiv(m.Sonderbetrag);
    z.Summe = BetragWennPositiv(Zahlungssumme(m));
    z.Endbestand = BetragWennPositiv(m.Endbestand);
    z.ZinsKumuliert = BetragWennPositiv(m.ZinsKumuliert);
    z.TilgungKumuliert = BetragWennPositiv(TilgungGesamt(m));
    z.Tilgungsbalken = m.TilgungFlag && !m.Aussetzung;
    z.Aussetzungsbalken = m.Aussetzung;
    z.Sondertilgungsbalken = m.Sondertilgung;
    z.Dezemberlinie = m.Monat == 12;
    return z;
}

std::string Druckdatum(int tag, int monat, int jahr)
{
    // Two digits each; the year's last two, also for years before 2000.
    const auto zwei = [](int wert) {
        const int z = ((wert % 100) + 100) % 100;
        return std::string{static_cast<char>('0' + z / 10), static_cast<char>('0' + z % 10)};
    };
    return zwei(tag) + "." + zwei(monat) + "." + zwei(jahr);
}

std::string Auszahlungskurstext(const TBerechnung& b)
{
    return FormatZahl(b.Auszahlungskurs) + " %";
}
