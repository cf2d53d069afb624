// The whole schedule as the report prints it, for the clipboard: the title
// figures (caption and value) with the payout rate after the loan amount,
// the closing band's outlook (its headings in a cell of their own, the rows
// it prints as caption and value, each sentence it prints in a cell of its
// own), an empty row, the column header and one row per month with exactly
// the texts of the report's cells. Two forms that a
// spreadsheet reads: plain text with a tab between the cells and a line
// feed after each row, and HTML with one table.
#pragma once

#include "engine/Ausblick.h"
#include "engine/Restschuldmodul2.h"

#include <string>
#include <vector>

using Tilgungsplanzeile = std::vector<std::string>;

// The rows of the schedule of record b with the outlook the report printed
// with it (AusblicktexteBerechnen of the same record and follow-up inputs),
// in the order described above.
std::vector<Tilgungsplanzeile> TilgungsplanZeilen(const TBerechnung& b, const Ausblicktexte& ausblick);

// The cells of each row joined by tabs, each row ended by "\n".
std::string TilgungsplanAlsText(const std::vector<Tilgungsplanzeile>& zeilen);

// One HTML document in UTF-8 holding one table, a <tr> per row; the
// column header's cells are <th>, every other cell <td>; texts escaped. A
// cell that shows a number carries it as its value for a spreadsheet
// (HtmlZelle in Tabellenzelle.h).
std::string TilgungsplanAlsHtml(const std::vector<Tilgungsplanzeile>& zeilen);
