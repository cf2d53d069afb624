#include "engine/Foerderdarlehen.h"

#include "engine/Centwert.h"
#include "engine/Extended.h"
#include "engine/moduletx.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace {

constexpr int LaengsteLaufzeit = 35;
constexpr const char* SollzinsMeldung = "Der Sollzins sollte im Bereich zwischen 0,01 % und 20 % liegen.";
constexpr int MeisteFreijahre = 5;
constexpr int LaengsteFoerderzinsbindung = 20;

// The field of the main window whose formats (and, where they agree, whose
// bounds and message) a field of the loan shares.
Feld Vorbild(Foerderfeld f)
{
    switch (f) {
    case Foerderfeld::Darlehensbetrag:
        return Feld::Darlehensbetrag;
    case Foerderfeld::Auszahlungskurs:
        return Feld::Auszahlungskurs;
    case Foerderfeld::Sollzins:
    case Foerderfeld::Anschlusszins:
        return Feld::Anschlusszins; // 0,01 % – 20 %, fixed format, two decimals
    case Foerderfeld::Laufzeit:
    case Foerderfeld::TilgungsfreieJahre:
    case Foerderfeld::Zinsbindung:
        return Feld::Zinsbindung; // "10 Jahr(e)", whole years
    }
    return Feld::Darlehensbetrag;
}

bool IstJahresfeld(Foerderfeld f)
{
    return f == Foerderfeld::Laufzeit || f == Foerderfeld::TilgungsfreieJahre ||
           f == Foerderfeld::Zinsbindung;
}

std::string JahreText(int n)
{
    return std::to_string(n) + (n == 1 ? " Jahr" : " Jahren");
}

// The Laufzeit as it stands, when its field accepts it and it is not empty.
std::optional<int> LaufzeitAus(const Foerdertexte& felder)
{
    const Feldurteil u = FoerderfeldVerlassen(Foerderfeld::Laufzeit, felder.Laufzeit, felder);
    const double v = TextZuZahl(u.text);
    if (!u.angenommen || v == 0.0)
        return std::nullopt;
    return static_cast<int>(v);
}

// The bounds of a years field and its message, with the Laufzeit as it stands.
struct Jahresgrenzen
{
    int von;
    int bis;
    std::string meldung;
};

Jahresgrenzen GrenzenFuer(Foerderfeld f, const Foerdertexte& felder)
{
    const std::optional<int> laufzeit = f == Foerderfeld::Laufzeit ? std::nullopt : LaufzeitAus(felder);
    switch (f) {
    case Foerderfeld::TilgungsfreieJahre: {
        const int bis = laufzeit ? std::min(MeisteFreijahre, *laufzeit - 1) : MeisteFreijahre;
        if (bis == 0)
            return {0, 0, "Bei einer Laufzeit von 1 Jahr sind keine tilgungsfreien Anlaufjahre möglich."};
        std::string m =
            "Die tilgungsfreien Anlaufjahre sollten im Bereich zwischen 0 und " + JahreText(bis) + " liegen";
        if (laufzeit && bis < MeisteFreijahre)
            m += " (weniger als die Laufzeit)";
        return {0, bis, m + "."};
    }
    case Foerderfeld::Zinsbindung: {
        const int bis =
            laufzeit ? std::min(LaengsteFoerderzinsbindung, *laufzeit) : LaengsteFoerderzinsbindung;
        if (bis == 1)
            return {1, 1, "Bei einer Laufzeit von 1 Jahr sollte die Zinsbindung 1 Jahr betragen."};
        std::string m = "Die Zinsbindung sollte im Bereich zwischen 1 und " + JahreText(bis) + " liegen";
        if (laufzeit && bis < LaengsteFoerderzinsbindung)
            m += " (höchstens die Laufzeit)";
        return {1, bis, m + "."};
    }
    default:
        break;
    }
    return {1, LaengsteLaufzeit, "Die Laufzeit sollte im Bereich zwischen 1 und 35 Jahren liegen."};
}

// The value of a field for the calculation: as read back from its exit
// text; none for an empty field or one its check rejects.
std::optional<double> Wert(Foerderfeld f, const std::string& text, const Foerdertexte& felder)
{
    const Feldurteil u = FoerderfeldVerlassen(f, text, felder);
    const double v = TextZuZahl(u.text);
    if (!u.angenommen || v == 0.0)
        return std::nullopt;
    return v;
}

