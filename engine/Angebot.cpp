#include "engine/Angebot.h"

#include "engine/Centwert.h"
#include "engine/Extended.h"
#include "engine/Tabellenzelle.h"
#include "engine/moduletx.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Whether the outlook shows the payoff of the loan (its month, the duration,
// the total interest).
bool TilgungGezeigt(const Ausblick& a)
{
    return a.Art == Ausblicksart::Getilgt || a.Art == Ausblicksart::InZinsbindungGetilgt;
}

// The rows whose least value is the best for the buyer whatever the offers:
// the effective rate and the interest until the loan is repaid.
constexpr bool ImmerVergleichbar(Vergleichszeile z)
{
    return z == Vergleichszeile::EffektiverJahreszins || z == Vergleichszeile::ZinsenInsgesamt;
}

// The rows that measure the fixed term: their least value is the best only
// among offers of the same term.
constexpr bool NurBeiGleicherZinsbindung(Vergleichszeile z)
{
    return z == Vergleichszeile::Restschuld || z == Vergleichszeile::Zinssumme;
}

// Whether every column that shows figures has the same fixed term.
bool GleicheZinsbindung(const Angebotsspalten& spalten)
{
    std::optional<int> zinsbindung;
    for (const std::optional<Angebot>& a : spalten) {
        if (!a || !a->Zahlen.Berechnet)
            continue;
        if (zinsbindung && *zinsbindung != a->Zahlen.Zinsbindung)
            return false;
        zinsbindung = a->Zahlen.Zinsbindung;
    }
    return true;
}

// The follow-up's initial repayment: the rate given, or the one of the
// payment that stays, derived as a given payment derives the repayment rate
// of the term (the yearly payment less the interest, in % of the debt).
double AnschlussTilgungAus(const TBerechnung& b, const Ausblick& a, const Anschlussvorgaben& v)
{
    if (v.AnschlussTilgung)
        return *v.AnschlussTilgung;
    const Extended schuld = E(b.Restschuld);
    const Extended jahresrate = E(a.Anschlussrate) * 12.0;
    return Cent((jahresrate - (schuld * E(a.Anschlusszins)) * EinHundertstel) / (EinHundertstel * schuld));
}

// The number format of a row's figures in a spreadsheet, in German
// notation; none for rows that show no number. (A spreadsheet takes a cell's
// value with such a format; the units stay in the cell's text and the row's
// caption, as a format with a text in it is dropped on import.)
const char* Zahlformat(Vergleichszeile z)
{
    switch (z) {
    case Vergleichszeile::Darlehensbetrag:
    case Vergleichszeile::Monatsrate:
    case Vergleichszeile::Sondertilgungen:
    case Vergleichszeile::Restschuld:
    case Vergleichszeile::Zinssumme:
    case Vergleichszeile::Anschlussrate:
    case Vergleichszeile::ZinsenInsgesamt:
        return "#.##0,00";
    case Vergleichszeile::Auszahlungskurs:
    case Vergleichszeile::Nominalzins:
    case Vergleichszeile::Tilgungssatz:
    case Vergleichszeile::EffektiverJahreszins:
    case Vergleichszeile::Anschlusszins:
    case Vergleichszeile::Anschlusstilgung:
        return "0,00";
    case Vergleichszeile::Zinsbindung:
        return "0";
    case Vergleichszeile::Gesamtlaufzeit:
    case Vergleichszeile::SchuldenfreiIm:
        break;
    }
    return nullptr;
}

constexpr const char* Angebotskopf[AngeboteAnzahl] = {"Angebot A", "Angebot B", "Angebot C"};

Vergleichszeile Zeile(int i)
{
    return static_cast<Vergleichszeile>(i);
}

} // namespace

Angebotseingaben AngebotseingabenAus(const TBerechnung& b, const Vorgabetexte& felder, uint16_t startMonat,
                                     uint16_t startJahr, std::string anschlusszins,
                                     std::string anschlussTilgung)
{
    Angebotseingaben e;
    e.Felder = felder;
    e.StartMonat = startMonat;
    e.StartJahr = startJahr;
    for (int i = 0; i < MonateAnzahl; ++i) {
        const TMonatszeile& m = b.Monate[i];
        e.Marken[static_cast<size_t>(i)] = {m.Aussetzung, m.Sondertilgung, m.Sonderbetrag};
    }
    e.Anschlusszins = std::move(anschlusszins);
    e.AnschlussTilgung = std::move(anschlussTilgung);
    return e;
}

