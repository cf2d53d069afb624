#include "report/Planbericht.h"

#include "engine/Finanzierungsplan.h"
#include "engine/Planbild.h"
#include "report/Berichtsteile.h"
#include "teile/Planfarben.h"
#include "teile/Zahltexte.h"

#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;

namespace {

Berichtselement Kopfzelle(const QString& name, double x, double y, double breite, double hoehe,
                          const QString& text, double punkt)
{
    Berichtselement e = Beschriftung(name, x, y, text, Arial(punkt), Qt::AlignHCenter, breite, hoehe);
    e.umbrechen = true;
    return e;
}

Berichtselement Zug(const QString& name, Elementart art, std::vector<QPointF> punkte, const QColor& farbe,
                    double strich = 0)
{
    Berichtselement e;
    e.name = name;
    e.art = art;
    e.punkte = std::move(punkte);
    e.farbe = farbe;
    e.strich = strich;
    return e;
}

constexpr double Spaltenabstand = 1.5; // between two columns

// A section's caption, underlined as in the schedule report.
Berichtselement Abschnittstitel(const QString& name, const QString& text)
{
    return Beschriftung(name, 5.3, 0.8, text, Arial(11, false, true));
}

// An amount without its currency: the tables say "in DM" once.
QString OhneWaehrung(const std::string& text)
{
    QString t = Text(text);
    if (t.endsWith(u" DM"_s))
        t.chop(3);
    return t;
}

Berichtsband PlanSeitenkopf()
{
    Berichtsband band{u"PlanKopf"_s, Bandart::Seitenkopf, 16.7, {}};
    band.elemente.push_back(Beschriftung(u"PlanTitel"_s, 0, 1.3, u"Finanzierungsplan"_s,
                                         {u"Liberation Serif"_s, 18, true, false}, Qt::AlignHCenter));
    Berichtselement datum = Beschriftung(u"PlanDatum"_s, 0, 9.3, {}, Arial(11), Qt::AlignHCenter);
    datum.system = Systemfeld::Datum;
    band.elemente.push_back(datum);
    band.elemente.push_back(Waagerechte(u"PlanKopfLinie"_s, LinieX, 15.4, LinieBreite));
    return band;
}

Berichtsband PlanSeitenfuss()
{
    Berichtsband band{u"PlanFuss"_s, Bandart::Seitenfuss, 12.0, {}};
    band.elemente.push_back(Waagerechte(u"PlanFussLinie"_s, LinieX, 2.0, LinieBreite));
    band.elemente.push_back(Beschriftung(
        u"PlanHaftung"_s, 2.6, 4.0,
        u"Alle Angaben ohne Gewähr. Ratenzahlungen für Zins und Tilgung erfolgen jeweils zum Ende ihres "
        u"Monats; vierteljährliche Raten werden in der Gesamtbelastung zu einem Drittel je Monat gezählt."_s,
        Arial(7), Qt::AlignLeft, 240, 3.5));
    band.elemente.push_back(Beschriftung(u"PlanSeiteText"_s, 259.0, 4.0, u"Seite"_s, Arial(9)));
    Berichtselement seite = Beschriftung(u"PlanSeite"_s, 267.0, 4.0, {}, Arial(9), Qt::AlignLeft, 8.2);
    seite.system = Systemfeld::Seitenzahl;
    band.elemente.push_back(seite);
    return band;
}

// ---- The parts table

struct Teilspalte
{
    double breite;
    Qt::Alignment ausrichtung;
};

// The columns of the parts, in the order of Bausteinspalte, and the anf.
// Tilgungssatz before "schuldenfrei im".
constexpr int TeilspaltenAnzahl = BausteinspaltenAnzahl + 1;
const Teilspalte Teilspalten[TeilspaltenAnzahl] = {
    {30, Qt::AlignLeft},  {28, Qt::AlignLeft},  {26, Qt::AlignRight}, {15, Qt::AlignRight},
    {17, Qt::AlignRight}, {42, Qt::AlignRight}, {30, Qt::AlignRight}, {18, Qt::AlignRight},
    {17, Qt::AlignRight}, {26, Qt::AlignLeft},
};
// Where the anf. Tilgungssatz stands among the columns.
constexpr int TilgungssatzSpalte = BausteinspaltenAnzahl - 1;

constexpr double TeilZeile = 4.5;
constexpr double TeilKopf = 8.0;

QString Tilgungssatz(const Baustein& b)
{
    // The row's hint names the rate after its caption.
    QString hinweis = Text(Bausteinhinweis(b));
    const QString vorsatz = u"anf. Tilgungssatz "_s;
    if (hinweis.startsWith(vorsatz))
        hinweis.remove(0, vorsatz.size());
    return hinweis;
}

Berichtsband Bausteinband(const Finanzierungsplan& plan)
{
    const auto zeilen = static_cast<double>(plan.Bausteine.size());
    Berichtsband band{u"PlanBausteine"_s, Bandart::Detail, 6.0 + TeilKopf + zeilen * TeilZeile + 4.0, {}};
    auto& e = band.elemente;
    e.push_back(Abschnittstitel(u"TextBausteine"_s, u"Bausteine"_s));
    double x = LinieX;
    for (int s = 0; s < TeilspaltenAnzahl; ++s) {
        const Teilspalte& spalte = Teilspalten[s];
        const bool satz = s == TilgungssatzSpalte;
        const int quelle = s < TilgungssatzSpalte ? s : s - 1;
        const QString kopf =
            satz ? u"anf. Tilgungssatz"_s : Text(Bausteinkopf(static_cast<Bausteinspalte>(quelle)));
        e.push_back(
            Kopfzelle(u"BausteinKopf"_s + QString::number(s), x, 6.0, spalte.breite, TeilKopf, kopf, 8));
        for (size_t z = 0; z < plan.Bausteine.size(); ++z) {
            const Baustein& b = plan.Bausteine[z];
            const QString text =
                satz ? Tilgungssatz(b) : Text(Bausteinzelle(b, static_cast<Bausteinspalte>(quelle)));
            e.push_back(Beschriftung(u"Baustein"_s + QString::number(z + 1) + u"_"_s + QString::number(s), x,
                                     6.0 + TeilKopf + 0.8 + static_cast<double>(z) * TeilZeile, text,
                                     Arial(8), spalte.ausrichtung, spalte.breite, TeilZeile));
        }
        x += spalte.breite + Spaltenabstand;
    }
    e.push_back(Waagerechte(u"BausteinLinie"_s, LinieX, 6.0 + TeilKopf + 0.3, LinieBreite));
    return band;
}

// ---- The whole plan

Berichtsband Gesamtband(const Planzahlen& z)
{
    constexpr double Zeile = 4.2;
    Berichtsband band{u"PlanGesamt"_s, Bandart::Detail, 6.0 + 4 * Zeile + 3.0, {}};
    auto& e = band.elemente;
    e.push_back(Abschnittstitel(u"TextGesamt"_s, u"Gesamtfinanzierung"_s));
    for (int i = 0; i < PlanzeilenAnzahl; ++i) {
        const auto zeile = static_cast<Planzeile>(i);
        const bool links = i < 4;
        const double x = links ? 10.6 : 150.0;
        const double y = 6.0 + (links ? i : i - 4) * Zeile;
        const bool fett = zeile == Planzeile::Gesamteffektivzins || zeile == Planzeile::ZinsenInsgesamt;
        e.push_back(Beschriftung(u"TextGesamt"_s + QString::number(i), x, y, Text(Planbeschriftung(z, zeile)),
                                 Arial(9, fett)));
        e.push_back(Beschriftung(u"Gesamt"_s + QString::number(i), x + 80.0, y, Text(Planwert(z, zeile)),
                                 Arial(9, fett), Qt::AlignRight, 42.0));
    }
    return band;
}

// ---- The phases

constexpr double PhasenZeile = 4.2;

std::vector<double> Phasenbreiten(size_t spalten)
{
    // ab, bis, the parts, the total: the parts share what the others leave.
    std::vector<double> breiten(spalten, 0.0);
    if (spalten < 3)
        return breiten;
    const size_t teile = spalten - 3;
    breiten[0] = breiten[1] = 28.0;
    breiten[spalten - 1] = 36.0;
    const double rest = LinieBreite - 28.0 - 28.0 - 36.0 - static_cast<double>(spalten) * Spaltenabstand;
    for (size_t i = 2; i + 1 < spalten; ++i)
        breiten[i] = std::min(42.0, rest / static_cast<double>(std::max<size_t>(teile, 1)));
    return breiten;
}

Berichtsband Phasenkopfband(const Finanzierungsplan& plan, const std::vector<double>& breiten)
{
    Berichtsband band{u"PlanPhasenKopf"_s, Bandart::Detail, 6.0 + TeilKopf + 1.0, {}};
    auto& e = band.elemente;
    e.push_back(Abschnittstitel(u"TextPhasen"_s, u"Monatliche Belastung"_s));
    const std::vector<std::string> kopf = Phasenkopf(plan);
    double x = LinieX;
    for (size_t s = 0; s < kopf.size() && s < breiten.size(); ++s) {
        e.push_back(
            Kopfzelle(u"PhaseKopf"_s + QString::number(s), x, 6.0, breiten[s], TeilKopf, Text(kopf[s]), 8));
        x += breiten[s] + Spaltenabstand;
    }
    e.push_back(Waagerechte(u"PhasenLinie"_s, LinieX, 6.0 + TeilKopf + 0.3, LinieBreite));
    return band;
}

Berichtsband Phasenband(const Planphase& phase, size_t nummer, const std::vector<double>& breiten)
{
    Berichtsband band{u"PlanPhase"_s, Bandart::Detail, PhasenZeile, {}};
    const std::vector<std::string> zellen = Phasenzeile(phase);
    double x = LinieX;
    for (size_t s = 0; s < zellen.size() && s < breiten.size(); ++s) {
        const bool letzte = s + 1 == zellen.size();
        band.elemente.push_back(Beschriftung(
            u"Phase"_s + QString::number(nummer) + u"_"_s + QString::number(s), x, 0.2, Text(zellen[s]),
            Arial(8, letzte), s < 2 ? Qt::AlignLeft : Qt::AlignRight, breiten[s], PhasenZeile));
        x += breiten[s] + Spaltenabstand;
    }
    return band;
}

// ---- The chart

Berichtsband Diagrammband(const Finanzierungsplan& plan, const Planergebnis& ergebnis)
{
    constexpr double Links = 30.0;
    constexpr double Rechts = 246.0;
    constexpr double Oben = 9.0;
    constexpr double Unten = 80.0;
    Berichtsband band{u"PlanDiagramm"_s, Bandart::Detail, 96.0, {}};
    auto& e = band.elemente;
    e.push_back(Abschnittstitel(u"TextDiagramm"_s, u"Restschulden und Gesamtbelastung je Monat"_s));

    const Planreihen& r = ergebnis.Reihen;
    const std::vector<std::vector<double>> stapel = GestapelteRestschulden(r);
    int monate = static_cast<int>(r.Gesamtbelastung.size());
    for (const auto& s : stapel)
        monate = std::max(monate, static_cast<int>(s.size()));
    double schuld = 0.0;
    if (!stapel.empty())
        for (const double w : stapel.back())
            schuld = std::max(schuld, w);
    double belastung = 0.0;
    for (const Planphase& p : ergebnis.Phasen)
        belastung = std::max(belastung, p.Gesamtbelastung);
    const Achsenteilung links = AchseTeilen(schuld, 6);
    const Achsenteilung rechts = AchseTeilen(belastung, 6);
    const double spanne = std::max(1, monate);
    const auto px = [&](double monat) { return Links + (Rechts - Links) * monat / spanne; };
    const auto pyLinks = [&](double wert) { return Unten - (Unten - Oben) * wert / links.oben; };
    const auto pyRechts = [&](double wert) { return Unten - (Unten - Oben) * wert / rechts.oben; };

    // The bands, each from the one below it up to its own upper edge.
    const std::vector<int> punkte = Stuetzmonate(monate, 600);
    for (size_t k = 0; k < stapel.size(); ++k) {
        std::vector<QPointF> umriss;
        umriss.reserve(2 * punkte.size());
        for (const int i : punkte) {
            const auto m = static_cast<size_t>(i);
            umriss.emplace_back(px(i), pyLinks(m < stapel[k].size() ? stapel[k][m] : 0.0));
        }
        for (auto it = punkte.rbegin(); it != punkte.rend(); ++it) {
            const auto m = static_cast<size_t>(*it);
            const double darunter = k > 0 && m < stapel[k - 1].size() ? stapel[k - 1][m] : 0.0;
            umriss.emplace_back(px(*it), pyLinks(darunter));
        }
        e.push_back(Zug(u"Band"_s + QString::number(k + 1), Elementart::Flaeche, std::move(umriss),
                        Planfarbe::Baender[k % Planfarbe::Baender.size()]));
    }
    // The burden as steps: each phase from its first month to the end of its last.
    std::vector<QPointF> stufen;
    for (const Planphase& p : ergebnis.Phasen) {
        stufen.emplace_back(px(p.Ab - r.ErsterMonat), pyRechts(p.Gesamtbelastung));
        stufen.emplace_back(px(p.Bis - r.ErsterMonat + 1), pyRechts(p.Gesamtbelastung));
    }
    if (!stufen.empty())
        e.push_back(
            Zug(u"Gesamtbelastung"_s, Elementart::Linienzug, std::move(stufen), Planfarbe::Belastung, 0.5));

    // The axes with their marks.
    e.push_back(Zug(u"AchseUnten"_s, Elementart::Linienzug, {{Links, Unten}, {Rechts, Unten}}, Qt::black));
    e.push_back(Zug(u"AchseLinks"_s, Elementart::Linienzug, {{Links, Oben}, {Links, Unten}}, Qt::black));
    e.push_back(Zug(u"AchseRechts"_s, Elementart::Linienzug, {{Rechts, Oben}, {Rechts, Unten}},
                    Planfarbe::Belastung));
    for (int i = 0; i <= links.schritte; ++i) {
        const double y = pyLinks(i * links.stufe);
        e.push_back(Zug(u"MarkeLinks"_s + QString::number(i), Elementart::Linienzug,
                        {{Links - 1.0, y}, {Links, y}}, Qt::black));
        e.push_back(Beschriftung(u"WertLinks"_s + QString::number(i), 0.0, y - 1.6,
                                 Text(AchsenBetrag(i * links.stufe)), Arial(7), Qt::AlignRight, Links - 2.0));
    }
    for (int i = 0; i <= rechts.schritte; ++i) {
        const double y = pyRechts(i * rechts.stufe);
        e.push_back(Zug(u"MarkeRechts"_s + QString::number(i), Elementart::Linienzug,
                        {{Rechts, y}, {Rechts + 1.0, y}}, Planfarbe::Belastung));
        Berichtselement wert = Beschriftung(u"WertRechts"_s + QString::number(i), Rechts + 2.0, y - 1.6,
                                            Text(AchsenBetrag(i * rechts.stufe)), Arial(7));
        wert.farbe = Planfarbe::Belastung;
        e.push_back(wert);
    }
    for (const int jahr : Jahresmarken(r.ErsterMonat, r.ErsterMonat + monate, 24)) {
        const double x = px(jahr * 12 - r.ErsterMonat);
        e.push_back(Zug(u"MarkeJahr"_s + QString::number(jahr), Elementart::Linienzug,
                        {{x, Unten}, {x, Unten + 1.0}}, Qt::black));
        e.push_back(Beschriftung(u"Jahr"_s + QString::number(jahr), x - 8.0, Unten + 1.3,
                                 QString::number(jahr), Arial(7), Qt::AlignHCenter, 16.0));
    }

    // The legend below.
    double x = Links;
    const double y = Unten + 7.5;
    for (size_t k = 0; k < plan.Bausteine.size() && k < stapel.size(); ++k) {
        Berichtselement feld;
        feld.name = u"LegendeBand"_s + QString::number(k + 1);
        feld.art = Elementart::Balken;
        feld.x = x;
        feld.y = y;
        feld.breite = 4.0;
        feld.hoehe = 3.0;
        feld.farbe = Planfarbe::Baender[k % Planfarbe::Baender.size()];
        e.push_back(feld);
        e.push_back(Beschriftung(u"LegendeText"_s + QString::number(k + 1), x + 5.0, y - 0.2,
                                 Text(plan.Bausteine[k].Bezeichnung), Arial(8)));
        x += 38.0;
    }
    e.push_back(Zug(u"LegendeBelastung"_s, Elementart::Linienzug, {{x, y + 1.5}, {x + 4.0, y + 1.5}},
                    Planfarbe::Belastung, 0.5));
    e.push_back(Beschriftung(u"LegendeBelastungText"_s, x + 5.0, y - 0.2,
                             u"Gesamtbelastung je Monat (rechte Achse)"_s, Arial(8)));
    return band;
}

// ---- The years

constexpr double JahrBreite = 12.0;
constexpr double JahresKopf = 7.0;
constexpr double JahresZeile = 4.0;

double Jahresspalte(size_t spalten)
{
    return (LinieBreite - JahrBreite - static_cast<double>(spalten) * 0.6) /
           static_cast<double>(std::max<size_t>(spalten - 1, 1));
}

Berichtsband Jahreskopfband(const Finanzierungsplan& plan, bool mitTitel)
{
    const double oben = mitTitel ? 6.0 : 0.0;
    Berichtsband band{mitTitel ? u"PlanJahreTitel"_s : u"PlanJahreKopf"_s,
                      mitTitel ? Bandart::Detail : Bandart::Spaltenkopf,
                      oben + JahresKopf + 1.0,
                      {}};
    auto& e = band.elemente;
    if (mitTitel)
        e.push_back(Abschnittstitel(u"TextJahre"_s, u"Jahresübersicht (Beträge in DM)"_s));
    const std::vector<std::string> kopf = Jahreskopf(plan);
    const double breite = Jahresspalte(kopf.size());
    double x = LinieX;
    for (size_t s = 0; s < kopf.size(); ++s) {
        const double w = s == 0 ? JahrBreite : breite;
        e.push_back(Kopfzelle(u"JahrKopf"_s + QString::number(s), x, oben, w, JahresKopf, Text(kopf[s]), 7));
        x += w + 0.6;
    }
    e.push_back(Waagerechte(u"JahrLinie"_s, LinieX, oben + JahresKopf + 0.3, LinieBreite));
    return band;
}

Berichtsband Jahresband(const Planjahr& jahr, size_t spalten)
{
    Berichtsband band{u"PlanJahr"_s, Bandart::Detail, JahresZeile, {}};
    const std::vector<std::string> zellen = Jahreszeile(jahr);
    const double breite = Jahresspalte(spalten);
    double x = LinieX;
    for (size_t s = 0; s < zellen.size(); ++s) {
        const double w = s == 0 ? JahrBreite : breite;
        // The last three columns are the totals.
        const bool summe = s + 3 >= zellen.size();
        band.elemente.push_back(
            Beschriftung(u"Jahr"_s + QString::number(jahr.Jahr) + u"_"_s + QString::number(s), x, 0.2,
                         OhneWaehrung(zellen[s]), Arial(7, summe), s == 0 ? Qt::AlignLeft : Qt::AlignRight, w,
                         JahresZeile));
        x += w + 0.6;
    }
    band.elemente.push_back(Waagerechte(u"JahrZeilenLinie"_s, LinieX, JahresZeile - 0.2, LinieBreite));
    band.elemente.back().farbe = QColor(192, 192, 192);
    band.elemente.back().aktiv = jahr.Jahr % 5 == 4;
    return band;
}

} // namespace

