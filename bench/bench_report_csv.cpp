// The detail rows of the example loan's report as a CSV table (a header and
// one line per month, the cells as the report prints them), for comparing
// the report's PDF with a spreadsheet's. Writes to standard output.
#include "bench/Beispieldarlehen.h"
#include "engine/Berichtswerte.h"

#include <cstdio>

int main()
{
    BeispieldarlehenBerechnen();
    std::puts("Monat,Restbetrag am Anfang d. Monats,Zinsaufwand,Tilgungsleistung,Sondertilgung,"
              "Summe der Zahlungen,Restbetrag am Ende d. Monats,kummulierter Zinsaufwand,"
              "kummulierte Tilgungsleistung");
    for (uint16_t i = 0; i <= LetzteBerichtszeile(Berechnung); ++i) {
        const Zeilenwerte z = ZeilenwerteBerechnen(Berechnung, i);
        std::printf("%s,\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\",\"%s\"\n", z.Monat.c_str(),
                    z.Anfangsbestand.c_str(), z.Zins.c_str(), z.Tilgung.c_str(), z.Sonderbetrag.c_str(),
                    z.Summe.c_str(), z.Endbestand.c_str(), z.ZinsKumuliert.c_str(),
                    z.TilgungKumuliert.c_str());
    }
    return 0;
}
