#include "engine/Restschuldmodul2.h"

#include "engine/Centwert.h"
#include "engine/Extended.h"
#include "engine/VerlaufExakt.h"
#include "engine/VerlaufSchnell.h"

#include <algorithm>
#include <cmath>

TBerechnung Berechnung{};

namespace {

// The rows are marked by this unit's own start-up, before main() and
// before any window can read the record.
const struct MonateStart
{
    MonateStart() { MonateInitialisieren(Berechnung); }
} monateStart;

// An amount or rate the steps can work with: finite and inside the 32-bit
// range of the whole-number tests and of Runden2.
inline bool Verwendbar(double v)
{
    return std::isfinite(v) && std::fabs(v) < 2147483648.0;
}

// The amounts a run computes, back to 0.
void BetraegeZuruecksetzen(TMonatszeile& m)
{
    m.Anfangsbestand = 0.0;
    m.Zins = 0.0;
    m.ZinsKumuliert = 0.0;
    m.Tilgung = 0.0;
    m.TilgungKumuliert = 0.0;
    m.Rate = 0.0;
    m.Endbestand = 0.0;
    m.SonderKumuliert = 0.0;
}

} // namespace

void MonateInitialisieren(TBerechnung& b)
{
    for (TMonatszeile& m : b.Monate) {
        m.ZinsFlag = true;
        m.TilgungFlag = true;
        m.Sondertilgung = false;
        m.Sonderbetrag = 0.0;
    }
}

void MonateInitialisieren()
{
    MonateInitialisieren(Berechnung);
}

float Potenz(float Basis, float Exponent)
{
    return PotenzIn<Extended>(Basis, Exponent);
}

float TilgungssatzFuerLaufzeit(uint8_t Perioden, float Zinssatz, float Jahre)
{
    const Extended p = static_cast<Extended>(Perioden);
    const Extended zins = static_cast<Extended>(Zinssatz);
    const float q = static_cast<float>(1.0 + zins / (100.0 * p));
    const float n = static_cast<float>(p * static_cast<Extended>(Jahre));
    const Extended x = static_cast<Extended>(Potenz(q, n)) * (EinHundertstel * zins);
    const float anteil = static_cast<float>(x / (static_cast<Extended>(Potenz(q, n)) - 1.0));
    return static_cast<float>((static_cast<Extended>(anteil) - EinHundertstel * zins) * 100.0);
}

bool MonatBerechnenExakt(TBerechnung& b, uint16_t i)
{
    TMonatszeile& zeile = b.Monate[i];
    bool weiter = true;
    double t = 0.0;
    double bestand;
    if (i == 0) {
        bestand = Cent(E(b.Anfangsbetrag));
    } else {
        const TMonatszeile& vor = b.Monate[i - 1];
        bestand = Cent(E(vor.Endbestand));
        zeile.ZinsKumuliert = Cent(E(vor.ZinsKumuliert));
        zeile.TilgungKumuliert = Cent(E(vor.TilgungKumuliert));
        zeile.SonderKumuliert = Cent(E(vor.SonderKumuliert));
    }
    zeile.Anfangsbestand = Cent(E(bestand));
    const double z =
        Cent((E(b.Nominalzins) / static_cast<Extended>(b.Perioden)) * (EinHundertstel * E(bestand)));
    if (!zeile.Aussetzung) {
        t = Cent(E(b.Monatsrate) - E(z));
        if (t >= bestand) {
            t = Cent(E(bestand));
            weiter = false;
        }
        zeile.TilgungFlag = Runden2(t) != 0.0;
        bestand = Cent(E(bestand) - E(t));
    }
    if (zeile.Sondertilgung && weiter) {
        if (zeile.Sonderbetrag >= bestand) {
            zeile.Sonderbetrag = Cent(E(bestand));
            weiter = false;
        }
        bestand = Cent(E(bestand) - E(zeile.Sonderbetrag));
        zeile.SonderKumuliert = Cent(E(zeile.SonderKumuliert) + E(zeile.Sonderbetrag));
    }
    const double r = Cent(E(z) + E(t));
    zeile.Zins = Cent(E(z));
    zeile.ZinsKumuliert = Cent(E(zeile.ZinsKumuliert) + E(zeile.Zins));
    zeile.Tilgung = Cent(E(t));
    zeile.TilgungKumuliert = Cent(E(zeile.TilgungKumuliert) + E(zeile.Tilgung));
    zeile.Rate = Cent(E(r));
    zeile.Endbestand = Cent(E(bestand));
    return weiter;
}

