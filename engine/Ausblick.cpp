#include "engine/Ausblick.h"

#include "engine/Centwert.h"
#include "engine/Extended.h"
#include "engine/Feldpruefung.h"
#include "engine/moduletx.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// The discounted payments less the payout, F(u) = sum of D_k u^(k+1) - A,
// and its derivative, by Horner's scheme.
struct Barwert
{
    Extended f;
    Extended ableitung;
};

Barwert BarwertBei(std::span<const double> zahlungen, const Extended& auszahlung, const Extended& u)
{
    Extended q = 0.0;
    Extended dq = 0.0;
    for (size_t k = zahlungen.size(); k-- > 0;) {
        dq = dq * u + q;
        q = q * u + E(zahlungen[k]);
    }
    return {u * q - auszahlung, q + u * dq};
}

// Finite: neither infinite nor NaN, in either extended type.
inline bool Endlich(const Extended& x)
{
    return x - x == Extended(0.0);
}

// The effective annual rate from the cash flows in extended precision.
//
// With 12 equal months to the year, the payment of month k is discounted by
// (1 + X)^(-(k + 1) / 12) = u^(k + 1), u = (1 + X)^(-1/12), the discount
// factor of one month. The equation then is a polynomial in u, solved with
// the four basic operations alone: both extended types round these alike,
// so the rate has the same bits on every platform (their logarithm and
// exponential are not bound to agree in the last bit).
//
// F(0) = -A < 0, and F grows without bound when a payment is above 0; with
// no payment below 0 it is increasing and convex for u > 0, so it has one
// root, Newton's method falls to it monotonically from its right, and from
// its left its first step lands right of it.
//
// The solution first finds a bracket that holds the root: a value of F
// below 0 (at 0 itself, or at the start) and one above 0 (at the start, or
// by doubling u from it until F turns positive). Newton's method then runs
// from the start; a step that would leave the bracket (possible only with
// payments below 0, or from rounding right at the root) is replaced by the
// bisection of the bracket, and each value of F narrows it. The steps end
// when one moves u by less than 2^-40 of it: Newton's error then is of the
// order of the square of that step, below the last bit of u; from the left
// of the root the step itself passes it, so the root lies within the step.
// They also end when the bracket holds no number between its ends. A run
// that reaches the step cap, or a value that is not finite, gives no rate.
std::optional<Extended> JahreszinsErweitert(std::span<const double> zahlungen, const Extended& auszahlung,
                                            const Extended& start)
{
    const Extended null = 0.0;
    const Extended schritt = 0x1p-40;
    constexpr int Schritte = 400;
    int schritte = 0;

    Extended lo = null; // F(lo) < 0
    Extended hi = null; // F(hi) > 0, once known
    Extended u = start > null && Endlich(start) ? start : Extended(1.0);
    Barwert w = BarwertBei(zahlungen, auszahlung, u);
    if (!Endlich(w.f) || !Endlich(w.ableitung))
        return std::nullopt;

    // The bracket: from a start left of the root, doubling until F turns
    // positive. The values found on the way do not move Newton's start.
    if (w.f > null) {
        hi = u;
    } else if (w.f < null) {
        lo = u;
        Extended rechts = u;
        for (;;) {
            if (++schritte > Schritte)
                return std::nullopt;
            rechts = rechts * 2.0;
            const Extended f = BarwertBei(zahlungen, auszahlung, rechts).f;
            if (!Endlich(f) || !Endlich(rechts))
                return std::nullopt;
            if (f > null) {
                hi = rechts;
                break;
            }
            if (f == null)
                return rechts;
            lo = rechts;
        }
        // Newton's method from the start, where the bracket's left end may
        // have moved beyond it.
        if (lo != u) {
            u = lo;
            w = BarwertBei(zahlungen, auszahlung, u);
        }
    }

    while (w.f != null) {
        if (++schritte > Schritte)
            return std::nullopt;
        if (w.f > null)
            hi = u;
        else
            lo = u;
        const auto imBracket = [&](const Extended& x) { return Endlich(x) && x > lo && x < hi; };
        Extended neu = u - w.f / w.ableitung;
        if (imBracket(neu)) {
            const Extended d = neu > u ? neu - u : u - neu;
            if (d <= u * schritt) {
                u = neu;
                break;
            }
        } else {
            neu = lo + (hi - lo) * 0.5;
            if (!imBracket(neu))
                break; // the bracket holds no number between its ends
        }
        u = neu;
        w = BarwertBei(zahlungen, auszahlung, u);
        if (!Endlich(w.f) || !Endlich(w.ableitung))
            return std::nullopt;
    }

    // X = u^-12 - 1.
    const Extended eins = 1.0;
    const Extended v = eins / u;
    const Extended v2 = v * v;
    const Extended v4 = v2 * v2;
    const Extended v8 = v4 * v4;
    return v8 * v4 - eins;
}