void MarkenEinsetzen(TBerechnung& b, const Angebotseingaben& e)
{
    for (int i = 0; i < MonateAnzahl; ++i) {
        TMonatszeile& m = b.Monate[i];
        const Monatsmarke& marke = e.Marken[static_cast<size_t>(i)];
        m.Aussetzung = marke.Aussetzung;
        m.Sondertilgung = marke.Sondertilgung;
        m.Sonderbetrag = marke.Sonderbetrag;
    }
}

Angebotszahlen AngebotszahlenAus(const TBerechnung& b, const Ausblick& a, const Anschlussvorgaben& v)
{
    Angebotszahlen z;
    if (a.Art == Ausblicksart::Leer)
        return z;
    z.Berechnet = true;
    z.Darlehensbetrag = b.Darlehensbetrag;
    z.Auszahlungskurs = b.Auszahlungskurs;
    z.Zinsbindung = b.Zinsbindung;
    z.Nominalzins = b.Nominalzins;
    z.Tilgungssatz = b.Tilgungssatz;
    z.Monatsrate = b.Monatsrate;
    z.Sondertilgungen = b.Monate[Tabellenzeile(b.LetzterMonat)].SonderKumuliert;
    z.Restschuld = b.Restschuld;
    z.Zinssumme = b.Zinssumme;
    if (b.Restschuld > 0.0)
        z.AnschlussTilgung = AnschlussTilgungAus(b, a, v);
    z.Ausblickwerte = a;
    return z;
}

Angebot AngebotBerechnen(const Angebotseingaben& e)
{
    // A record of its own, as the program's record is after start-up, with
    // the offer's marks; the calculation then runs as the window's does.
    auto b = std::make_unique<TBerechnung>();
    MonateInitialisieren(*b);
    MarkenEinsetzen(*b, e);
    VorgabenUebernehmen(*b, e.Felder, e.StartMonat, e.StartJahr);
    BerechnungAusfuehren(*b);
    const Anschlussvorgaben v = AnschlussvorgabenAus(e.Anschlusszins, e.AnschlussTilgung);
    return Angebot{e, AngebotszahlenAus(*b, AusblickBerechnen(*b, v), v)};
}

std::string Zeilenbeschriftung(Vergleichszeile z)
{
    switch (z) {
    case Vergleichszeile::Darlehensbetrag:
        return "Darlehensbetrag";
    case Vergleichszeile::Auszahlungskurs:
        return "Auszahlungskurs";
    case Vergleichszeile::Zinsbindung:
        return "Zinsbindung";
    case Vergleichszeile::Nominalzins:
        return "Nominalzins";
    case Vergleichszeile::Tilgungssatz:
        return "anf. Tilgung";
    case Vergleichszeile::Monatsrate:
        return "Monatsrate";
    case Vergleichszeile::Sondertilgungen:
        return "Sondertilgungen";
    case Vergleichszeile::Restschuld:
        return "Restschuld nach Ablauf der Zinsbindung";
    case Vergleichszeile::Zinssumme:
        return "Zinsen in der Zinsbindung";
    case Vergleichszeile::EffektiverJahreszins:
        return "effektiver Jahreszins";
    case Vergleichszeile::Anschlusszins:
        return "Anschlusszins";
    case Vergleichszeile::Anschlusstilgung:
        return "Anschlusstilgung";
    case Vergleichszeile::Anschlussrate:
        return "Anschlussrate monatlich";
    case Vergleichszeile::Gesamtlaufzeit:
        return "Gesamtlaufzeit";
    case Vergleichszeile::SchuldenfreiIm:
        return "schuldenfrei im";
    case Vergleichszeile::ZinsenInsgesamt:
        return "Zinsen insgesamt";
    }
    return {};
}