bool MonatBerechnen(TBerechnung& b, uint16_t i)
{
    return MonatBerechnenExakt(b, i);
}

bool MonatBerechnen(uint16_t i)
{
    return MonatBerechnen(Berechnung, i);
}

void VerlaufBerechnenExakt(TBerechnung& b)
{
    // The table has 181 rows; a LetzterMonat beyond it is never run past the end.
    const auto letzter = static_cast<uint16_t>(Tabellenzeile(b.LetzterMonat));
    uint16_t i = 0;
    bool weiter = true;
    while (i <= letzter && weiter) {
        weiter = MonatBerechnenExakt(b, i);
        ++i;
    }
    const uint16_t k = static_cast<uint16_t>(i - 1);
    const TMonatszeile& z = b.Monate[k];
    b.Restschuld = z.Endbestand;
    b.Zinssumme = z.ZinsKumuliert;
    b.Tilgungssumme = static_cast<double>(E(z.TilgungKumuliert) + E(z.SonderKumuliert));
    if (!weiter)
        b.LetzterMonat = k;
}

void VerlaufBerechnen(TBerechnung& b)
{
    VerlaufBerechnenSchnell(b);
}

void VerlaufBerechnen()
{
    VerlaufBerechnen(Berechnung);
}

Verlaufsstand VerlaufsstandNach(const TBerechnung& b, int monat)
{
    const TMonatszeile& z = b.Monate[Tabellenzeile(monat)];
    return {z.Endbestand, z.ZinsKumuliert, z.TilgungKumuliert, z.SonderKumuliert};
}

Verlaufsstand VerlaufFortsetzen(TBerechnung& b, const Verlaufsstand& von)
{
    if (b.Perioden == 0)
        b.Perioden = 12;
    b.LetzterMonat = static_cast<uint16_t>(Tabellenzeile(b.LetzterMonat));
    // Month 0 opens with the balance of the record and adds its figures to
    // the sums its own row holds (each later month takes them from the row
    // before): those sums are the ones the stand carries.
    b.Anfangsbetrag = von.Bestand;
    TMonatszeile& erste = b.Monate[0];
    erste.ZinsKumuliert = von.ZinsKumuliert;
    erste.TilgungKumuliert = von.TilgungKumuliert;
    erste.SonderKumuliert = von.SonderKumuliert;
    VerlaufBerechnen(b);
    return VerlaufsstandNach(b, b.LetzterMonat);
}

