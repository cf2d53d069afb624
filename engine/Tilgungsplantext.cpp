#include "engine/Tilgungsplantext.h"

#include "engine/Berichtswerte.h"
#include "engine/Tabellenzelle.h"

#include <iterator>

namespace {

// The report's captions of the title block, and the payout rate's after
// the loan amount; the two lines of the rate's and of the remaining debt's
// captions joined by a blank.
constexpr const char* Titelbeschriftungen[] = {
    "Darlehensbetrag",
    "Auszahlungskurs",
    "Zinsbindungsfrist (Laufzeit des Darlehens)",
    "Nominalzinssatz p.a.",
    "anfänglicher Tilgungssatz p.a.",
    "Darlehensauszahlung im",
    "Ratenhöhe (Annuitätendarlehen) monatlich",
    "Ratenhöhe (Annuitätendarlehen) jährlich",
    "Darlehensrestbetrag nach Ablauf der Zinsbindungsfrist",
    "summierter Zinsaufwand",
    "geleistete Tilgung",
    "davon durch Sondertilgungen",
};

// The report's column header, each heading's two lines joined (a word
// broken with a hyphen joined without it).
const Tilgungsplanzeile Spaltenkopf = {
    "Monat",
    "Restbetrag am Anfang d. Monats",
    "Zinsaufwand",
    "Tilgungsleistung",
    "Sondertilgung",
    "Summe der Zahlungen",
    "Restbetrag am Ende d. Monats",
    "kummulierter Zinsaufwand",
    "kummulierte Tilgungsleistung",
};

// The number format of a cell in a spreadsheet: amounts and rates with
// their two decimals, whole numbers (the years of the term) without.
const char* Zahlformat(std::string_view zelle)
{
    return zelle.find(',') != std::string_view::npos ? "#.##0,00" : "0";
}

// The closing band's rows as it prints them.
void AusblickAnhaengen(std::vector<Tilgungsplanzeile>& zeilen, const Ausblicktexte& a)
{
    zeilen.push_back({AbschlussUeberschrift});
    for (std::size_t s = 0; s < Abschlussspalten.size(); ++s) {
        const Abschlussspalte& spalte = Abschlussspalten[s];
        if (spalte.ueberschrift)
            zeilen.push_back({spalte.ueberschrift});
        if (s == 1 && !a.Anschlusshinweis.empty())
            zeilen.push_back({a.Anschlusshinweis});
        for (const Abschlusszeile& z : spalte.zeilen)
            if (z.wert && AusblickzeileGezeigt(a, a.*z.text))
                zeilen.push_back({z.beschriftung, a.*z.text});
    }
    if (!a.Hinweis.empty())
        zeilen.push_back({a.Hinweis});
}

} // namespace

std::vector<Tilgungsplanzeile> TilgungsplanZeilen(const TBerechnung& b, const Ausblicktexte& ausblick)
{
    const Titelwerte t = TitelwerteBerechnen(b);
    const std::string kurs = Auszahlungskurstext(b);
    const std::string* werte[] = {&t.Darlehensbetrag, &kurs,         &t.Zinsbindung,   &t.Nominalzins,
                                  &t.Tilgungssatz,    &t.Auszahlung, &t.Monatsrate,    &t.Jahresrate,
                                  &t.Restschuld,      &t.Zinssumme,  &t.Tilgungssumme, &t.Sondertilgungen};
    static_assert(std::size(werte) == std::size(Titelbeschriftungen));

    const uint16_t letzte = LetzteBerichtszeile(b);
    std::vector<Tilgungsplanzeile> zeilen;
    zeilen.reserve(std::size(werte) + 20 + letzte + 1u);
    for (std::size_t i = 0; i < std::size(werte); ++i)
        zeilen.push_back({Titelbeschriftungen[i], *werte[i]});
    AusblickAnhaengen(zeilen, ausblick);
    zeilen.emplace_back();
    zeilen.push_back(Spaltenkopf);
    for (uint16_t zeile = 0; zeile <= letzte; ++zeile) {
        Zeilenwerte z = ZeilenwerteBerechnen(b, zeile);
        zeilen.push_back({std::move(z.Monat), std::move(z.Anfangsbestand), std::move(z.Zins),
                          std::move(z.Tilgung), std::move(z.Sonderbetrag), std::move(z.Summe),
                          std::move(z.Endbestand), std::move(z.ZinsKumuliert),
                          std::move(z.TilgungKumuliert)});
    }
    return zeilen;
}

std::string TilgungsplanAlsText(const std::vector<Tilgungsplanzeile>& zeilen)
{
    std::string text;
    text.reserve(zeilen.size() * 160);
    for (const Tilgungsplanzeile& zeile : zeilen) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += zeile[i];
        }
        text += '\n';
    }
    return text;
}

std::string TilgungsplanAlsHtml(const std::vector<Tilgungsplanzeile>& zeilen)
{
    std::string html;
    html.reserve(zeilen.size() * 260);
    html += "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    for (const Tilgungsplanzeile& zeile : zeilen) {
        const bool kopf = zeile == Spaltenkopf;
        html += "<tr>";
        for (const std::string& zelle : zeile) {
            if (kopf)
                html += "<th>" + HtmlMaskiert(zelle) + "</th>";
            else
                html += HtmlZelle(zelle, Zahlformat(zelle));
        }
        html += "</tr>\n";
    }
    html += "</table></body></html>\n";
    return html;
}
