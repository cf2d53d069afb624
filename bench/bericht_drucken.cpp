// Prints the report of the example loan (15 years, special repayments and
// suspensions) on a printer of the system, as "Drucken" in the preview
// does after the print dialog: QPrinter with that printer's name, A4
// landscape, the page range, the copies, collated. Exit status 0 when
// every sheet went out, else 1 with the program's message on stderr.
// With --warten the printer is set up first, "bereit" written on stdout, and
// the job printed only after a line on stdin: the print system may change
// between the choice of the printer and the job, as it may while the print
// dialog is open.
// Usage: bericht_drucken PRINTER FROM TO COPIES [--warten]
#include "bench/Beispieldarlehen.h"
#include "engine/Druckfehler.h"
#include "report/Bandbericht.h"
#include "report/TarvilDrucken.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    const bool warten = argc == 6 && std::strcmp(argv[5], "--warten") == 0;
    if (argc != 5 && !warten) {
        std::fprintf(stderr, "usage: %s PRINTER FROM TO COPIES [--warten]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    BeispieldarlehenBerechnen();
    TDF df;
    df.BerichtErstellen();

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPrinterName(QString::fromLocal8Bit(argv[1]));
    if (drucker.printerName() != QString::fromLocal8Bit(argv[1])) {
        std::fprintf(stderr, "printer %s not found\n", argv[1]);
        return 1;
    }
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Landscape);
    drucker.setDuplex(QPrinter::DuplexNone);
    drucker.setDocName(u"Darlehensverlauf"_s);
    drucker.setPrintRange(QPrinter::PageRange);
    drucker.setFromTo(std::atoi(argv[2]), std::atoi(argv[3]));
    drucker.setCopyCount(std::atoi(argv[4]));
    drucker.setCollateCopies(true);
    if (warten) {
        std::puts("bereit");
        std::fflush(stdout);
        std::array<char, 16> zeile{};
        if (std::fgets(zeile.data(), static_cast<int>(zeile.size()), stdin) == nullptr)
            return 2;
    }
    const Druckergebnis ergebnis = SeitenDrucken(drucker, *df.Seiten());
    if (!ergebnis) {
        std::fprintf(stderr, "%s\n", Druckfehlermeldung(ergebnis.fehler).c_str());
        return 1;
    }
    return 0;
}
