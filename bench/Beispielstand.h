// The work state the file benchmarks open and save: the main window's loan,
// 3 offers and 5 plan parts (three annuity loans, two promotional ones),
// each annuity loan with a special repayment every December.
#pragma once

#include "engine/Arbeitsdatei.h"

inline Angebotseingaben BeispielEingaben(const char* kurs, const char* zins, const char* jahre)
{
    Angebotseingaben e;
    e.Felder = {"250.000,00 DM", kurs, jahre, zins, "1,00 %", "", ""};
    e.StartMonat = 9;
    e.StartJahr = 1999;
    for (size_t i = 2; i < e.Marken.size(); i += 12)
        e.Marken[i] = {false, true, 2000.0};
    e.Anschlusszins = "6,00 %";
    return e;
}

inline Foerdereingaben BeispielFoerderung(Zahlweise z)
{
    Foerdereingaben f = FoerdereingabenVorgabe(9, 1999);
    f.Felder.Darlehensbetrag = "80.000,00 DM";
    f.Felder.Sollzins = "2,90 %";
    f.Felder.Laufzeit = "30 Jahr(e)";
    f.Felder.TilgungsfreieJahre = "3 Jahr(e)";
    f.Felder.Zinsbindung = "10 Jahr(e)";
    f.Zahlweise = z;
    return f;
}

inline Arbeitsstand Beispielstand()
{
    Arbeitsstand s;
    s.Rechnung = BeispielEingaben("100,00 %", "5,50 %", "10 Jahr(e)");
    s.Angebote = {BeispielEingaben("100,00 %", "5,50 %", "10 Jahr(e)"),
                  BeispielEingaben("96,00 %", "5,20 %", "10 Jahr(e)"),
                  BeispielEingaben("100,00 %", "5,50 %", "15 Jahr(e)")};
    s.Plan = {{"Darlehen 1", BeispielEingaben("100,00 %", "5,50 %", "10 Jahr(e)")},
              {"Darlehen 2", BeispielEingaben("96,00 %", "5,20 %", "10 Jahr(e)")},
              {"Darlehen 3", BeispielEingaben("100,00 %", "5,50 %", "15 Jahr(e)")},
              {"KfW-Darlehen", BeispielFoerderung(Zahlweise::Monatlich)},
              {"Landesdarlehen", BeispielFoerderung(Zahlweise::Vierteljaehrlich)}};
    return s;
}
