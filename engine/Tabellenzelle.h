// The cells of the tables the program hands to a spreadsheet through the
// clipboard (the comparison of offers, the schedule): HTML text, and the
// number a cell shows, which an HTML cell carries beside its text so that a
// spreadsheet takes it as a number while it shows as in the window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text with &, <, > and the quotes written as HTML entities.
std::string HtmlMaskiert(std::string_view text);

// The number a cell's text shows: its digits read as the text shows them,
// with its sign; none for a text that does not begin with a number
// ("Dezember 2020", an empty cell).
struct Zahlzelle
{
    double wert;
    std::string dezimal; // "1234.56", "-1.98": the shown number with a point
};
std::optional<Zahlzelle> GezeigteZahl(std::string_view text);

// One <td> cell with the escaped text, bold when asked. A cell that shows
// a number and has a number format (German notation, "#.##0,00") carries
// the number as its value with that format (sdval and sdnum, x:num): the
// units stay in the text, as a format with a text in it is dropped when a
// spreadsheet reads the table.
std::string HtmlZelle(std::string_view text, const char* zahlformat = nullptr, bool fett = false);

// The texts of a rate ("3,70 %") and of a number of years ("1 Jahr",
// "10 Jahre") in the tables of offers and of the financing plan.
std::string ProzentText(double v);
std::string JahreText(int n);
