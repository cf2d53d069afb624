/*
 * Turns the parts of a plan into month-by-month runs and derives all plan figures and texts from
 * them. VerlaufDes expands each part into one entry per month from its payout month. PlanBerechnen
 * lays these runs on a common axis of absolute months and fills totals, phases, chart series and
 * calendar years in one Planergebnis. The text functions and both clipboard forms then only read
 * that result and the plan. Runs, rates and year values are matched to the parts by index, so a
 * result must be used with the plan it was computed from, in unchanged order.
 */
#include "engine/Finanzierungsplan.h"

#include "engine/Centwert.h"
#include "engine/Extended.h"
#include "engine/Tabellenzelle.h"
#include "engine/VerlaufSchnell.h"
#include "engine/Vorgaben.h"
#include "engine/moduletx.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>
#include <utility>

namespace {

// A running cent sum, as the schedule run keeps its sums (adding 0 leaves
// a cent value as it is).
inline void Hinzu(double& summe, double betrag)
{
    // Skipping zero also skips the rounding, so a sum is rounded to cents only when something is
    // really added.
    if (betrag != 0.0)
        summe = Cent(E(summe) + E(betrag));
}

// A running cent sum of cent values with the bits of Hinzu, kept on whole
// cents: the cent value of the sum of two cent values is the sum of their
// cents, and CentBetrag gives what Runden2 makes of a cent count (see
// VerlaufSchnell). Amounts beyond that form's range are added as Hinzu does.
class Centsumme
{
public:
    // Adds one cent value. The sum starts as a whole number of cents and moves to m_direkt at the
    // first amount or total outside the limits; it never moves back, so from then on every amount
    // goes through Hinzu.
    void hinzu(double betrag)
    {
        if (betrag == 0.0)
            return;
        // Both limits are tested before adding, so m_cents stays far from overflow: an amount
        // below 2^28 is under 2^35 cents, added to a count below 2^36. A NaN fails the comparison
        // and takes the other path.
        if (m_ganz && std::fabs(betrag) < Grenze && std::llabs(m_cents) < CentGrenze) {
            // Rounding is needed because a cent value times 100 need not be whole in binary: 0.29
            // * 100.0 gives 28.999999999999996, which must count as 29 and not be cut to 28.
            m_cents += std::llround(betrag * 100.0);
            return;
        }
        // The cents collected so far become the starting value of the direct sum, once, before the
        // new amount is added to it.
        if (m_ganz) {
            m_direkt = CentBetrag(m_cents);
            m_ganz = false;
        }
        Hinzu(m_direkt, betrag);
    }
    double wert() const { return m_ganz ? CentBetrag(m_cents) : m_direkt; }

private:
    static constexpr double Grenze = 0x1p28;
    static constexpr long long CentGrenze = 1LL << 36;
    long long m_cents = 0;
    bool m_ganz = true;
    double m_direkt = 0.0;
};

// startMonat counts from 0. January 2021 is 2021 * 12 + 0 = 24252 and December 2020 is 24251, so
// neighbouring months differ by 1 across a year's end too.
int AbsoluterMonat(uint16_t startMonat, uint16_t startJahr)
{
    return int{startJahr} * 12 + int{startMonat};
}

// Decides whether the plan may state a payoff month and total interest. Every other Ausblicksart
// counts as not repaid and leads to a sentence from Tilgungshinweis instead.
bool IstGetilgt(Ausblicksart a)
{
    return a == Ausblicksart::Getilgt || a == Ausblicksart::InZinsbindungGetilgt;
}

// The sentence the outlook shows in place of the payoff.
std::string Tilgungshinweis(Ausblicksart a)
{
    // Only Art is set, the other fields keep their defaults, so the sentence is chosen from the
    // kind alone.
    Ausblick ausblick;
    ausblick.Art = a;
    return AusblicktexteBerechnen(ausblick).Hinweis;
}

// The follow-up months of an annuity part after its fixed term, run by the
// schedule's own month rule as the outlook runs them: the remaining debt is
// the opening balance of a record of its own with the follow-up rate and
// payment, run in pieces of up to 181 months, each from the balance the one
// before ended with, to the payoff or for AnschlussMonateHoechstens months.
// Appends the months.
void AnschlussmonateLaufen(double restschuld, double zins, double rate, std::vector<Bausteinmonat>& monate)
{
    auto s = std::make_unique<TBerechnung>();
    MonateInitialisieren(*s);
    s->Perioden = 12;
    s->Nominalzins = zins;
    s->Monatsrate = rate;
    Verlaufsstand stand{restschuld, 0.0, 0.0, 0.0};
    int gelaufen = 0;
    // A debt that is already 0 appends nothing. Otherwise each pass runs at least one month, so
    // the loop ends at the payoff or at the limit even if the payment never lowers the balance.
    while (gelaufen < AnschlussMonateHoechstens && stand.Bestand > 0.0) {
        const int stueck = std::min(MonateAnzahl, AnschlussMonateHoechstens - gelaufen);
        // LetzterMonat is an index, hence the minus 1. It must be set before each piece and read
        // again afterwards, because the months actually run are counted from its value after the
        // call.
        s->LetzterMonat = static_cast<uint16_t>(stueck - 1);
        stand = VerlaufFortsetzen(*s, stand);
        const int k = s->LetzterMonat;
        for (int i = 0; i <= k; ++i) {
            const TMonatszeile& m = s->Monate[i];
            // The regular payment is stored as the full rate, not as m.Rate, so that a smaller
            // last payment does not look like a change of payment to the phases.
            monate.push_back({m.Zins, m.Tilgung, m.Rate, m.Endbestand, rate, false});
        }
        gelaufen += k + 1;
    }
}

// Runs the part's record again from its stored inputs to obtain the months of the fixed term, then
// appends the follow-up months. The outlook figures are taken from the offer, so the inputs and
// the figures in it must belong together.
Bausteinverlauf AnnuitaetenVerlauf(const Angebot& a)
{
    Bausteinverlauf v;
    const Angebotseingaben& e = a.Eingaben;
    v.Auszahlungsmonat = AbsoluterMonat(e.StartMonat, e.StartJahr);
    // Leaves Monate empty, which is the sign PlanBerechnen uses to leave a part out of the
    // figures.
    if (!a.Zahlen.Berechnet)
        return v;
    // The record as AngebotBerechnen ran it.
    auto b = std::make_unique<TBerechnung>();
    // These four steps build on one another in this order: the months are initialised first, then
    // the inputs are put in, and the run comes last.
    MonateInitialisieren(*b);
    MarkenEinsetzen(*b, e);
    VorgabenUebernehmen(*b, e.Felder, e.StartMonat, e.StartJahr);
    BerechnungAusfuehren(*b);
    const Ausblick& ausblick = a.Zahlen.Ausblickwerte;
    v.Zinsbindungsmonate = int{b->Zinsbindung} * 12;
    v.Auszahlung = ausblick.Auszahlungsbetrag;
    v.Darlehensbetrag = b->Darlehensbetrag;
    v.Art = ausblick.Art;

    const int letzter = b->LetzterMonat;
    v.Monate.reserve(static_cast<size_t>(letzter) + 1);
    double sonderVorher = 0.0;
    for (int k = 0; k <= letzter; ++k) {
        const TMonatszeile& m = b->Monate[k];
        // A special repayment is paid with the month's payment, as the
        // outlook counts it (with none, the cent values as they are).
        Bausteinmonat monat;
        monat.Zins = m.Zins;
        monat.Tilgung = m.Tilgung;
        monat.Zahlung = m.Rate;
        // SonderKumuliert is a running total, so a special repayment is the step from one month to
        // the next. If it goes from 5,000.00 to 8,000.00 in a month with Tilgung 250.00 and Rate
        // 1,000.00, the month gets Tilgung 3,250.00 and Zahlung 4,000.00.
        if (m.SonderKumuliert != sonderVorher) {
            const double sonder = Cent(E(m.SonderKumuliert) - E(sonderVorher));
            monat.Tilgung = Cent(E(m.Tilgung) + E(sonder));
            monat.Zahlung = Cent(E(m.Rate) + E(sonder));
        }
        sonderVorher = m.SonderKumuliert;
        monat.Restschuld = m.Endbestand;
        // Zahlung holds what is really paid, Rate what is regularly due. Using Monatsrate here
        // keeps special repayments and a cut last payment from opening a new phase, while a
        // suspended month does open one through its own payment.
        monat.Rate = m.Aussetzung ? m.Rate : b->Monatsrate;
        monat.InZinsbindung = true;
        v.Monate.push_back(monat);
    }
    // How the follow-up ends the outlook has said already.
    AnschlussmonateLaufen(b->Restschuld, ausblick.Anschlusszins, ausblick.Anschlussrate, v.Monate);
    return v;
}

// Spreads the payment periods over single months. Monat of a period is the index of its payment
// month counted from the payout month, and the periods must come in ascending order for the
// indices to fit.
Bausteinverlauf FoerderVerlauf(const Foerderdarlehen& d)
{
    Bausteinverlauf v;
    const Foerderzahlen& z = d.Zahlen;
    v.Auszahlungsmonat = AbsoluterMonat(d.Eingaben.StartMonat, d.Eingaben.StartJahr);
    if (!z.Berechnet || z.Plan.empty())
        return v;
    v.Zinsbindungsmonate = z.Zinsbindung * 12;
    v.Auszahlung = z.Auszahlungsbetrag;
    v.Darlehensbetrag = z.Darlehensbetrag;
    v.Vierteljaehrlich = z.Perioden == 4;
    v.Art = z.Art;
    // Converts years to periods: 2 free years paid quarterly are 2 * 4 = 8, so periods 0 to 7 show
    // their interest as the regular payment and period 8 is the first with z.Annuitaet.
    const int freiePerioden = z.TilgungsfreieJahre * z.Perioden;
    v.Monate.reserve(static_cast<size_t>(z.Plan.back().Monat) + 1);
    for (size_t j = 0; j < z.Plan.size(); ++j) {
        const Foerderperiode& per = z.Plan[j];
        // The regular payment: the interest in a free period, else A (the
        // last payment, cut to the balance, does not change it).
        const double rate = static_cast<int>(j) < freiePerioden ? per.Rate : z.Annuitaet;
        // Fills the months before the payment month with no payment and an unchanged balance. With
        // a first period at Monat 2, indices 0 and 1 are filled and the payment lands at index 2.
        // They already carry the rate of their period, so a quarter does not split into several
        // phases.
        while (static_cast<int>(v.Monate.size()) < per.Monat) {
            const bool inBindung = static_cast<int>(v.Monate.size()) < v.Zinsbindungsmonate;
            v.Monate.push_back({0.0, 0.0, 0.0, per.Anfangsbestand, rate, inBindung});
        }
        v.Monate.push_back({per.Zins, per.Tilgung, per.Rate, per.Endbestand, rate, per.Zinsbindung});
    }
    return v;
}

// The month of a part's run at absolute month `monat`; none outside it.
const Bausteinmonat* MonatBei(const Bausteinverlauf& v, int monat)
{
    // The index is the distance from the payout month, so a month before the payout gives a
    // negative number and is caught below together with one past the end.
    const int i = monat - v.Auszahlungsmonat;
    if (i < 0 || i >= static_cast<int>(v.Monate.size()))
        return nullptr;
    return &v.Monate[static_cast<size_t>(i)];
}

// The balance of a part at the end of absolute month `monat`: 0 before its
// payout and after its payoff, the last balance run after a run that ended
// unpaid.
double RestschuldBei(const Bausteinverlauf& v, int monat)
{
    if (v.Monate.empty() || monat < v.Auszahlungsmonat)
        return 0.0;
    if (const Bausteinmonat* m = MonatBei(v, monat))
        return m->Restschuld;
    return v.Monate.back().Restschuld;
}

// Takes the total from the stored figures of the part instead of adding up its months.
double ZinsenInsgesamtDes(const Baustein& b)
{
    if (const auto* a = std::get_if<Angebot>(&b.Darlehen))
        return a->Zahlen.Ausblickwerte.ZinsenInsgesamt;
    return std::get<Foerderdarlehen>(b.Darlehen).Zahlen.ZinsenInsgesamt;
}

int LetzterMonatDes(const Bausteinverlauf& v)
{
    // The payout month is itself the first month, hence the minus 1: 120 months from 24252 end at
    // 24371, December 2030. Only meaningful for a run that has months.
    return v.Auszahlungsmonat + static_cast<int>(v.Monate.size()) - 1;
}

std::string Text(const Planzahlen& z, Planzeile zeile)
{
    return Planbeschriftung(z, zeile);
}

// The number format of a cell in a spreadsheet; none for a text cell.
constexpr const char* Betragsformat = "#.##0,00";
constexpr const char* Satzformat = "0,00";

// Gives the spreadsheet format for a column, or nullptr where the cell is to stay text.
// Bausteinzelle supplies the matching text, so a new column needs an entry in both.
const char* Bausteinformat(Bausteinspalte s)
{
    switch (s) {
    case Bausteinspalte::Darlehensbetrag:
    case Bausteinspalte::Rate:
    case Bausteinspalte::Restschuld:
        return Betragsformat;
    case Bausteinspalte::Sollzins:
    case Bausteinspalte::EffektiverJahreszins:
        return Satzformat;
    case Bausteinspalte::Zinsbindung:
        return "0";
    case Bausteinspalte::Bezeichnung:
    case Bausteinspalte::Art:
    case Bausteinspalte::SchuldenfreiIm:
        break;
    }
    return nullptr;
}

const char* Planformat(Planzeile z)
{
    switch (z) {
    case Planzeile::Gesamteffektivzins:
        return Satzformat;
    case Planzeile::SchuldenfreiIm:
        return nullptr;
    default:
        break;
    }
    return Betragsformat;
}

// A table of the clipboard: its rows of cells with their number formats.
struct Zelle
{
    std::string text;
    const char* format = nullptr;
};
using Tabelle = std::vector<std::vector<Zelle>>;

// Builds the one table that both clipboard forms write out, so they cannot differ in content. Its
// rows have different lengths, and the two empty rows part the three blocks.
Tabelle Zwischenablage(const Finanzierungsplan& plan, const Planergebnis& ergebnis)
{
    Tabelle t;
    std::vector<Zelle> kopf;
    kopf.reserve(BausteinspaltenAnzahl);
    // The number is cast straight to the column, so the enumerators must run from 0 without gaps
    // and BausteinspaltenAnzahl must match their count. The same holds for Planzeile and
    // PlanzeilenAnzahl below.
    for (int s = 0; s < BausteinspaltenAnzahl; ++s)
        kopf.push_back({Bausteinkopf(static_cast<Bausteinspalte>(s))});
    t.push_back(std::move(kopf));
    for (const Baustein& b : plan.Bausteine) {
        std::vector<Zelle> zeile;
        for (int s = 0; s < BausteinspaltenAnzahl; ++s) {
            const auto spalte = static_cast<Bausteinspalte>(s);
            zeile.push_back({Bausteinzelle(b, spalte), Bausteinformat(spalte)});
        }
        t.push_back(std::move(zeile));
    }
    t.emplace_back();
    for (int i = 0; i < PlanzeilenAnzahl; ++i) {
        const auto z = static_cast<Planzeile>(i);
        t.push_back({{Text(ergebnis.Zahlen, z)}, {Planwert(ergebnis.Zahlen, z), Planformat(z)}});
    }
    t.emplace_back();
    std::vector<Zelle> phasenkopf;
    for (std::string& s : Phasenkopf(plan))
        phasenkopf.push_back({std::move(s)});
    t.push_back(std::move(phasenkopf));
    for (const Planphase& p : ergebnis.Phasen) {
        std::vector<Zelle> zeile;
        std::vector<std::string> texte = Phasenzeile(p);
        // The first two cells of a phase are the month texts "ab" and "bis"; the payments and the
        // total burden after them are amounts.
        for (size_t i = 0; i < texte.size(); ++i)
            zeile.push_back({std::move(texte[i]), i < 2 ? nullptr : Betragsformat});
        t.push_back(std::move(zeile));
    }
    return t;
}

} // namespace