// The field value as read from its text; none for an empty field or a
// value the field's check rejects.
std::optional<double> Feldwert(Feld feld, std::string_view text)
{
    const double v = TextZuZahl(text);
    if (v == 0.0 || !FeldVerlassen(feld, text, Zinsbezug{0.0, 0.0}).angenommen)
        return std::nullopt;
    return v;
}

// A follow-up input inside its field's bounds.
std::optional<double> ImBereich(const std::optional<double>& wert, Feld feld)
{
    const Feldregel& regel = RegelFuer(feld);
    if (wert && std::isfinite(*wert) && *wert >= regel.untergrenze && *wert <= regel.obergrenze)
        return wert;
    return std::nullopt;
}

// Calendar month (1..12) and year of month index `monat` after the payout.
void Kalendermonat(const TBerechnung& b, int monat, uint16_t& kalendermonat, uint16_t& jahr)
{
    const int m = int{b.StartMonat} + monat;
    kalendermonat = static_cast<uint16_t>(m % 12 + 1);
    jahr = static_cast<uint16_t>(int{b.StartJahr} + m / 12);
}

// The months after the fixed term, run by the schedule's own month rule:
// the remaining debt is the opening balance of a record of its own with the
// follow-up rate and payment, run in pieces of up to 181 months, each piece
// continuing from the stand the one before ended with.
struct Anschlusslauf
{
    int monate = 0;       // follow-up months run
    bool getilgt = false; // the last of them paid the loan off
    bool deckt = true;    // the first month repays something
    double zinsen = 0.0;  // interest of the follow-up months
    double letzteRate = 0.0;
};

Anschlusslauf AnschlussLaufen(double restschuld, double zins, double rate)
{
    Anschlusslauf lauf;
    auto s = std::make_unique<TBerechnung>();
    MonateInitialisieren(*s);
    s->Perioden = 12;
    s->Nominalzins = zins;
    s->Monatsrate = rate;
    Verlaufsstand stand{restschuld, 0.0, 0.0, 0.0};
    // The first month alone: a payment that does not exceed its interest
    // never repays the loan, and the months after it need not be run.
    int stueck = 1;
    while (lauf.monate < AnschlussMonateHoechstens) {
        stueck = std::min(stueck, AnschlussMonateHoechstens - lauf.monate);
        s->LetzterMonat = static_cast<uint16_t>(stueck - 1);
        stand = VerlaufFortsetzen(*s, stand);
        if (lauf.monate == 0 && !(s->Monate[0].Tilgung > 0.0)) {
            lauf.deckt = false;
            return lauf;
        }
        const int k = s->LetzterMonat;
        lauf.monate += k + 1;
        lauf.zinsen = s->Zinssumme;
        lauf.letzteRate = s->Monate[k].Rate;
        if (stand.Bestand == 0.0) {
            lauf.getilgt = true;
            break;
        }
        stueck = MonateAnzahl;
    }
    return lauf;
}

// Whether the record holds a calculation that ran: a run always writes
// month 0 from an opening balance above 0; a calculation that could not run
// leaves every row reset.
bool Gerechnet(const TBerechnung& b)
{
    return b.LetzterMonat < MonateAnzahl && b.Monate[0].Anfangsbestand > 0.0 && std::isfinite(b.Restschuld);
}

std::string Prozenttext(double prozent)
{
    return FormatZahl(prozent) + " %";
}

std::string Anzahltext(int n, const char* einzahl, const char* mehrzahl)
{
    return std::to_string(n) + ' ' + (n == 1 ? einzahl : mehrzahl);
}

