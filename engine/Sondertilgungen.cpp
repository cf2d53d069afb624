#include "engine/Sondertilgungen.h"

#include "engine/Extended.h"
#include "engine/moduletx.h"

#include <algorithm>

namespace {

uint16_t Ungekuerzt(int wert)
{
    return static_cast<uint16_t>(std::clamp(wert, 0, 0xFFFF));
}

TMonatszeile& Zeile(TBerechnung& b, int monat)
{
    return b.Monate[Tabellenzeile(monat)];
}

} // namespace

std::optional<Sondertilgungsserie> SerieAusWahl(const Serienwahl& wahl, uint16_t monatDerWahl)
{
    if (!wahl.jedesJahr && !wahl.erstAb && !wahl.insgesamt)
        return std::nullopt;
    Sondertilgungsserie serie;
    if (wahl.jedesJahr)
        serie.imMonat = Ungekuerzt(wahl.monat);
    if (wahl.erstAb) {
        serie.abMonat = Ungekuerzt(wahl.abMonat);
        serie.abJahr = Ungekuerzt(wahl.abJahr);
    }
    if (wahl.insgesamt) {
        serie.anzahlJahre = Ungekuerzt(wahl.jahre);
        // A series over a number of years runs in the chosen month's
        // calendar month, in place of one ticked for every year.
        serie.imMonat = monatDerWahl;
    }
    return serie;
}

std::optional<double> SondertilgungEinfuegen(TBerechnung& b, int monat, double betrag)
{
    if (!(betrag > 0.0))
        return std::nullopt;
    TMonatszeile& zeile = Zeile(b, monat);
    // The new amount replaces the month's own special repayment: it may take
    // what that one took, so it is cut against the balance before it. (Cut
    // at the end balance alone, a second entry in the month whose special
    // repayment paid the loan off would be cut to 0.)
    const double vorDerSondertilgung =
        zeile.Sondertilgung ? Runden2(static_cast<double>(static_cast<Extended>(zeile.Endbestand) +
                                                          static_cast<Extended>(zeile.Sonderbetrag)))
                            : zeile.Endbestand;
    zeile.Sondertilgung = true;
    zeile.Sonderbetrag = betrag > vorDerSondertilgung ? vorDerSondertilgung : betrag;
    return zeile.Sonderbetrag;
}

bool SondertilgungsserieEinfuegen(TBerechnung& b, const Sondertilgungsserie& serie, double betrag)
{
    if (!(betrag > 0.0))
        return false;
    // December rows passed; counted after the test, so that a December
    // still belongs to the year it closes.
    uint16_t jahreswechsel = 0;
    const int letzter = Tabellenzeile(b.LetzterMonat);
    for (int k = 0; k <= letzter; ++k) {
        TMonatszeile& zeile = b.Monate[k];
        const bool passt = zeile.Monat >= serie.abMonat && zeile.Jahr >= serie.abJahr &&
                           zeile.Monat == serie.imMonat &&
                           (serie.anzahlJahre == 0 || jahreswechsel <= serie.anzahlJahre);
        if (passt) {
            zeile.Sondertilgung = true;
            zeile.Sonderbetrag = betrag > zeile.Endbestand ? zeile.Endbestand : betrag;
        }
        if (zeile.Monat == 12)
            ++jahreswechsel;
    }
    return true;
}

void SondertilgungEntfernen(TBerechnung& b, int monat)
{
    TMonatszeile& zeile = Zeile(b, monat);
    if (zeile.Sondertilgung) {
        zeile.Sondertilgung = false;
        zeile.Sonderbetrag = 0.0;
    }
}

void AlleSondertilgungenEntfernen(TBerechnung& b)
{
    for (TMonatszeile& zeile : b.Monate) {
        if (zeile.Sondertilgung) {
            zeile.Sondertilgung = false;
            zeile.Sonderbetrag = 0.0;
        }
    }
}