std::string BausteinartText(Bausteinart a)
{
    return a == Bausteinart::Foerderdarlehen ? "Förderdarlehen" : "Annuitätendarlehen";
}

Bausteinart ArtDes(const Baustein& b)
{
    return std::holds_alternative<Foerderdarlehen>(b.Darlehen) ? Bausteinart::Foerderdarlehen
                                                               : Bausteinart::Annuitaetendarlehen;
}

std::string VorgabeBezeichnung(const Finanzierungsplan& plan, Bausteinart art)
{
    if (art == Bausteinart::Foerderdarlehen)
        return FoerderBezeichnungVorgabe;
    // Ends after at most one try more than the plan has parts, as each part can block only one
    // number. With "Darlehen 1" and "Darlehen 3" present the result is "Darlehen 2".
    for (int k = 1;; ++k) {
        std::string name = "Darlehen " + std::to_string(k);
        if (std::none_of(plan.Bausteine.begin(), plan.Bausteine.end(),
                         [&name](const Baustein& b) { return b.Bezeichnung == name; }))
            return name;
    }
}

Baustein AnnuitaetenBaustein(std::string bezeichnung, const Angebotseingaben& e)
{
    return Baustein{std::move(bezeichnung), AngebotBerechnen(e)};
}

Baustein FoerderBaustein(std::string bezeichnung, const Foerdereingaben& e)
{
    if (bezeichnung.empty())
        bezeichnung = FoerderBezeichnungLeer;
    return Baustein{std::move(bezeichnung), FoerderdarlehenBerechnen(e)};
}