std::string Zellentext(Vergleichszeile z, const Angebot& a)
{
    const Angebotszahlen& n = a.Zahlen;
    if (!n.Berechnet)
        return {};
    switch (z) {
    case Vergleichszeile::Darlehensbetrag:
        return FormatWaehrung(n.Darlehensbetrag);
    case Vergleichszeile::Auszahlungskurs:
        return ProzentText(n.Auszahlungskurs);
    case Vergleichszeile::Zinsbindung:
        return JahreText(n.Zinsbindung);
    case Vergleichszeile::Nominalzins:
        return ProzentText(n.Nominalzins);
    case Vergleichszeile::Tilgungssatz:
        return ProzentText(n.Tilgungssatz);
    case Vergleichszeile::Monatsrate:
        return FormatWaehrung(n.Monatsrate);
    case Vergleichszeile::Sondertilgungen:
        return FormatWaehrung(n.Sondertilgungen);
    case Vergleichszeile::Restschuld:
        return FormatWaehrung(n.Restschuld);
    case Vergleichszeile::Zinssumme:
        return FormatWaehrung(n.Zinssumme);
    default:
        break;
    }
    const Ausblicktexte t = AusblicktexteBerechnen(n.Ausblickwerte);
    switch (z) {
    case Vergleichszeile::EffektiverJahreszins:
        return t.EffektiverJahreszins;
    case Vergleichszeile::Anschlusszins:
        return t.Anschlusszins;
    case Vergleichszeile::Anschlusstilgung:
        // Shown with the follow-up rate, when there is a follow-up.
        return t.Anschlusszins.empty() ? std::string() : ProzentText(n.AnschlussTilgung);
    case Vergleichszeile::Anschlussrate:
        return t.Anschlussrate;
    case Vergleichszeile::Gesamtlaufzeit:
        return TilgungGezeigt(n.Ausblickwerte) ? t.Gesamtlaufzeit : t.Hinweis;
    case Vergleichszeile::SchuldenfreiIm:
        return t.SchuldenfreiIm;
    case Vergleichszeile::ZinsenInsgesamt:
        return t.ZinsenInsgesamt;
    default:
        break;
    }
    return {};
}

std::array<bool, AngeboteAnzahl> BesteSpalten(Vergleichszeile z, const Angebotsspalten& spalten)
{
    std::array<bool, AngeboteAnzahl> beste{};
    if (!ImmerVergleichbar(z) && !(NurBeiGleicherZinsbindung(z) && GleicheZinsbindung(spalten)))
        return beste;
    // The figure as it is shown: the cents of an amount, the rate to its two
    // decimals.
    std::array<std::optional<double>, AngeboteAnzahl> werte{};
    for (size_t s = 0; s < spalten.size(); ++s)
        if (const std::optional<Angebot>& a = spalten[s])
            if (const std::optional<Zahlzelle> zahl = GezeigteZahl(Zellentext(z, *a)))
                werte[s] = zahl->wert;
    double kleinster = std::numeric_limits<double>::infinity();
    for (const std::optional<double>& w : werte)
        if (w && *w < kleinster)
            kleinster = *w;
    for (size_t s = 0; s < werte.size(); ++s)
        beste[s] = werte[s] && *werte[s] == kleinster;
    return beste;
}

std::string VergleichAlsText(const Angebotsspalten& spalten)
{
    std::string text;
    for (const char* kopf : Angebotskopf)
        text.append("\t").append(kopf);
    text += '\n';
    for (int i = 0; i < VergleichszeilenAnzahl; ++i) {
        text += Zeilenbeschriftung(Zeile(i));
        for (const std::optional<Angebot>& a : spalten) {
            text += '\t';
            if (a)
                text += Zellentext(Zeile(i), *a);
        }
        text += '\n';
    }
    return text;
}

std::string VergleichAlsHtml(const Angebotsspalten& spalten)
{
    std::string html = "<meta charset=\"utf-8\"><table>\n<tr><th></th>";
    for (const char* kopf : Angebotskopf)
        html.append("<th>").append(kopf).append("</th>");
    html += "</tr>\n";
    for (int i = 0; i < VergleichszeilenAnzahl; ++i) {
        const Vergleichszeile z = Zeile(i);
        const std::array<bool, AngeboteAnzahl> beste = BesteSpalten(z, spalten);
        html += "<tr><td>" + HtmlMaskiert(Zeilenbeschriftung(z)) + "</td>";
        for (size_t s = 0; s < spalten.size(); ++s) {
            const std::optional<Angebot>& a = spalten[s];
            const std::string text = a ? Zellentext(z, *a) : std::string();
            html += HtmlZelle(text, a ? Zahlformat(z) : nullptr, beste[s]);
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    return html;
}
