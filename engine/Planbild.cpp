#include "engine/Planbild.h"

#include "engine/Extended.h"
#include "engine/moduletx.h"

#include <algorithm>
#include <cmath>

std::vector<std::vector<double>> GestapelteRestschulden(const Planreihen& r)
{
    std::vector<std::vector<double>> stapel;
    stapel.reserve(r.Restschulden.size());
    for (size_t k = 0; k < r.Restschulden.size(); ++k) {
        const std::vector<double>& eigene = r.Restschulden[k];
        std::vector<double> oben(eigene.size());
        for (size_t i = 0; i < eigene.size(); ++i) {
            Extended summe = static_cast<Extended>(eigene[i]);
            if (k > 0 && i < stapel[k - 1].size())
                summe += static_cast<Extended>(stapel[k - 1][i]);
            oben[i] = Runden2(static_cast<double>(summe));
        }
        stapel.push_back(std::move(oben));
    }
    return stapel;
}

std::vector<int> Stuetzmonate(int monate, int hoechstens)
{
    std::vector<int> punkte;
    if (monate <= 0)
        return punkte;
    const int schritt = std::max(1, (monate + std::max(hoechstens, 1) - 1) / std::max(hoechstens, 1));
    punkte.reserve(static_cast<size_t>(monate / schritt) + 2);
    for (int i = 0; i < monate; i += schritt)
        punkte.push_back(i);
    if (punkte.back() != monate - 1)
        punkte.push_back(monate - 1);
    return punkte;
}

Achsenteilung AchseTeilen(double groesster, int hoechstens)
{
    hoechstens = std::max(hoechstens, 1);
    const double spanne = std::max(groesster, 1.0);
    const double roh = spanne / hoechstens;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    const double faktor = roh / zehner;
    double stufe = (faktor <= 1.0 ? 1.0 : faktor <= 2.0 ? 2.0 : faktor <= 5.0 ? 5.0 : 10.0) * zehner;
    stufe = std::max(stufe, 1.0);
    Achsenteilung t;
    t.stufe = stufe;
    t.schritte = std::max(1, static_cast<int>(std::ceil(spanne / stufe - 1e-9)));
    t.oben = t.schritte * stufe;
    return t;
}

std::vector<int> Jahresmarken(int ersterMonat, int letzterMonat, int hoechstens)
{
    std::vector<int> jahre;
    const int erstesJahr = (ersterMonat + 11) / 12;
    const int letztesJahr = letzterMonat / 12;
    if (letztesJahr < erstesJahr)
        return jahre;
    const int anzahl = letztesJahr - erstesJahr + 1;
    int stufe = 1;
    for (const int s : {1, 2, 5, 10, 20, 50, 100}) {
        stufe = s;
        if ((anzahl + s - 1) / s <= std::max(hoechstens, 1))
            break;
    }
    for (int jahr = (erstesJahr + stufe - 1) / stufe * stufe; jahr <= letztesJahr; jahr += stufe)
        jahre.push_back(jahr);
    return jahre;
}

std::string AchsenBetrag(double wert)
{
    // The number format with its two decimals, which are 0 for a whole value.
    std::string text = FormatZahl(std::nearbyint(wert));
    if (text.size() > 3 && text.compare(text.size() - 3, 3, ",00") == 0)
        text.resize(text.size() - 3);
    return text + " DM";
}
