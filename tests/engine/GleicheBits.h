// Two calculation records compared to the bit, member by member (the
// record has padding, so its bytes as a whole are no measure): the inputs,
// the derived figures, the totals and every month row.
#pragma once

#include "engine/Restschuldmodul2.h"

#include <bit>
#include <cstdint>
#include <string>

// The first member in which the records differ, with the row for a month's
// member; empty when they hold the same bits.
inline std::string ErsterUnterschied(const TBerechnung& x, const TBerechnung& y)
{
    const auto gleich = [](double a, double b) {
        return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
    };
    if (x.StartMonat != y.StartMonat || x.StartJahr != y.StartJahr)
        return "Auszahlung";
    const double kopf[][2] = {{x.Darlehensbetrag, y.Darlehensbetrag},
                              {x.Nominalzins, y.Nominalzins},
                              {x.Tilgungssatz, y.Tilgungssatz},
                              {x.Monatsrate, y.Monatsrate},
                              {x.Jahresrate, y.Jahresrate},
                              {x.Auszahlungskurs, y.Auszahlungskurs},
                              {x.Anfangsbetrag, y.Anfangsbetrag},
                              {x.Restschuld, y.Restschuld},
                              {x.Zinssumme, y.Zinssumme},
                              {x.Tilgungssumme, y.Tilgungssumme}};
    for (const auto& paar : kopf)
        if (!gleich(paar[0], paar[1]))
            return "Kopf";
    if (x.Zinsbindung != y.Zinsbindung || x.TilgungsfreieJahre != y.TilgungsfreieJahre ||
        x.Rueckzahlungsjahre != y.Rueckzahlungsjahre || x.Perioden != y.Perioden ||
        x.LetzterMonat != y.LetzterMonat)
        return "Laufzeit";
    for (int i = 0; i < MonateAnzahl; ++i) {
        const TMonatszeile& a = x.Monate[i];
        const TMonatszeile& b = y.Monate[i];
        const bool zeileGleich =
            a.Monat == b.Monat && a.Jahr == b.Jahr && gleich(a.Anfangsbestand, b.Anfangsbestand) &&
            gleich(a.Zins, b.Zins) && gleich(a.ZinsKumuliert, b.ZinsKumuliert) &&
            gleich(a.Tilgung, b.Tilgung) && gleich(a.TilgungKumuliert, b.TilgungKumuliert) &&
            gleich(a.Rate, b.Rate) && gleich(a.Endbestand, b.Endbestand) && a.ZinsFlag == b.ZinsFlag &&
            a.TilgungFlag == b.TilgungFlag && a.Aussetzung == b.Aussetzung &&
            a.Sondertilgung == b.Sondertilgung && gleich(a.Sonderbetrag, b.Sonderbetrag) &&
            gleich(a.SonderKumuliert, b.SonderKumuliert);
        if (!zeileGleich)
            return "Monat " + std::to_string(i);
    }
    return {};
}
