#include "engine/Vorgaben.h"

#include "engine/Feldpruefung.h"
#include "engine/moduletx.h"

namespace {

// The month table holds 15 years of months.
constexpr int32_t LaengsteZinsbindung = 15;

} // namespace

void VorgabenUebernehmen(TBerechnung& b, const Vorgabetexte& texte, uint16_t startMonat, uint16_t startJahr)
{
    // The payments are checked by their own bounds alone, not against the
    // interest: a payment accepted when its field was left stays the user's
    // figure when the amount or the rate changes afterwards (the schedule
    // then shows a growing debt), instead of silently stopping every run.
    const Zinsbezug zins{0.0, 0.0};
    bool moeglich = true;
    const auto zulaessig = [&zins](Feld feld, const std::string& text) {
        return FeldVerlassen(feld, text, zins).angenommen;
    };
    const auto wert = [&moeglich, &zulaessig](Feld feld, const std::string& text) {
        const double v = TextZuZahl(text);
        // An empty field gives no value, which the engine knows how to
        // treat; any other passes its field's check (which also refuses a
        // number too large to be read) or counts as no number at all.
        if (v == 0.0 || zulaessig(feld, text))
            return v;
        moeglich = false;
        return 0.0;
    };

    b.StartMonat = startMonat;
    b.StartJahr = startJahr;
    b.Darlehensbetrag = wert(Feld::Darlehensbetrag, texte.darlehensbetrag);
    const int32_t jahre = TextZuGanzzahl(texte.zinsbindung);
    const bool jahreImPlan =
        0 <= jahre && jahre <= LaengsteZinsbindung &&
        (TextZuZahl(texte.zinsbindung) == 0.0 || zulaessig(Feld::Zinsbindung, texte.zinsbindung));
    b.Nominalzins = wert(Feld::Nominalzins, texte.nominalzins);
    b.Tilgungssatz = wert(Feld::Tilgungssatz, texte.tilgungssatz);
    b.Monatsrate = wert(Feld::Monatsrate, texte.monatsrate);
    b.Jahresrate = wert(Feld::Jahresrate, texte.jahresrate);
    b.TilgungsfreieJahre = 0;
    b.Rueckzahlungsjahre = 0;
    b.Perioden = 12;
    b.Auszahlungskurs = wert(Feld::Auszahlungskurs, texte.auszahlungskurs);
    b.Zinsbindung = moeglich && jahreImPlan ? static_cast<uint8_t>(jahre) : uint8_t{0};
}

bool UebersichtGefuellt(const TBerechnung& b)
{
    return b.Tilgungssatz != 0.0 || b.Monatsrate != 0.0 || b.Jahresrate != 0.0 || b.Rueckzahlungsjahre != 0 ||
           (b.Zinsbindung >= 1 && b.TilgungsfreieJahre == b.Zinsbindung);
}