bool BausteinHinzufuegen(Finanzierungsplan& plan, Baustein b)
{
    if (plan.Bausteine.size() >= BausteineHoechstens)
        return false;
    plan.Bausteine.push_back(std::move(b));
    return true;
}

Bausteinverlauf VerlaufDes(const Baustein& b)
{
    if (const auto* a = std::get_if<Angebot>(&b.Darlehen))
        return AnnuitaetenVerlauf(*a);
    return FoerderVerlauf(std::get<Foerderdarlehen>(b.Darlehen));
}

Planergebnis PlanBerechnen(const Finanzierungsplan& plan)
{
    Planergebnis e;
    const size_t teile = plan.Bausteine.size();
    // A part without months keeps its empty run here, so that index i means the same part in the
    // plan and in every list of the result.
    e.Verlaeufe.reserve(teile);
    for (const Baustein& b : plan.Bausteine)
        e.Verlaeufe.push_back(VerlaufDes(b));

    Planzahlen& z = e.Zahlen;
    // The first part with months seeds the minimum and maximum. Starting from 0 instead,
    // ErsterMonat would stay 0, since real month numbers are far larger.
    bool erster = true;
    int letzter = 0;
    z.Getilgt = true;
    for (size_t i = 0; i < teile; ++i) {
        const Bausteinverlauf& v = e.Verlaeufe[i];
        if (v.Monate.empty())
            continue;
        if (erster) {
            z.ErsterMonat = v.Auszahlungsmonat;
            // Last month of the fixed term, both ends counted: payout 24252 with 120 months gives
            // 24371. The latest such month over all parts becomes the horizon, so a second part
            // from 24264 with 60 months, ending at 24323, does not move it.
            z.Horizont = v.Auszahlungsmonat + v.Zinsbindungsmonate - 1;
            letzter = LetzterMonatDes(v);
            erster = false;
        }
        z.ErsterMonat = std::min(z.ErsterMonat, v.Auszahlungsmonat);
        z.Horizont = std::max(z.Horizont, v.Auszahlungsmonat + v.Zinsbindungsmonate - 1);
        letzter = std::max(letzter, LetzterMonatDes(v));
        Hinzu(z.DarlehenInsgesamt, v.Darlehensbetrag);
        Hinzu(z.AuszahlungInsgesamt, v.Auszahlung);
        // The first part that is not repaid settles the matter and supplies the hint; later ones
        // do not overwrite it.
        if (!IstGetilgt(v.Art) && z.Getilgt) {
            z.Getilgt = false;
            z.Hinweis = plan.Bausteine[i].Bezeichnung + ": " + Tilgungshinweis(v.Art);
        }
    }
    // No part had months, so the true that Getilgt started with has to be taken back before
    // returning.
    if (erster) {
        z.Getilgt = false;
        return e;
    }
    z.Berechnet = true;
    const int monate = letzter - z.ErsterMonat + 1;

    // Month by month: each part's regular payment in force, the burden,
    // the balances, the sums to the horizon and in all.
    const int bisH = z.Horizont - z.ErsterMonat + 1;
    // One sum per month up to the horizon, index 0 being the end of the first month. If all parts
    // are repaid earlier, the remaining entries stay 0.
    std::vector<Centsumme> zahlungssummen(static_cast<size_t>(bisH));
    Centsumme zinsenBisH;
    double auszahlungAmAnfang = 0.0;
    e.Reihen.ErsterMonat = z.ErsterMonat;
    e.Reihen.Restschulden.assign(teile, std::vector<double>(static_cast<size_t>(monate), 0.0));
    e.Reihen.Gesamtbelastung.assign(static_cast<size_t>(monate), 0.0);
    std::vector<double> raten(teile, 0.0);
    for (int i = 0; i < monate; ++i) {
        const int monat = z.ErsterMonat + i;
        for (size_t t = 0; t < teile; ++t) {
            const Bausteinverlauf& v = e.Verlaeufe[t];
            const Bausteinmonat* m = MonatBei(v, monat);
            // A part outside its run counts with rate 0, so its start and its end each change the
            // list of rates and open a phase.
            raten[t] = m ? m->Rate : 0.0;
            e.Reihen.Restschulden[t][static_cast<size_t>(i)] = m ? m->Restschuld : 0.0;
            if (v.Monate.empty())
                continue;
            // The payout at the start of its month: a payment of the month
            // before with the sign turned.
            if (monat == v.Auszahlungsmonat) {
                // Payouts in the very first month form the amount the effective rate starts from,
                // as there is no month before them. A part paid out three months later with
                // 50,000.00 enters index 2 as -50,000.00, because the end of one month is the
                // start of the next.
                if (i == 0)
                    Hinzu(auszahlungAmAnfang, v.Auszahlung);
                else if (i - 1 < bisH)
                    zahlungssummen[static_cast<size_t>(i - 1)].hinzu(-v.Auszahlung);
            }
            // Payments after the horizon are left out, since the debt they would repay is added as
            // one sum at the horizon.
            if (m && monat <= z.Horizont) {
                zahlungssummen[static_cast<size_t>(i)].hinzu(m->Zahlung);
                zinsenBisH.hinzu(m->Zins);
            }
        }
        // A new phase where a regular payment changes; the burden follows
        // from the payments alone.
        if (e.Phasen.empty() || e.Phasen.back().Raten != raten) {
            Planphase p;
            p.Ab = monat;
            p.Raten = raten;
            p.Vierteljaehrlich.resize(teile);
            // The thirds are added unrounded and the sum is rounded once. Two quarterly payments
            // of 100.00 give 66.67 a month, while rounding each third first would give 66.66.
            Extended belastung = 0.0;
            for (size_t t = 0; t < teile; ++t) {
                const bool quartal = e.Verlaeufe[t].Vierteljaehrlich;
                p.Vierteljaehrlich[t] = quartal;
                belastung = belastung + (quartal ? E(raten[t]) / 3.0 : E(raten[t]));
            }
            p.Gesamtbelastung = Cent(belastung);
            e.Phasen.push_back(std::move(p));
        }
        // Runs for every month, not just a new one, so the open phase grows until the rates
        // change. Phases therefore join without gaps and the last one ends with the last month.
        e.Phasen.back().Bis = monat;
        e.Reihen.Gesamtbelastung[static_cast<size_t>(i)] = e.Phasen.back().Gesamtbelastung;
    }
    // The interest of every part to its payoff, as its own figures hold it.
    for (size_t t = 0; t < teile; ++t)
        if (!e.Verlaeufe[t].Monate.empty())
            Hinzu(z.ZinsenInsgesamt, ZinsenInsgesamtDes(plan.Bausteine[t]));
    // A total over parts of which one is never repaid would mean nothing, so it is cleared.
    // SchuldenfreiIm is set only in the other case.
    if (!z.Getilgt)
        z.ZinsenInsgesamt = 0.0;
    else
        z.SchuldenfreiIm = letzter;

    // The whole plan's effective rate to the end of H: the remaining debts
    // are paid at its end.
    z.ZinsenBisHorizont = zinsenBisH.wert();
    // RestschuldBei also serves parts whose run is already over at the horizon: a repaid one adds
    // 0, an unpaid one the last balance it reached.
    for (const Bausteinverlauf& v : e.Verlaeufe)
        Hinzu(z.RestschuldInsgesamt, RestschuldBei(v, z.Horizont));
    // Must follow the loop that sums the debts and precede the copying of the sums, so that the
    // closing payment is part of the series passed on.
    zahlungssummen.back().hinzu(z.RestschuldInsgesamt);
    std::vector<double> zahlungen(zahlungssummen.size());
    for (size_t i = 0; i < zahlungen.size(); ++i)
        zahlungen[i] = zahlungssummen[i].wert();
    // The rate may have no result. EffektivzinsBekannt records that, because the 0.0 stored
    // instead could not be told from a real rate of 0.
    const std::optional<double> x = EffektiverJahreszinsAus(auszahlungAmAnfang, zahlungen);
    z.EffektivzinsBekannt = x.has_value();
    z.Gesamteffektivzins = x.value_or(0.0);

    // The calendar years.
    const int erstesJahr = z.ErsterMonat / 12;
    // Integer division drops the month, as months count from 0: 24371 / 12 is 2030.
    const int letztesJahr = letzter / 12;
    for (int jahr = erstesJahr; jahr <= letztesJahr; ++jahr) {
        Planjahr j;
        j.Jahr = static_cast<uint16_t>(jahr);
        j.Teile.resize(teile);
        for (size_t t = 0; t < teile; ++t) {
            const Bausteinverlauf& v = e.Verlaeufe[t];
            Jahreswerte& w = j.Teile[t];
            Centsumme zinsen;
            Centsumme tilgung;
            for (int monat = jahr * 12; monat < jahr * 12 + 12; ++monat) {
                // Months outside the run are skipped, so the first and last year of a part hold
                // only the months it really has.
                if (const Bausteinmonat* m = MonatBei(v, monat)) {
                    w.Laeuft = true;
                    zinsen.hinzu(m->Zins);
                    tilgung.hinzu(m->Tilgung);
                }
            }
            w.Zinsen = zinsen.wert();
            w.Tilgung = tilgung.wert();
            // Taken at December even if the run ended earlier in the year. A part repaid in June
            // shows 0, and one whose run stopped unpaid shows its last balance.
            w.Restschuld = w.Laeuft ? RestschuldBei(v, jahr * 12 + 11) : 0.0;
            if (w.Laeuft) {
                j.Summe.Laeuft = true;
                Hinzu(j.Summe.Zinsen, w.Zinsen);
                Hinzu(j.Summe.Tilgung, w.Tilgung);
                Hinzu(j.Summe.Restschuld, w.Restschuld);
            }
        }
        e.Jahre.push_back(std::move(j));
    }
    return e;
}