Planbericht::Planbericht() : m_seitenkopf(PlanSeitenkopf()), m_seitenfuss(PlanSeitenfuss())
{
    m_bericht.Seitenkopf = &m_seitenkopf;
    m_bericht.Seitenfuss = &m_seitenfuss;
    m_bericht.Datenanfrage = [this] {
        if (m_naechstes >= m_teile.size())
            return false;
        // From the second year row on, a new page starts with the year
        // table's column header; the first row brings its own.
        if (m_naechstes == m_ersteJahreszeile + 1)
            m_bericht.Spaltenkopf = &m_jahreskopf;
        m_bericht.Detail = &m_teile[m_naechstes++];
        return true;
    };
}

std::shared_ptr<Seitenspeicher> Planbericht::erstellen(const Finanzierungsplan& plan,
                                                       const Planergebnis& ergebnis)
{
    m_teile.clear();
    m_naechstes = 0;
    m_bericht.Spaltenkopf = nullptr;
    m_bericht.Detail = nullptr;

    m_teile.push_back(Bausteinband(plan));
    m_teile.push_back(Gesamtband(ergebnis.Zahlen));
    const std::vector<double> breiten = Phasenbreiten(Phasenkopf(plan).size());
    m_teile.push_back(Phasenkopfband(plan, breiten));
    for (size_t i = 0; i < ergebnis.Phasen.size(); ++i)
        m_teile.push_back(Phasenband(ergebnis.Phasen[i], i + 1, breiten));
    m_teile.push_back(Diagrammband(plan, ergebnis));

    m_jahreskopf = Jahreskopfband(plan, false);
    const size_t spalten = Jahreskopf(plan).size();
    m_ersteJahreszeile = m_teile.size();
    for (size_t i = 0; i < ergebnis.Jahre.size(); ++i) {
        Berichtsband zeile = Jahresband(ergebnis.Jahre[i], spalten);
        if (i == 0) {
            // The table's title and header go with its first row.
            Berichtsband kopf = Jahreskopfband(plan, true);
            for (Berichtselement& e : zeile.elemente)
                e.y += kopf.hoehe;
            kopf.elemente.insert(kopf.elemente.end(), zeile.elemente.begin(), zeile.elemente.end());
            kopf.hoehe += zeile.hoehe;
            zeile = std::move(kopf);
        }
        m_teile.push_back(std::move(zeile));
    }
    m_seiten = m_bericht.Vorschau();
    return m_seiten;
}
