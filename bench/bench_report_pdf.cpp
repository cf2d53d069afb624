// Writes the report of the example loan (15 years, special repayments and
// suspensions) as a PDF file through the same page painting as the preview
// and the printer. One argument: the output path. Timed as a whole process.
// With four more arguments (amount, rate, initial repayment rate, years) it
// writes the report of that plain loan instead, to look at its pages.
#include "bench/Beispieldarlehen.h"
#include "report/Bandbericht.h"
#include "report/TarvilDrucken.h"

#include <QGuiApplication>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: %s OUTPUT.pdf [AMOUNT RATE REPAYMENT-RATE YEARS]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    BeispieldarlehenBerechnen();
    if (argc == 6) {
        Berechnung = TBerechnung{};
        MonateInitialisieren();
        Berechnung.StartMonat = 0;
        Berechnung.StartJahr = 1999;
        Berechnung.Darlehensbetrag = std::strtod(argv[2], nullptr);
        Berechnung.Nominalzins = std::strtod(argv[3], nullptr);
        Berechnung.Tilgungssatz = std::strtod(argv[4], nullptr);
        Berechnung.Zinsbindung = static_cast<uint8_t>(std::atoi(argv[5]));
        Berechnung.Perioden = 12;
        Berechnung.Auszahlungskurs = 100;
        BerechnungAusfuehren();
    }
    TDF df;
    df.BerichtErstellen();

    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setTitle(u"Darlehensverlauf"_s);
    return SeitenSchreiben(pdf, *df.Seiten()) ? 0 : 1;
}