const std::string& TextDes(const Foerdertexte& t, Foerderfeld f)
{
    switch (f) {
    case Foerderfeld::Darlehensbetrag:
        return t.Darlehensbetrag;
    case Foerderfeld::Auszahlungskurs:
        return t.Auszahlungskurs;
    case Foerderfeld::Sollzins:
        return t.Sollzins;
    case Foerderfeld::Laufzeit:
        return t.Laufzeit;
    case Foerderfeld::TilgungsfreieJahre:
        return t.TilgungsfreieJahre;
    case Foerderfeld::Zinsbindung:
        return t.Zinsbindung;
    case Foerderfeld::Anschlusszins:
        break;
    }
    return t.Anschlusszins;
}

// The message that names a field's range.
std::string Bereichsmeldung(Foerderfeld f, const Foerdertexte& felder)
{
    switch (f) {
    case Foerderfeld::Sollzins:
        return SollzinsMeldung;
    case Foerderfeld::Laufzeit:
    case Foerderfeld::TilgungsfreieJahre:
    case Foerderfeld::Zinsbindung:
        return GrenzenFuer(f, felder).meldung;
    default:
        break;
    }
    return RegelFuer(Vorbild(f)).meldung;
}

bool Pflichtfeld(Foerderfeld f)
{
    return f != Foerderfeld::TilgungsfreieJahre && f != Foerderfeld::Anschlusszins;
}

// The rounding of the anf. Tilgungssatz: two decimals, halves up.
double KaufmaennischGerundet(Extended x)
{
    const double hundertfach = static_cast<double>(x * 100.0);
    return std::floor(hundertfach + 0.5) / 100.0;
}

// Calendar month (1..12) and year of the month `monat` after the payout.
void Kalendermonat(const Foerdereingaben& e, int monat, uint16_t& kalendermonat, uint16_t& jahr)
{
    const int m = int{e.StartMonat} + monat;
    kalendermonat = static_cast<uint16_t>(m % 12 + 1);
    jahr = static_cast<uint16_t>(int{e.StartJahr} + m / 12);
}

} // namespace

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

std::string Foerderbeschriftung(Foerderfeld f)
{
    switch (f) {
    case Foerderfeld::Darlehensbetrag:
        return "Darlehensbetrag";
    case Foerderfeld::Auszahlungskurs:
        return "Auszahlungskurs";
    case Foerderfeld::Sollzins:
        return "Sollzins in %";
    case Foerderfeld::Laufzeit:
        return "Laufzeit in Jahren";
    case Foerderfeld::TilgungsfreieJahre:
        return "tilgungsfreie Anlaufjahre";
    case Foerderfeld::Zinsbindung:
        return "Zinsbindung in Jahren";
    case Foerderfeld::Anschlusszins:
        return "Anschlusszins in %";
    }
    return {};
}

std::optional<std::string> FoerderTextBeimBetreten(Foerderfeld f, std::string_view text)
{
    return TextBeimBetreten(Vorbild(f), text);
}

Feldurteil FoerderfeldVerlassen(Foerderfeld f, std::string_view text, const Foerdertexte& felder)
{
    // The exit text (and for the amount, the payout rate and the follow-up
    // rate the whole check) of the main window's field of the same format.
    Feldurteil u = FeldVerlassen(Vorbild(f), text, Zinsbezug{0.0, 0.0});
    if (f == Foerderfeld::Sollzins && !u.angenommen)
        u.meldung = SollzinsMeldung;
    if (f == Foerderfeld::Darlehensbetrag && u.angenommen) {
        // From 1 DM, as the message names it (the main window's field lets
        // an amount below it pass).
        const double w = TextZuZahl(u.text);
        if (w != 0.0 && w < 1.0) {
            u.angenommen = false;
            u.meldung = RegelFuer(Feld::Darlehensbetrag).meldung;
        }
    }
    if (!IstJahresfeld(f))
        return u;

    // Whole years: a number too large for the format gives the empty text
    // and is rejected; an empty field passes (OK asks for what is needed).
    const double roh = TextZuZahl(text);
    const bool zuGross =
        !std::isfinite(roh) || std::nearbyint(roh) > static_cast<double>(std::numeric_limits<int32_t>::max());
    const double w = TextZuZahl(u.text);
    const Jahresgrenzen g = GrenzenFuer(f, felder);
    u.angenommen = !zuGross && (w == 0.0 || (w >= g.von && w <= g.bis));
    u.meldung = u.angenommen ? std::string() : g.meldung;
    u.textNachMeldung.clear();
    return u;
}