std::string PlanMonatstext(int absoluterMonat)
{
    // MonatsName is given 1 to 12, the absolute number holds 0 to 11, hence the plus 1: 24371 % 12
    // is 11 and becomes 12, giving "Dezember 2030".
    return MonatsName(static_cast<uint8_t>(absoluterMonat % 12 + 1)) + ' ' +
           std::to_string(absoluterMonat / 12);
}

std::string Bausteinkopf(Bausteinspalte s)
{
    switch (s) {
    case Bausteinspalte::Bezeichnung:
        return "Bezeichnung";
    case Bausteinspalte::Art:
        return "Art";
    case Bausteinspalte::Darlehensbetrag:
        return "Darlehensbetrag";
    case Bausteinspalte::Sollzins:
        return "Sollzins";
    case Bausteinspalte::Zinsbindung:
        return "Zinsbindung";
    case Bausteinspalte::Rate:
        return "Rate";
    case Bausteinspalte::Restschuld:
        return "Restschuld nach Ablauf der Zinsbindung";
    case Bausteinspalte::EffektiverJahreszins:
        return "effektiver Jahreszins";
    case Bausteinspalte::SchuldenfreiIm:
        return "schuldenfrei im";
    }
    return {};
}

std::string Bausteinzelle(const Baustein& b, Bausteinspalte s)
{
    // Name and kind are answered before the check for computed figures, so a part without a result
    // still has a recognisable row.
    if (s == Bausteinspalte::Bezeichnung)
        return b.Bezeichnung;
    if (s == Bausteinspalte::Art)
        return BausteinartText(ArtDes(b));
    if (const auto* a = std::get_if<Angebot>(&b.Darlehen)) {
        const Angebotszahlen& n = a->Zahlen;
        if (!n.Berechnet)
            return {};
        switch (s) {
        case Bausteinspalte::Darlehensbetrag:
            return FormatWaehrung(n.Darlehensbetrag);
        case Bausteinspalte::Sollzins:
            return ProzentText(n.Nominalzins);
        case Bausteinspalte::Zinsbindung:
            return JahreText(n.Zinsbindung);
        case Bausteinspalte::Rate:
            return FormatWaehrung(n.Monatsrate);
        case Bausteinspalte::Restschuld:
            return FormatWaehrung(n.Restschuld);
        case Bausteinspalte::EffektiverJahreszins:
            return Zellentext(Vergleichszeile::EffektiverJahreszins, *a);
        case Bausteinspalte::SchuldenfreiIm:
            // Without a payoff month the cell falls back to the text of the Gesamtlaufzeit row of
            // the offer comparison.
            return IstGetilgt(n.Ausblickwerte.Art) ? Zellentext(Vergleichszeile::SchuldenfreiIm, *a)
                                                   : Zellentext(Vergleichszeile::Gesamtlaufzeit, *a);
        default:
            break;
        }
        return {};
    }
    const Foerderzahlen& n = std::get<Foerderdarlehen>(b.Darlehen).Zahlen;
    if (!n.Berechnet)
        return {};
    switch (s) {
    case Bausteinspalte::Darlehensbetrag:
        return FormatWaehrung(n.Darlehensbetrag);
    case Bausteinspalte::Sollzins:
        return ProzentText(n.Sollzins);
    case Bausteinspalte::Zinsbindung:
        return JahreText(n.Zinsbindung);
    case Bausteinspalte::Rate: {
        if (n.Plan.empty())
            return {};
        // Shows the first period's payment, which is only the interest when the loan begins with
        // free years.
        std::string text = FormatWaehrung(n.Plan.front().Rate);
        if (n.Perioden == 4)
            text += " vierteljährlich";
        return text;
    }
    case Bausteinspalte::Restschuld:
        return FormatWaehrung(n.Restschuld);
    case Bausteinspalte::EffektiverJahreszins:
        // The rate is stored as a fraction, so 0.0245 becomes 2.45 before formatting; an unknown
        // rate leaves the cell empty instead of showing 0.
        return n.EffektivzinsBekannt ? ProzentText(static_cast<double>(E(n.EffektiverJahreszins) * 100.0))
                                     : std::string();
    case Bausteinspalte::SchuldenfreiIm:
        if (IstGetilgt(n.Art))
            return MonatsName(static_cast<uint8_t>(n.LetzterMonat)) + ' ' + std::to_string(n.LetztesJahr);
        return Tilgungshinweis(n.Art);
    default:
        break;
    }
    return {};
}

