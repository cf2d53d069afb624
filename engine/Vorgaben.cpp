#include "engine/Vorgaben.h"

#include "engine/moduletx.h"

#include <cmath>

namespace {

// The month table holds 15 years of months.
constexpr int32_t LaengsteZinsbindung = 15;

} // namespace

void VorgabenUebernehmen(TBerechnung& b, const Vorgabetexte& texte, uint16_t startMonat, uint16_t startJahr)
{
    bool moeglich = true;
    const auto wert = [&moeglich](const std::string& text) {
        const double v = TextZuZahl(text);
        if (std::isfinite(v))
            return v;
        moeglich = false;
        return 0.0;
    };

    b.StartMonat = startMonat;
    b.StartJahr = startJahr;
    b.Darlehensbetrag = wert(texte.darlehensbetrag);
    const int32_t jahre = TextZuGanzzahl(texte.zinsbindung);
    const bool jahreImPlan = 0 <= jahre && jahre <= LaengsteZinsbindung;
    b.Nominalzins = wert(texte.nominalzins);
    b.Tilgungssatz = wert(texte.tilgungssatz);
    b.Monatsrate = wert(texte.monatsrate);
    b.Jahresrate = wert(texte.jahresrate);
    b.TilgungsfreieJahre = 0;
    b.Rueckzahlungsjahre = 0;
    b.Perioden = 12;
    b.Auszahlungskurs = wert(texte.auszahlungskurs);
    b.Zinsbindung = moeglich && jahreImPlan ? static_cast<uint8_t>(jahre) : uint8_t{0};
}

bool UebersichtGefuellt(const TBerechnung& b)
{
    return b.Tilgungssatz != 0.0 || b.Monatsrate != 0.0 || b.Jahresrate != 0.0 || b.Rueckzahlungsjahre != 0 ||
           (b.Zinsbindung >= 1 && b.TilgungsfreieJahre == b.Zinsbindung);
}
