#include "engine/Monatsdetail.h"

#include "engine/Extended.h"
#include "engine/moduletx.h"

Monatsdetail MonatsdetailVon(const TMonatszeile& zeile)
{
    Monatsdetail d{};
    d.monat = zeile.Monat;
    d.jahr = zeile.Jahr;
    d.anfangsbestand = zeile.Anfangsbestand;
    d.rate = zeile.Rate;
    d.zins = zeile.Zins;
    d.tilgung = zeile.Tilgung;
    d.sonderbetrag = zeile.Sonderbetrag;
    d.tilgungGesamt = Runden2(static_cast<double>(Extended{zeile.Tilgung} + zeile.Sonderbetrag));
    d.endbestand = zeile.Endbestand;
    d.zinsKumuliert = zeile.ZinsKumuliert;
    d.tilgungKumuliert = zeile.TilgungKumuliert;
    d.sonderKumuliert = zeile.SonderKumuliert;

    // The running totals are summed in extended precision and rounded to
    // cents, so that the sum is that of the three lines it closes.
    d.summe = Runden2(
        static_cast<double>(Extended{zeile.ZinsKumuliert} + zeile.TilgungKumuliert + zeile.SonderKumuliert));
    if (d.summe != 0.0) {
        d.anteilTilgung = static_cast<double>(Extended{zeile.TilgungKumuliert} / d.summe * 100);
        d.anteilSonder = static_cast<double>(Extended{zeile.SonderKumuliert} / d.summe * 100);
        d.anteilZins = static_cast<double>(Extended{zeile.ZinsKumuliert} / d.summe * 100);
    }
    return d;
}