std::string Bausteinhinweis(const Baustein& b)
{
    if (const auto* a = std::get_if<Angebot>(&b.Darlehen))
        return a->Zahlen.Berechnet ? "anf. Tilgungssatz " + ProzentText(a->Zahlen.Tilgungssatz)
                                   : std::string();
    const Foerderzahlen& n = std::get<Foerderdarlehen>(b.Darlehen).Zahlen;
    return n.Berechnet ? "anf. Tilgungssatz " + AnfTilgungssatzText(n) : std::string();
}

std::string Planbeschriftung(const Planzahlen& z, Planzeile zeile)
{
    // The blank belongs to the month text, so a caption of a plan that was not computed ends
    // cleanly after "bis" or "im".
    const std::string h = z.Berechnet ? ' ' + PlanMonatstext(z.Horizont) : std::string();
    switch (zeile) {
    case Planzeile::DarlehenInsgesamt:
        return "Darlehen insgesamt";
    case Planzeile::AuszahlungInsgesamt:
        return "Auszahlung insgesamt";
    case Planzeile::Gesamteffektivzins:
        return "Gesamteffektivzins bis" + h;
    case Planzeile::RestschuldInsgesamt:
        return "Restschuld insgesamt im" + h;
    case Planzeile::ZinsenBisHorizont:
        return "Zinsen bis" + h;
    case Planzeile::SchuldenfreiIm:
        return "schuldenfrei im";
    case Planzeile::ZinsenInsgesamt:
        return "Zinsen insgesamt";
    }
    return {};
}