// "28 Jahre 11 Monate (347 Raten)"; no years or no months are left out,
// "1 Jahr", "1 Monat" and "1 Rate" in the singular.
std::string Laufzeittext(int raten)
{
    const int jahre = raten / 12;
    const int monate = raten % 12;
    std::string text;
    if (jahre > 0)
        text = Anzahltext(jahre, "Jahr", "Jahre");
    if (monate > 0 || jahre == 0) {
        if (!text.empty())
            text += ' ';
        text += Anzahltext(monate, "Monat", "Monate");
    }
    return text + " (" + Anzahltext(raten, "Rate", "Raten") + ')';
}

// The checks of EffektiverJahreszinsAus, then the solution from `start`.
std::optional<double> Jahreszins(double auszahlungsbetrag, std::span<const double> zahlungen,
                                 const Extended& start)
{
    if (!std::isfinite(auszahlungsbetrag) || !(auszahlungsbetrag > 0.0))
        return std::nullopt;
    bool bezahlt = false;
    for (const double z : zahlungen) {
        if (!std::isfinite(z))
            return std::nullopt;
        bezahlt = bezahlt || z > 0.0;
    }
    if (!bezahlt)
        return std::nullopt;
    const std::optional<Extended> x = JahreszinsErweitert(zahlungen, E(auszahlungsbetrag), start);
    if (!x)
        return std::nullopt;
    return static_cast<double>(*x);
}

} // namespace

std::optional<double> EffektiverJahreszinsAus(double auszahlungsbetrag, std::span<const double> zahlungen)
{
    return Jahreszins(auszahlungsbetrag, zahlungen, Extended(1.0));
}

Anschlussvorgaben AnschlussvorgabenAus(std::string_view anschlusszins, std::string_view anschlussTilgung)
{
    return {Feldwert(Feld::Anschlusszins, anschlusszins), Feldwert(Feld::AnschlussTilgung, anschlussTilgung)};
}

Ausblick AusblickBerechnen(const TBerechnung& b, const Anschlussvorgaben& v)
{
    Ausblick a;
    if (!Gerechnet(b))
        return a;

    // "Effektivzins nach PAngV": what is paid out, and the rate at which
    // the payments of the term and the remaining debt at its end are worth
    // just that.
    a.Auszahlungsbetrag = Cent((E(b.Auszahlungskurs) * EinHundertstel) * E(b.Darlehensbetrag));
    a.Disagio = Cent(E(b.Darlehensbetrag) - E(a.Auszahlungsbetrag));
    const int letzter = b.LetzterMonat;
    std::array<double, MonateAnzahl> zahlungen{};
    double sonderVorher = 0.0;
    for (int k = 0; k <= letzter; ++k) {
        const TMonatszeile& m = b.Monate[k];
        // The payment of the month, a cent value; with nothing added to it,
        // the Rate as it is (the cent value of a cent value is itself).
        double zahlung = m.Rate;
        if (m.SonderKumuliert != sonderVorher || k == letzter) {
            // The special repayment applied in the month: what its sum rose by.
            const double sonder = Cent(E(m.SonderKumuliert) - E(sonderVorher));
            Extended summe = E(m.Rate) + E(sonder);
            if (k == letzter)
                summe = summe + E(b.Restschuld);
            zahlung = Cent(summe);
        }
        sonderVorher = m.SonderKumuliert;
        zahlungen[static_cast<size_t>(k)] = zahlung;
    }
    // Newton's method starts from the discount factor of one month at the
    // nominal rate, near the root, and right of it when a disagio is paid.
    const Extended start = Extended(1.0) / (Extended(1.0) + E(b.Nominalzins) / 1200.0);
    const std::optional<double> x =
        Jahreszins(a.Auszahlungsbetrag,
                   std::span<const double>(zahlungen.data(), static_cast<size_t>(letzter) + 1), start);
    a.EffektivzinsBekannt = x.has_value();
    a.EffektiverJahreszins = x.value_or(0.0);

    // Repaid within the term: the payoff month and the duration, no
    // follow-up.
    if (!(b.Restschuld > 0.0)) {
        a.Art = Ausblicksart::InZinsbindungGetilgt;
        a.LetzterMonat = b.Monate[letzter].Monat;
        a.LetztesJahr = b.Monate[letzter].Jahr;
        a.Raten = letzter + 1;
        a.LetzteRate = b.Monate[letzter].Rate;
        a.ZinsenInsgesamt = b.Zinssumme;
        return a;
    }

    // "Nach Ablauf der Zinsbindung".
    const std::optional<double> zins = ImBereich(v.Anschlusszins, Feld::Anschlusszins);
    const std::optional<double> tilgung = ImBereich(v.AnschlussTilgung, Feld::AnschlussTilgung);
    a.Anschlusszins = zins.value_or(b.Nominalzins);
    if (tilgung) {
        // As a given repayment rate derives the payment, with the remaining
        // debt as the amount.
        const double jahresrate =
            Cent(((E(a.Anschlusszins) + E(*tilgung)) * EinHundertstel) * E(b.Restschuld));
        a.Anschlussrate = Cent(E(jahresrate) / 12.0);
    } else {
        a.Anschlussrate = b.Monatsrate;
    }

    const Anschlusslauf lauf = AnschlussLaufen(b.Restschuld, a.Anschlusszins, a.Anschlussrate);
    if (!lauf.deckt) {
        a.Art = Ausblicksart::RateDecktZinsNicht;
        return a;
    }
    if (!lauf.getilgt) {
        a.Art = Ausblicksart::NichtGetilgt;
        return a;
    }
    a.Art = Ausblicksart::Getilgt;
    a.Raten = letzter + 1 + lauf.monate;
    Kalendermonat(b, a.Raten - 1, a.LetzterMonat, a.LetztesJahr);
    a.LetzteRate = lauf.letzteRate;
    a.ZinsenNachZinsbindung = lauf.zinsen;
    a.ZinsenInsgesamt = Cent(E(b.Zinssumme) + E(lauf.zinsen));
    return a;
}

