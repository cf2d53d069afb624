#include "engine/Finanzierungsplan.h"

#include <utility>

std::string BausteinartText(Bausteinart a)
{
    return a == Bausteinart::Foerderdarlehen ? "Förderdarlehen" : "Annuitätendarlehen";
}

Bausteinart ArtDes(const Baustein& b)
{
    return std::holds_alternative<Foerderdarlehen>(b.Darlehen) ? Bausteinart::Foerderdarlehen
                                                                : Bausteinart::Annuitaetendarlehen;
}

std::string VorgabeBezeichnung(const Finanzierungsplan&, Bausteinart)
{
    return {};
}

Baustein AnnuitaetenBaustein(std::string bezeichnung, const Angebotseingaben& e)
{
    return Baustein{std::move(bezeichnung), AngebotBerechnen(e)};
}

Baustein FoerderBaustein(std::string bezeichnung, const Foerdereingaben& e)
{
    return Baustein{std::move(bezeichnung), FoerderdarlehenBerechnen(e)};
}

bool BausteinHinzufuegen(Finanzierungsplan& plan, Baustein b)
{
    if (plan.Bausteine.size() >= BausteineHoechstens)
        return false;
    plan.Bausteine.push_back(std::move(b));
    return true;
}

Bausteinverlauf VerlaufDes(const Baustein&)
{
    return {};
}

Planergebnis PlanBerechnen(const Finanzierungsplan&)
{
    return {};
}

std::string PlanMonatstext(int)
{
    return {};
}

std::string Bausteinkopf(Bausteinspalte)
{
    return {};
}

std::string Bausteinzelle(const Baustein&, Bausteinspalte)
{
    return {};
}

std::string Bausteinhinweis(const Baustein&)
{
    return {};
}

std::string Planbeschriftung(const Planzahlen&, Planzeile)
{
    return {};
}

std::string Planwert(const Planzahlen&, Planzeile)
{
    return {};
}

std::vector<std::string> Phasenkopf(const Finanzierungsplan&)
{
    return {};
}

std::vector<std::string> Phasenzeile(const Planphase&)
{
    return {};
}

std::vector<std::string> Jahreskopf(const Finanzierungsplan&)
{
    return {};
}

std::vector<std::string> Jahreszeile(const Planjahr&)
{
    return {};
}

std::string PlanAlsText(const Finanzierungsplan&, const Planergebnis&)
{
    return {};
}

std::string PlanAlsHtml(const Finanzierungsplan&, const Planergebnis&)
{
    return {};
}