std::string Planwert(const Planzahlen& z, Planzeile zeile)
{
    if (!z.Berechnet)
        return {};
    switch (zeile) {
    case Planzeile::DarlehenInsgesamt:
        return FormatWaehrung(z.DarlehenInsgesamt);
    case Planzeile::AuszahlungInsgesamt:
        return FormatWaehrung(z.AuszahlungInsgesamt);
    case Planzeile::Gesamteffektivzins:
        return z.EffektivzinsBekannt ? ProzentText(static_cast<double>(E(z.Gesamteffektivzins) * 100.0))
                                     : std::string();
    case Planzeile::RestschuldInsgesamt:
        return FormatWaehrung(z.RestschuldInsgesamt);
    case Planzeile::ZinsenBisHorizont:
        return FormatWaehrung(z.ZinsenBisHorizont);
    case Planzeile::SchuldenfreiIm:
        // The same row carries either the month or the reason there is none, which is why
        // Planformat treats it as text.
        return z.Getilgt ? PlanMonatstext(z.SchuldenfreiIm) : z.Hinweis;
    case Planzeile::ZinsenInsgesamt:
        return z.Getilgt ? FormatWaehrung(z.ZinsenInsgesamt) : std::string();
    }
    return {};
}

std::vector<std::string> Phasenkopf(const Finanzierungsplan& plan)
{
    std::vector<std::string> kopf{"ab", "bis"};
    for (const Baustein& b : plan.Bausteine)
        kopf.push_back(b.Bezeichnung);
    kopf.emplace_back("Gesamtbelastung je Monat");
    return kopf;
}

