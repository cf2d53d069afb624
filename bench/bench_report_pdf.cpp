// Writes the report of the example loan (15 years, special repayments and
// suspensions) as a PDF file through the same page painting as the preview
// and the printer. One argument: the output path. Timed as a whole process.
#include "bench/Beispieldarlehen.h"
#include "report/Bandbericht.h"
#include "report/TarvilDrucken.h"

#include <QGuiApplication>
#include <QPdfWriter>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.pdf\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    BeispieldarlehenBerechnen();
    TDF df;
    df.BerichtErstellen();

    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setTitle(u"Darlehensverlauf"_s);
    return SeitenSchreiben(pdf, *df.Seiten()) ? 0 : 1;
}
