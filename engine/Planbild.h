// The chart of the financing plan, as the window and the report draw it:
// each part's balance as a band stacked on the bands of the parts before
// it, the months drawn (at most as many as the chart has room for), and the
// marks of its axes.
#pragma once

#include "engine/Finanzierungsplan.h"

#include <string>
#include <vector>

// The upper edge of each part's band, month by month: the balances of the
// parts before it and its own, added up in the plan's order (whole cents).
// The lower edge of part k is the upper edge of part k - 1, 0 for the first.
std::vector<std::vector<double>> GestapelteRestschulden(const Planreihen& r);

// The month indices (0 .. monate - 1) a chart draws when it has room for
// `hoechstens` points: every month when they fit, otherwise every n-th
// with the last one always among them.
std::vector<int> Stuetzmonate(int monate, int hoechstens);

// The marks of a value axis from 0 to at least `groesster`: a step of 1, 2
// or 5 times a power of ten, whole numbers only, with at most `hoechstens`
// steps; the top is the first mark at or above `groesster`.
struct Achsenteilung
{
    double stufe = 1.0;
    double oben = 1.0;
    int schritte = 1;
};
Achsenteilung AchseTeilen(double groesster, int hoechstens);

// The years a time axis labels, as marks at January of each: every year,
// or every 2nd, 5th, 10th ... so that at most `hoechstens` labels are shown,
// from the first January after or at `ersterMonat` (an absolute month
// number) up to `letzterMonat`.
std::vector<int> Jahresmarken(int ersterMonat, int letzterMonat, int hoechstens);

// A whole amount as an axis shows it: "100.000 DM".
std::string AchsenBetrag(double wert);