std::vector<std::string> Phasenzeile(const Planphase& p)
{
    std::vector<std::string> zeile{PlanMonatstext(p.Ab), PlanMonatstext(p.Bis)};
    for (size_t t = 0; t < p.Raten.size(); ++t) {
        // A rate of 0 stands for a part that is not running. The empty cell keeps the following
        // parts under their headings from Phasenkopf.
        if (p.Raten[t] == 0.0) {
            zeile.emplace_back();
            continue;
        }
        std::string text = FormatWaehrung(p.Raten[t]);
        if (t < p.Vierteljaehrlich.size() && p.Vierteljaehrlich[t])
            text += " vierteljährlich";
        zeile.push_back(std::move(text));
    }
    zeile.push_back(FormatWaehrung(p.Gesamtbelastung));
    return zeile;
}

std::vector<std::string> Jahreskopf(const Finanzierungsplan& plan)
{
    // One column for the year, three per part and three for the sums: two parts make 1 + 6 + 3 =
    // 10. Jahreszeile has to produce the same number in the same order.
    std::vector<std::string> kopf{"Jahr"};
    for (const Baustein& b : plan.Bausteine) {
        kopf.push_back(b.Bezeichnung + " Zinsen");
        kopf.push_back(b.Bezeichnung + " Tilgung");
        kopf.push_back(b.Bezeichnung + " Restschuld");
    }
    kopf.emplace_back("Zinsen insgesamt");
    kopf.emplace_back("Tilgung insgesamt");
    kopf.emplace_back("Restschuld insgesamt");
    return kopf;
}

