// The report "Finanzierungsplan": a landscape A4 report of the plan on the
// banded report of the schedule (Bandbericht), with its page header, page
// footer and page number: the parts table with each part's anf.
// Tilgungssatz, the whole plan's figures, the phases of the monthly burden,
// the chart of the stacked balances with the burden as a step line, and a
// table per calendar year (per part interest, repayment and balance at the
// year's end, and their totals), whose column header repeats on every page
// it runs on. Every figure and text comes from the engine
// (engine/Finanzierungsplan.h, engine/Planbild.h); the report places them.
#pragma once

#include "report/Bandbericht.h"

#include <cstddef>
#include <memory>
#include <vector>

struct Finanzierungsplan;
struct Planergebnis;

class Planbericht final
{
public:
    Planbericht();

    // Lays out the plan's pages; they are all built when it returns.
    std::shared_ptr<Seitenspeicher> erstellen(const Finanzierungsplan& plan, const Planergebnis& ergebnis);

    // The pages of the last run (none before the first).
    std::shared_ptr<const Seitenspeicher> Seiten() const { return m_seiten; }

private:
    Bandbericht m_bericht;
    Berichtsband m_seitenkopf;
    Berichtsband m_seitenfuss;
    Berichtsband m_jahreskopf;         // repeated at the top of each further page of the year table
    std::vector<Berichtsband> m_teile; // fed one after the other as detail bands
    std::size_t m_naechstes = 0;
    std::size_t m_ersteJahreszeile = 0; // index in m_teile of the first year row
    std::shared_ptr<Seitenspeicher> m_seiten;
};
