#include "engine/Foerderdarlehen.h"

std::string ZahlweiseText(Zahlweise z)
{
    return z == Zahlweise::Vierteljaehrlich ? "vierteljährlich" : "monatlich";
}

int PeriodenJeJahr(Zahlweise z)
{
    return z == Zahlweise::Vierteljaehrlich ? 4 : 12;
}

Foerdereingaben FoerdereingabenVorgabe(uint16_t startMonat, uint16_t startJahr)
{
    Foerdereingaben e;
    e.Felder.Auszahlungskurs = "100,00 %";
    e.StartMonat = startMonat;
    e.StartJahr = startJahr;
    return e;
}

std::string Foerderbeschriftung(Foerderfeld)
{
    return {};
}

std::optional<std::string> FoerderTextBeimBetreten(Foerderfeld, std::string_view)
{
    return std::nullopt;
}

Feldurteil FoerderfeldVerlassen(Foerderfeld, std::string_view text, const Foerdertexte&)
{
    Feldurteil u;
    u.text = std::string(text);
    u.angenommen = true;
    return u;
}

std::optional<Foerderfehler> FoerdereingabenPruefen(const Foerdereingaben&)
{
    return std::nullopt;
}

Foerderdarlehen FoerderdarlehenBerechnen(const Foerdereingaben& e)
{
    return Foerderdarlehen{e, {}};
}

std::string AnfTilgungssatzText(const Foerderzahlen&)
{
    return {};
}