std::vector<std::string> Jahreszeile(const Planjahr& j)
{
    std::vector<std::string> zeile{std::to_string(j.Jahr)};
    const auto werte = [&zeile](const Jahreswerte& w) {
        // Three empty cells hold the place of a part without a month in this year, so the later
        // columns do not shift to the left.
        if (!w.Laeuft) {
            zeile.insert(zeile.end(), 3, std::string());
            return;
        }
        zeile.push_back(FormatWaehrung(w.Zinsen));
        zeile.push_back(FormatWaehrung(w.Tilgung));
        zeile.push_back(FormatWaehrung(w.Restschuld));
    };
    for (const Jahreswerte& w : j.Teile)
        werte(w);
    werte(j.Summe);
    return zeile;
}

// Writes the tab only between cells, so an empty row becomes a bare line break and still parts the
// blocks.
std::string PlanAlsText(const Finanzierungsplan& plan, const Planergebnis& ergebnis)
{
    std::string text;
    for (const std::vector<Zelle>& zeile : Zwischenablage(plan, ergebnis)) {
        for (size_t i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += zeile[i].text;
        }
        text += '\n';
    }
    return text;
}

std::string PlanAlsHtml(const Finanzierungsplan& plan, const Planergebnis& ergebnis)
{
    std::string html = "<meta charset=\"utf-8\"><table>\n";
    for (const std::vector<Zelle>& zeile : Zwischenablage(plan, ergebnis)) {
        html += "<tr>";
        // The format goes along with the text to HtmlZelle; where it is nullptr, as for headings
        // and captions, the cell has no number format.
        for (const Zelle& zelle : zeile)
            html += HtmlZelle(zelle.text, zelle.format);
        html += "</tr>\n";
    }
    html += "</table>\n";
    return html;
}