Ausblicktexte AusblicktexteBerechnen(const Ausblick& a)
{
    Ausblicktexte t;
    if (a.Art == Ausblicksart::Leer)
        return t;
    t.Auszahlungsbetrag = FormatWaehrung(a.Auszahlungsbetrag);
    t.Disagio = FormatWaehrung(a.Disagio);
    if (a.EffektivzinsBekannt)
        t.EffektiverJahreszins = Prozenttext(static_cast<double>(E(a.EffektiverJahreszins) * 100.0));

    const auto tilgungstexte = [&t, &a] {
        t.SchuldenfreiIm =
            MonatsName(static_cast<uint8_t>(a.LetzterMonat)) + ' ' + std::to_string(a.LetztesJahr);
        t.Gesamtlaufzeit = Laufzeittext(a.Raten);
        t.LetzteRate = FormatWaehrung(a.LetzteRate);
        t.ZinsenInsgesamt = FormatWaehrung(a.ZinsenInsgesamt);
    };
    if (a.Art == Ausblicksart::InZinsbindungGetilgt) {
        tilgungstexte();
        t.Anschlusshinweis = "Das Darlehen ist innerhalb der Zinsbindung getilgt.";
        return t;
    }
    t.Anschlusszins = Prozenttext(a.Anschlusszins);
    t.Anschlussrate = FormatWaehrung(a.Anschlussrate);
    switch (a.Art) {
    case Ausblicksart::Getilgt:
        tilgungstexte();
        t.ZinsenNachZinsbindung = FormatWaehrung(a.ZinsenNachZinsbindung);
        break;
    case Ausblicksart::RateDecktZinsNicht:
        t.Hinweis = "Die Rate deckt den Anschlusszins nicht: das Darlehen wird so nie getilgt.";
        break;
    case Ausblicksart::NichtGetilgt:
        t.Hinweis = "100 Jahre nach Ablauf der Zinsbindung noch nicht getilgt";
        break;
    case Ausblicksart::Leer:
    case Ausblicksart::InZinsbindungGetilgt:
        break;
    }
    return t;
}

bool AusblickzeileGezeigt(const Ausblicktexte& t, const std::string& wert)
{
    if (!wert.empty())
        return true;
    for (const std::string* text :
         {&t.Auszahlungsbetrag, &t.Disagio, &t.EffektiverJahreszins, &t.Anschlusszins, &t.Anschlussrate,
          &t.SchuldenfreiIm, &t.Gesamtlaufzeit, &t.LetzteRate, &t.ZinsenNachZinsbindung, &t.ZinsenInsgesamt,
          &t.Hinweis, &t.Anschlusshinweis})
        if (!text->empty())
            return false;
    return true;
}