std::optional<Foerderfehler> FoerdereingabenPruefen(const Foerdereingaben& e)
{
    for (int i = 0; i < FoerderfelderAnzahl; ++i) {
        const auto f = static_cast<Foerderfeld>(i);
        const std::string& text = TextDes(e.Felder, f);
        Feldurteil u = FoerderfeldVerlassen(f, text, e.Felder);
        if (u.angenommen && Pflichtfeld(f) && TextZuZahl(u.text) == 0.0)
            return Foerderfehler{f, Bereichsmeldung(f, e.Felder)}; // an empty required field
        if (!u.angenommen)
            return Foerderfehler{f, u.meldung};
    }
    return std::nullopt;
}

Foerderdarlehen FoerderdarlehenBerechnen(const Foerdereingaben& e)
{
    Foerderdarlehen d{e, {}};
    if (FoerdereingabenPruefen(e))
        return d;
    const Foerdertexte& t = e.Felder;
    Foerderzahlen& z = d.Zahlen;
    z.Perioden = PeriodenJeJahr(e.Zahlweise);
    z.Darlehensbetrag = Wert(Foerderfeld::Darlehensbetrag, t.Darlehensbetrag, t).value_or(0.0);
    z.Auszahlungskurs = Wert(Foerderfeld::Auszahlungskurs, t.Auszahlungskurs, t).value_or(0.0);
    z.Sollzins = Wert(Foerderfeld::Sollzins, t.Sollzins, t).value_or(0.0);
    z.Anschlusszins = Wert(Foerderfeld::Anschlusszins, t.Anschlusszins, t).value_or(z.Sollzins);
    z.Laufzeit = static_cast<int>(Wert(Foerderfeld::Laufzeit, t.Laufzeit, t).value_or(0.0));
    z.TilgungsfreieJahre =
        static_cast<int>(Wert(Foerderfeld::TilgungsfreieJahre, t.TilgungsfreieJahre, t).value_or(0.0));
    z.Zinsbindung = static_cast<int>(Wert(Foerderfeld::Zinsbindung, t.Zinsbindung, t).value_or(0.0));
    z.Berechnet = true;
    z.Auszahlungsbetrag = Cent((E(z.Auszahlungskurs) * EinHundertstel) * E(z.Darlehensbetrag));

    const int p = z.Perioden;
    const int monateJePeriode = 12 / p;
    const int freiePerioden = z.TilgungsfreieJahre * p;
    const int n = (z.Laufzeit - z.TilgungsfreieJahre) * p;
    const int bindungsperioden = z.Zinsbindung * p;
    const int bindungsmonate = z.Zinsbindung * 12;

    // The annuity of the n periods after the free ones.
    const Extended r = (E(z.Sollzins) / static_cast<Extended>(p)) * EinHundertstel;
    const Extended q = Extended(1.0) + r;
    Extended qn = 1.0;
    for (int i = 0; i < n; ++i)
        qn = qn * q;
    const Extended k = E(z.Darlehensbetrag);
    z.Annuitaet = Cent(((k * (q - Extended(1.0))) * qn) / (qn - Extended(1.0)));
    z.AnfTilgungssatz = KaufmaennischGerundet(
        (Extended(100.0) * static_cast<Extended>(p)) * E(z.Annuitaet) / k - E(z.Sollzins));

    // The periods: within the term at the Sollzins, after it at the
    // Anschlusszins with the payment A, for at most
    // AnschlussMonateHoechstens more months.
    const bool vertragGleich = z.Anschlusszins == z.Sollzins;
    const int letztePeriodeHoechstens = (bindungsmonate + AnschlussMonateHoechstens) / monateJePeriode;
    double bestand = Cent(k);
    double zinsen = 0.0;
    bool anschlussGeprueft = false;
    z.Plan.reserve(static_cast<size_t>(std::min(letztePeriodeHoechstens, freiePerioden + n + 1)));
    for (int j = 0; j < letztePeriodeHoechstens && bestand > 0.0; ++j) {
        Foerderperiode per;
        per.Monat = j * monateJePeriode + monateJePeriode - 1;
        per.Zinsbindung = j < bindungsperioden;
        per.Anfangsbestand = bestand;
        const double zins = per.Zinsbindung ? z.Sollzins : z.Anschlusszins;
        per.Zins = Cent((E(zins) / static_cast<Extended>(p)) * (EinHundertstel * E(bestand)));
        if (j < freiePerioden) {
            per.Tilgung = 0.0;
        } else {
            double tilgung = Cent(E(z.Annuitaet) - E(per.Zins));
            const bool letzteAnnuitaet = j == freiePerioden + n - 1 && (per.Zinsbindung || vertragGleich);
            if (tilgung >= bestand || letzteAnnuitaet)
                tilgung = bestand;
            per.Tilgung = tilgung;
        }
        if (!per.Zinsbindung && j >= freiePerioden && !anschlussGeprueft) {
            // The first payment of A after the term: when it does not exceed
            // the interest at the Anschlusszins the loan is never paid off.
            // The periods still run on (the balance they leave is the
            // part's remaining debt in a financing plan).
            anschlussGeprueft = true;
            if (!(per.Tilgung > 0.0))
                z.Art = Ausblicksart::RateDecktZinsNicht;
        }
        per.Rate = Cent(E(per.Zins) + E(per.Tilgung));
        bestand = Cent(E(bestand) - E(per.Tilgung));
        per.Endbestand = bestand;
        zinsen = Cent(E(zinsen) + E(per.Zins));
        if (per.Zinsbindung) {
            z.ZinsenInZinsbindung = zinsen;
            z.Restschuld = bestand;
        }
        z.Plan.push_back(per);
    }
    if (!z.Plan.empty())
        z.Zinsrate = z.Plan.front().Zins;
    if (freiePerioden == 0)
        z.Zinsrate = 0.0;

    // "Effektivzins nach PAngV" of the term: the payments at their months,
    // the remaining debt at the end of the term.
    std::vector<double> zahlungen(static_cast<size_t>(bindungsmonate), 0.0);
    int letzterMonat = -1;
    for (const Foerderperiode& per : z.Plan) {
        if (!per.Zinsbindung)
            break;
        zahlungen[static_cast<size_t>(per.Monat)] = per.Rate;
        letzterMonat = per.Monat;
    }
    if (letzterMonat >= 0) {
        const int bis = z.Restschuld > 0.0 ? bindungsmonate - 1 : letzterMonat;
        double& letzte = zahlungen[static_cast<size_t>(bis)];
        letzte = Cent(E(letzte) + E(z.Restschuld));
        const std::optional<double> x = EffektiverJahreszinsAus(
            z.Auszahlungsbetrag, std::span<const double>(zahlungen.data(), static_cast<size_t>(bis) + 1));
        z.EffektivzinsBekannt = x.has_value();
        z.EffektiverJahreszins = x.value_or(0.0);
    }

    if (z.Art == Ausblicksart::RateDecktZinsNicht)
        return d;
    if (bestand > 0.0) {
        z.Art = Ausblicksart::NichtGetilgt;
        return d;
    }
    z.Art = z.Restschuld > 0.0 ? Ausblicksart::Getilgt : Ausblicksart::InZinsbindungGetilgt;
    const Foerderperiode& letzte = z.Plan.back();
    Kalendermonat(e, letzte.Monat, z.LetzterMonat, z.LetztesJahr);
    z.Raten = static_cast<int>(z.Plan.size());
    z.LetzteRate = letzte.Rate;
    z.ZinsenInsgesamt = zinsen;
    return d;
}

std::string AnfTilgungssatzText(const Foerderzahlen& z)
{
    if (!z.Berechnet)
        return {};
    return FormatZahl(z.AnfTilgungssatz) + " %";
}