namespace {

// What a run may change of the user marks and flags: the repayment flags,
// and a special repayment it lowers. Kept by the preparation, while it
// resets each row, so that a run can be taken back.
struct Marken
{
    bool tilgungFlag[MonateAnzahl];
    double sonderbetrag[MonateAnzahl];
};

// Sets the last month of the schedule and resets the computed fields of
// every row, with the calendar month and year from the payout on. The user's
// marks stay.
void ZeilenZuruecksetzen(TBerechnung& b, Marken& marken)
{
    if (b.Perioden == 0)
        b.Perioden = 12;
    if (b.Zinsbindung > 0) {
        // Perioden x Zinsbindung is at most 181 for every caller; a larger
        // product is held to the table so that no row beyond it is touched.
        const int letzter = int{b.Perioden} * int{b.Zinsbindung} - 1;
        b.LetzterMonat = static_cast<uint16_t>(Tabellenzeile(letzter));
    } else {
        b.LetzterMonat = 71;
    }
    for (int i = 0; i < MonateAnzahl; ++i) {
        TMonatszeile& m = b.Monate[i];
        BetraegeZuruecksetzen(m);
        marken.tilgungFlag[i] = m.TilgungFlag;
        marken.sonderbetrag[i] = m.Sonderbetrag;
        const int monat = b.StartMonat + i;
        m.Monat = static_cast<uint16_t>(monat % 12 + 1);
        m.Jahr = static_cast<uint16_t>(b.StartJahr + monat / 12);
    }
}

// Derives the payment figures the user did not give. False when nothing can
// be computed.
bool ZahlungenHerleiten(TBerechnung& b)
{
    // An amount or rate that is not a finite number below 2^31 in magnitude
    // cannot be computed (the whole-number tests and the cent rounding work
    // in 32 bits); it stops here like a missing amount. The same holds for a
    // given payment figure, from which the others would be derived.
    if (!Verwendbar(b.Anfangsbetrag) || !Verwendbar(b.Nominalzins) || !Verwendbar(b.Tilgungssatz) ||
        !Verwendbar(b.Monatsrate) || !Verwendbar(b.Jahresrate))
        return false;
    if (std::nearbyint(b.Anfangsbetrag) <= 0.0 || std::nearbyint(b.Nominalzins) <= 0.0 || b.Zinsbindung == 0)
        return false;

    const Extended a = E(b.Anfangsbetrag);
    const Extended z = E(b.Nominalzins);
    const Extended p = static_cast<Extended>(b.Perioden);
    const double tilgungssatz = b.Tilgungssatz;
    const double monatsrate = b.Monatsrate;
    const double jahresrate = b.Jahresrate;

    // The repayment is stated by exactly one figure, tried in this order:
    // the repayment rate, the years of full repayment (which give a rate),
    // the monthly payment, the yearly payment; with none of them the loan
    // pays interest only.
    bool satzGegeben = b.Tilgungssatz > 0.0;
    if (!satzGegeben && b.Rueckzahlungsjahre > 0) {
        // The rate that repays the loan in the years after the
        // repayment-free ones. Without such years there is no rate; then
        // nothing is computed, as for a missing amount.
        const int jahre = int{b.Rueckzahlungsjahre} - int{b.TilgungsfreieJahre};
        if (jahre <= 0)
            return false;
        b.Tilgungssatz = Runden2(static_cast<double>(TilgungssatzFuerLaufzeit(
            b.Perioden, static_cast<float>(b.Nominalzins), static_cast<float>(jahre))));
        satzGegeben = true;
    }
    const bool monatsrateGegeben = !satzGegeben && b.Monatsrate > 0.0;
    const bool jahresrateGegeben = !satzGegeben && !monatsrateGegeben && b.Jahresrate > 0.0;
    if (satzGegeben) {
        b.Jahresrate = Cent(((z + E(b.Tilgungssatz)) * EinHundertstel) * a);
        b.Monatsrate = Cent(E(b.Jahresrate) / p);
    } else if (monatsrateGegeben) {
        b.Jahresrate = static_cast<double>(p * E(b.Monatsrate));
        b.Tilgungssatz = Cent((E(b.Jahresrate) - (a * z) * EinHundertstel) / (EinHundertstel * a));
    } else if (jahresrateGegeben) {
        b.Tilgungssatz = Cent((E(b.Jahresrate) - (a * z) * EinHundertstel) / (EinHundertstel * a));
        b.Monatsrate = Cent(E(b.Jahresrate) / p);
    } else {
        // Interest only.
        b.Jahresrate = Cent((EinHundertstel * z) * a);
        b.Monatsrate = Cent(E(b.Jahresrate) / p);
    }
    // A derived figure out of that range (a growth factor that overflows
    // the power function for a repayment stated by its years, a yearly payment of 2^31 DM or more)
    // cannot be computed with either; the caller's figures stay.
    if (!Verwendbar(b.Tilgungssatz) || !Verwendbar(b.Monatsrate) || !Verwendbar(b.Jahresrate)) {
        b.Tilgungssatz = tilgungssatz;
        b.Monatsrate = monatsrate;
        b.Jahresrate = jahresrate;
        return false;
    }
    return true;
}

// Resets the rows and derives the payment figures. False when nothing can
// be computed; the caller then runs no schedule.
bool BerechnungVorbereiten(TBerechnung& b, Marken& marken)
{
    ZeilenZuruecksetzen(b, marken);
    b.Anfangsbetrag = b.Darlehensbetrag;
    return ZahlungenHerleiten(b);
}

// Every amount the run wrote into rows 0..LetzterMonat and the totals lie
// inside the range of Runden2. A payment far below the interest lets the
// balance grow beyond it within the term.
bool VerlaufVerwendbar(const TBerechnung& b)
{
    for (int i = 0; i <= b.LetzterMonat; ++i) {
        const TMonatszeile& m = b.Monate[i];
        if (!Verwendbar(m.Anfangsbestand) || !Verwendbar(m.Zins) || !Verwendbar(m.ZinsKumuliert) ||
            !Verwendbar(m.Tilgung) || !Verwendbar(m.TilgungKumuliert) || !Verwendbar(m.Rate) ||
            !Verwendbar(m.Endbestand) || !Verwendbar(m.SonderKumuliert))
            return false;
    }
    return Verwendbar(b.Tilgungssumme);
}

// The direct form's run, which gives no such promise: its amounts are
// always checked.
bool VerlaufExaktUngeprueft(TBerechnung& b)
{
    VerlaufBerechnenExakt(b);
    return false;
}

// Preparation and run; a run whose amounts leave the range is taken back
// whole, so that the record looks as after a stop in the preparation: rows
// reset, the caller's payment figures, the previous totals, the repayment
// flags and special repayments as they were (the run may have lowered one
// before it ended). Verlauf returns true when its run is known to have
// stayed inside the range; its amounts are then not checked one by one.
template <bool (*Verlauf)(TBerechnung&)> void Ausfuehren(TBerechnung& b)
{
    const double tilgungssatz = b.Tilgungssatz;
    const double monatsrate = b.Monatsrate;
    const double jahresrate = b.Jahresrate;
    const double restschuld = b.Restschuld;
    const double zinssumme = b.Zinssumme;
    const double tilgungssumme = b.Tilgungssumme;
    Marken marken;
    if (!BerechnungVorbereiten(b, marken))
        return;
    const uint16_t letzter = b.LetzterMonat;
    if (Verlauf(b) || VerlaufVerwendbar(b))
        return;

    b.Tilgungssatz = tilgungssatz;
    b.Monatsrate = monatsrate;
    b.Jahresrate = jahresrate;
    b.Restschuld = restschuld;
    b.Zinssumme = zinssumme;
    b.Tilgungssumme = tilgungssumme;
    b.LetzterMonat = letzter;
    for (int i = 0; i < MonateAnzahl; ++i) {
        TMonatszeile& m = b.Monate[i];
        BetraegeZuruecksetzen(m);
        m.TilgungFlag = marken.tilgungFlag[i];
        m.Sonderbetrag = marken.sonderbetrag[i];
    }
}

} // namespace

void BerechnungAusfuehrenExakt(TBerechnung& b)
{
    Ausfuehren<VerlaufExaktUngeprueft>(b);
}

void BerechnungAusfuehren(TBerechnung& b)
{
    Ausfuehren<VerlaufBerechnenSchnell>(b);
}

void BerechnungAusfuehren()
{
    BerechnungAusfuehren(Berechnung);
}
