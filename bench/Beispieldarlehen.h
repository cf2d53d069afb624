// The loan the report benchmarks print: 250.000 DM at 6,5 % with 1 %
// initial repayment over 15 years from January 1999, a special repayment of
// 5.000 DM every March and the regular repayment suspended through 2001.
#pragma once

#include "engine/Restschuldmodul2.h"

inline void BeispieldarlehenBerechnen(TBerechnung& b = Berechnung)
{
    b = TBerechnung{};
    MonateInitialisieren(b);
    b.StartMonat = 0;
    b.StartJahr = 1999;
    b.Darlehensbetrag = 250000;
    b.Nominalzins = 6.5;
    b.Tilgungssatz = 1;
    b.Zinsbindung = 15;
    b.Perioden = 12;
    b.Auszahlungskurs = 100;
    for (int i = 0; i < MonateAnzahl; ++i) {
        if (i % 12 == 2) {
            b.Monate[i].Sondertilgung = true;
            b.Monate[i].Sonderbetrag = 5000;
        }
        b.Monate[i].Aussetzung = i >= 24 && i < 36;
    }
    BerechnungAusfuehren(b);
}
