#include "report/TarvilDrucken.h"

#include "engine/Ausblick.h"
#include "engine/Berichtswerte.h"
#include "engine/Restschuldmodul2.h"
#include "report/Berichtsteile.h"
#include "report/Tarvilpreview.h"
#include "teile/Aussehen.h"
#include "teile/Zahltexte.h"

#include <iterator>
#include <string>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The design's other fonts, each replaced by its metric twin.
Berichtsschrift TimesNewRoman(double punkt, bool fett)
{
    return {u"Liberation Serif"_s, punkt, fett, false};
}

Berichtsschrift MsSansSerif(double punkt)
{
    return {u"Liberation Sans"_s, punkt, false, false};
}

Berichtselement Senkrechte(const QString& name, double x, double y, double hoehe)
{
    Berichtselement e;
    e.name = name;
    e.art = Elementart::Senkrechte;
    e.x = x;
    e.y = y;
    e.hoehe = hoehe;
    return e;
}

Berichtselement Balken(const QString& name, double x, double y, double hoehe, const QColor& farbe)
{
    Berichtselement e;
    e.name = name;
    e.art = Elementart::Balken;
    e.x = x;
    e.y = y;
    e.breite = 2.9;
    e.hoehe = hoehe;
    e.farbe = farbe;
    return e;
}

Berichtsband Seitenkopf()
{
    Berichtsband band{u"QRBand4"_s, Bandart::Seitenkopf, 16.7, {}};
    band.elemente.push_back(Beschriftung(u"QRLabel1"_s, 0, 1.3, u"Ihr konkreter Darlehensverlauf"_s,
                                         TimesNewRoman(18, true), Qt::AlignHCenter));
    Berichtselement datum = Beschriftung(u"QRSysData1"_s, 0, 9.3, {}, Arial(11), Qt::AlignHCenter);
    datum.system = Systemfeld::Datum;
    band.elemente.push_back(datum);
    band.elemente.push_back(Waagerechte(u"QRShape4"_s, LinieX, 15.4, LinieBreite));
    return band;
}

Berichtsband Titel()
{
    Berichtsband band{u"QRBand1"_s, Bandart::Titel, 56.9, {}};
    auto& e = band.elemente;
    const Qt::Alignment rechts = Qt::AlignRight;

    // The parameters, left of the vertical rule.
    e.push_back(
        Beschriftung(u"TextGrundlagen"_s, 5.3, 1.3, u"Berechnungsgrundlagen"_s, Arial(11, false, true)));
    const struct
    {
        double y;
        QString beschriftung;
        QString wert;
        Qt::Alignment ausrichtung;
    } grundlagen[] = {
        {7.9, u"Darlehensbetrag"_s, u"QRLabel15"_s, rechts},
        {13.2, u"Zinsbindungsfrist (Laufzeit des Darlehens)"_s, u"QRLabel16"_s, rechts},
        {19.8, u"Nominalzinssatz p.a."_s, u"QRLabel18"_s, rechts},
        {25.1, u"anfänglicher Tilgungssatz p.a."_s, u"QRLabel19"_s, rechts},
        {31.8, u"Darlehensauszahlung im"_s, u"QRLabel24"_s, Qt::AlignLeft},
    };
    for (const auto& g : grundlagen) {
        e.push_back(Beschriftung(u"Text"_s + g.wert, 10.6, g.y, g.beschriftung));
        e.push_back(Beschriftung(g.wert, 91.3, g.y, {}, Arial(11), g.ausrichtung, 43.9));
    }
    Berichtselement hinweis =
        Beschriftung(u"QRLabel8"_s, 10.6, 38.4,
                     u"Ratenzahlungen für Zins und Tilgung erfolgen monatlich jeweils zum "
                     u"Monatsende und werden sofort verrechnet."_s,
                     Arial(11), Qt::AlignLeft, 124.6, 9.5);
    hinweis.umbrechen = true;
    e.push_back(hinweis);
    e.push_back(Senkrechte(u"QRShape1"_s, 139.4, 0, 49.2));

    // The results, right of it.
    e.push_back(
        Beschriftung(u"TextErgebnisse"_s, 144.2, 1.3, u"Berechnungsergebnisse"_s, Arial(11, false, true)));
    e.push_back(Beschriftung(u"TextRatenhoehe"_s, 149.5, 9.3, u"Ratenhöhe (Annuitätendarlehen)"_s));
    e.push_back(Beschriftung(u"TextMonatlich"_s, 210.3, 9.3, u"monatlich"_s));
    e.push_back(Beschriftung(u"QRLabel57"_s, 230.2, 9.3, {}, Arial(11), rechts, 43.9));
    e.push_back(Beschriftung(u"TextJaehrlich"_s, 210.3, 14.6, u"jährlich"_s));
    e.push_back(Beschriftung(u"QRLabel59"_s, 230.2, 14.6, {}, Arial(11), rechts, 43.9));
    e.push_back(
        Beschriftung(u"TextRestbetrag1"_s, 149.5, 21.2, u"Darlehensrestbetrag nach"_s, Arial(11, true)));
    e.push_back(
        Beschriftung(u"TextRestbetrag2"_s, 149.5, 26.5, u"Ablauf der Zinsbindungsfrist"_s, Arial(11, true)));
    e.push_back(Beschriftung(u"QRLabel17"_s, 226.2, 26.5, {}, Arial(11, true), rechts, 47.9));
    e.push_back(Beschriftung(u"TextZinsaufwand"_s, 149.5, 33.1, u"summierter Zinsaufwand"_s));
    e.push_back(Beschriftung(u"QRLabel21"_s, 230.2, 33.1, {}, Arial(11), rechts, 43.9));
    e.push_back(Beschriftung(u"TextTilgung"_s, 149.5, 38.4, u"geleistete Tilgung"_s));
    e.push_back(Beschriftung(u"QRLabel22"_s, 230.2, 38.4, {}, Arial(11), rechts, 43.9));
    e.push_back(Beschriftung(u"TextSondertilgungen"_s, 153.5, 43.7, u"davon durch Sondertilgungen"_s));
    e.push_back(Beschriftung(u"QRLabel23"_s, 230.2, 43.7, {}, Arial(11), rechts, 43.9));

    // The disclaimer between two rules across the foot.
    e.push_back(Waagerechte(u"QRShape10"_s, LinieX, 50.7, LinieBreite));
    e.push_back(
        Beschriftung(u"QRLabel54"_s, 2.6, 50.8,
                     u"Bitte beachten Sie : Aus rechtlichen Gründen möchten wir Sie darauf hinweisen, "
                     u"daß für die Richtigkeit der genannten Zahlen sowie die Korrektheit der Berechnung "
                     u"keinerlei Gewähr übernommen werden kann."_s,
                     MsSansSerif(8), Qt::AlignHCenter, 273.8, 4.2));
    e.push_back(Waagerechte(u"QRShape2"_s, LinieX, 54.8, LinieBreite));
    return band;
}

// The columns shared by the column header and the detail band.
struct Spalte
{
    double x;
    double breite;
    QString kopf1;
    QString kopf2;
    QString wert; // the detail label
};

const Spalte Spalten[] = {
    {43.7, 25.4, u"Restbetrag am"_s, u"Anfang d. Monats"_s, u"QRLabel25"_s},
    {72.8, 21.4, u"Zinsaufwand"_s, {}, u"QRLabel26"_s},
    {97.9, 21.4, u"Tilgungs-"_s, u"leistung"_s, u"QRLabel29"_s},
    {123.0, 24.1, u"Sondertilgung"_s, {}, u"QRLabel30"_s},
    {150.8, 22.8, u"Summe der"_s, u"Zahlungen"_s, u"QRLabel27"_s},
    {177.3, 25.4, u"Restbetrag am"_s, u"Ende d. Monats"_s, u"QRLabel28"_s},
    {215.6, 27.8, u"kummulierter"_s, u"Zinsaufwand"_s, u"QRLabel46"_s},
    {247.4, 27.8, u"kummulierte"_s, u"Tilgungsleistung"_s, u"QRLabel47"_s},
};

Berichtsband Spaltenkopf()
{
    Berichtsband band{u"QRBand3"_s, Bandart::Spaltenkopf, 9.3, {}};
    band.elemente.push_back(
        Beschriftung(u"KopfQRLabel31"_s, 2.6, 0, u"Monat"_s, Arial(9), Qt::AlignLeft, 25.4, 4.0));
    for (const Spalte& s : Spalten) {
        band.elemente.push_back(
            Beschriftung(u"Kopf"_s + s.wert, s.x, 0, s.kopf1, Arial(9), Qt::AlignHCenter, s.breite, 4.0));
        if (!s.kopf2.isEmpty())
            band.elemente.push_back(Beschriftung(u"Kopf"_s + s.wert + u"b"_s, s.x, 4.0, s.kopf2, Arial(9),
                                                 Qt::AlignHCenter, s.breite, 4.0));
    }
    band.elemente.push_back(Waagerechte(u"QRShape5"_s, LinieX, 8.3, LinieBreite));
    return band;
}

Berichtsband Detail()
{
    Berichtsband band{u"QRBand2"_s, Bandart::Detail, 5.0, {}};
    band.elemente.push_back(Beschriftung(u"QRLabel31"_s, 2.6, 0, {}, Arial(9), Qt::AlignLeft, 28.0, 4.5));
    for (const Spalte& s : Spalten)
        band.elemente.push_back(Beschriftung(s.wert, s.x, 0, {}, Arial(9), Qt::AlignRight, s.breite, 4.5));
    band.elemente.push_back(Waagerechte(u"QRShape3"_s, LinieX, 4.4, LinieBreite));
    // 5.3 mm high in a row of 5.0: the bars of consecutive rows join. They
    // lie above the December rule, so that it does not cut their columns.
    band.elemente.push_back(Balken(u"sZinszahlung"_s, 31.8, 0, 5.3, Farbe::Navy));
    band.elemente.push_back(Balken(u"sTilgungszahlung"_s, 34.4, 0, 5.3, Farbe::Gruen));
    band.elemente.push_back(Balken(u"sAussetzung"_s, 37.0, 0, 5.3, Farbe::Maroon));
    band.elemente.push_back(Balken(u"sSondertilgung"_s, 39.7, 0, 5.3, Farbe::Lime));
    return band;
}

Berichtsband Seitenfuss()
{
    Berichtsband band{u"QRBand5"_s, Bandart::Seitenfuss, 21.2, {}};
    auto& e = band.elemente;
    // The legend: a staircase of falling bars, each caption beside the
    // next, shorter bar just below its foot.
    e.push_back(Balken(u"LegendeZins"_s, 31.8, 0, 15.9, Farbe::Navy));
    e.push_back(Balken(u"LegendeTilgung"_s, 34.4, 0, 11.9, Farbe::Gruen));
    e.push_back(Balken(u"LegendeAussetzung"_s, 37.0, 0, 7.9, Farbe::Maroon));
    e.push_back(Balken(u"LegendeSondertilgung"_s, 39.7, 0, 4.0, Farbe::Lime));
    e.push_back(
        Beschriftung(u"TextZinszahlung"_s, 34.4, 11.6, u"Zinszahlung"_s, Arial(8), Qt::AlignLeft, 0, 4.0));
    e.push_back(Beschriftung(u"TextTilgungszahlung"_s, 37.0, 7.7, u"Tilgungszahlung"_s, Arial(8),
                             Qt::AlignLeft, 0, 4.0));
    e.push_back(Beschriftung(u"TextTilgungsaussetzung"_s, 39.7, 3.7, u"Tilgungsaussetzung"_s, Arial(8),
                             Qt::AlignLeft, 0, 4.0));
    e.push_back(
        Beschriftung(u"TextSondertilgung"_s, 42.3, 0.0, u"Sondertilgung"_s, Arial(8), Qt::AlignLeft, 0, 4.0));
    e.push_back(Beschriftung(u"QRLabel53"_s, 259.0, 11.9, u"Seite"_s, Arial(9)));
    Berichtselement seite = Beschriftung(u"QRSysData2"_s, 267.0, 11.9, {}, Arial(9), Qt::AlignLeft, 8.2);
    seite.system = Systemfeld::Seitenzahl;
    e.push_back(seite);
    return band;
}

// The closing band after the last month row: the outlook beyond the fixed
// term in three columns, each caption at the left and its value right-
// aligned in a box: the effective rate with the payout, and the follow-up
// financing in two columns. The band prints what the tab shows: a row
// whose value is not shown is left out and the rows below it move up; the
// sentence of a loan repaid within the term stands in place of the
// follow-up rate, the sentence that replaces the payoff figures below the
// rows of the middle column, across the last two.
// Row pitch and the top of the first row, mm: a line of 9 pt is 3.65 mm
// high. The band is 27.7 mm high, so that it fits below the 23 rows of the
// last page of a 15-year schedule.
constexpr double AusblickZeilenabstand = 3.7;
constexpr double AusblickErsteZeile = 9.2;

double AusblickZeileOben(int platz)
{
    return AusblickErsteZeile + platz * AusblickZeilenabstand;
}

// Where each column of Abschlussspalten stands, mm.
const struct
{
    double x;     // caption
    double wertX; // value box
    double wertBreite;
} AusblickSpalten[] = {{10.6, 50.0, 40.0}, {100.0, 136.0, 55.0}, {198.0, 240.0, 35.2}};
static_assert(std::size(AusblickSpalten) == std::tuple_size_v<decltype(Abschlussspalten)>);

Berichtsband Ausblickband()
{
    Berichtsband band{u"QRBandAusblick"_s, Bandart::Abschluss, 27.7, {}};
    auto& e = band.elemente;
    e.push_back(
        Beschriftung(u"TextAusblick"_s, 5.3, 0.8, Text(AbschlussUeberschrift), Arial(11, false, true)));
    e.push_back(Beschriftung(u"TextEffektivzins"_s, AusblickSpalten[0].x, 5.5,
                             Text(Abschlussspalten[0].ueberschrift), Arial(9, true)));
    e.push_back(Beschriftung(u"TextAnschluss"_s, AusblickSpalten[1].x, 5.5,
                             Text(Abschlussspalten[1].ueberschrift), Arial(9, true)));
    for (std::size_t s = 0; s < Abschlussspalten.size(); ++s) {
        const auto& spalte = AusblickSpalten[s];
        int platz = 0;
        for (const Abschlusszeile& z : Abschlussspalten[s].zeilen) {
            if (!z.wert)
                continue;
            const double y = AusblickZeileOben(platz++);
            const QString wert = Text(z.wert);
            e.push_back(Beschriftung(u"Text"_s + wert, spalte.x, y, Text(z.beschriftung), Arial(9)));
            e.push_back(Beschriftung(wert, spalte.wertX, y, {}, Arial(9), Qt::AlignRight, spalte.wertBreite));
        }
    }
    // In place of the follow-up rate when the loan is repaid within the term.
    const auto& mitte = AusblickSpalten[1];
    e.push_back(Beschriftung(u"AusblickAnschlusshinweis"_s, mitte.x, AusblickZeileOben(0), {}, Arial(9),
                             Qt::AlignLeft, mitte.wertX + mitte.wertBreite - mitte.x, 3.65));
    // In place of the payoff figures when the loan is never repaid.
    e.push_back(Beschriftung(u"AusblickHinweis"_s, mitte.x, AusblickZeileOben(4), {}, Arial(9), Qt::AlignLeft,
                             175.2, 3.65));
    return band;
}

// The outlook's texts into the band, the rows shown one below the other in
// each column.
void AusblickbandFuellen(Berichtsband& band, const Ausblicktexte& a)
{
    Berichtselement& anschlusshinweis = band.element(u"AusblickAnschlusshinweis"_s);
    Berichtselement& hinweis = band.element(u"AusblickHinweis"_s);
    anschlusshinweis.text = Text(a.Anschlusshinweis);
    anschlusshinweis.aktiv = !a.Anschlusshinweis.empty();
    hinweis.text = Text(a.Hinweis);
    hinweis.aktiv = !a.Hinweis.empty();
    for (std::size_t s = 0; s < Abschlussspalten.size(); ++s) {
        int platz = 0;
        if (s == 1 && anschlusshinweis.aktiv)
            anschlusshinweis.y = AusblickZeileOben(platz++);
        for (const Abschlusszeile& z : Abschlussspalten[s].zeilen) {
            if (!z.wert)
                continue;
            const std::string& text = a.*z.text;
            const QString name = Text(z.wert);
            Berichtselement& wert = band.element(name);
            Berichtselement& beschriftung = band.element(u"Text"_s + name);
            wert.text = Text(text);
            wert.aktiv = beschriftung.aktiv = AusblickzeileGezeigt(a, text);
            if (wert.aktiv)
                wert.y = beschriftung.y = AusblickZeileOben(platz++);
        }
        if (s == 1)
            hinweis.y = AusblickZeileOben(platz);
    }
}

} // namespace

TDF::TDF(QObject* parent)
    : QObject(parent), QRBand4(Seitenkopf()), QRBand1(Titel()), QRBand3(Spaltenkopf()), QRBand2(Detail()),
      QRBand5(Seitenfuss()), QRBandAusblick(Ausblickband())
{
    setObjectName(u"DF"_s);
    QuickReport1.Seitenkopf = &QRBand4;
    QuickReport1.Titel = &QRBand1;
    QuickReport1.Spaltenkopf = &QRBand3;
    QuickReport1.Detail = &QRBand2;
    QuickReport1.Seitenfuss = &QRBand5;
    QuickReport1.Abschluss = &QRBandAusblick;
    QuickReport1.Datenanfrage = [this] {
        bool MoreData = false;
        QuickReport1NeedData(MoreData);
        return MoreData;
    };
    QuickReport1.Vorschauanfrage = [this](const std::shared_ptr<Seitenspeicher>& seiten) {
        QuickReport1Preview(seiten);
    };
}

TDF::~TDF() = default;

Berichtselement& TDF::element(const QString& name)
{
    for (Berichtsband* band : {&QRBand4, &QRBand1, &QRBand3, &QRBand2, &QRBand5, &QRBandAusblick})
        if (band->finde(name))
            return band->element(name);
    return QRBand2.element(name); // asserts: no such element
}

void TDF::BerichtErstellen(const Anschlussvorgaben& anschluss)
{
    // A run builds all its pages before it returns; none is running here
    // unless this is called from inside one, which must not restart it.
    if (QuickReport1.laeuft())
        return;
    Zeile = 0;

    const Titelwerte t = TitelwerteBerechnen(Berechnung);
    element(u"QRLabel15"_s).text = Text(t.Darlehensbetrag);
    element(u"QRLabel16"_s).text = Text(t.Zinsbindung);
    element(u"QRLabel18"_s).text = Text(t.Nominalzins);
    element(u"QRLabel19"_s).text = Text(t.Tilgungssatz);
    element(u"QRLabel24"_s).text = Text(t.Auszahlung);
    element(u"QRLabel57"_s).text = Text(t.Monatsrate);
    element(u"QRLabel59"_s).text = Text(t.Jahresrate);
    element(u"QRLabel17"_s).text = Text(t.Restschuld);
    element(u"QRLabel21"_s).text = Text(t.Zinssumme);
    element(u"QRLabel22"_s).text = Text(t.Tilgungssumme);
    element(u"QRLabel23"_s).text = Text(t.Sondertilgungen);

    m_ausblick = AusblicktexteBerechnen(AusblickBerechnen(Berechnung, anschluss));
    AusblickbandFuellen(QRBandAusblick, m_ausblick);

    m_seiten = QuickReport1.Vorschau();
}

void TDF::QuickReport1NeedData(bool& MoreData)
{
    if (Zeile > LetzteBerichtszeile(Berechnung)) {
        MoreData = false;
        return;
    }
    const Zeilenwerte z = ZeilenwerteBerechnen(Berechnung, Zeile);
    Berichtsband& d = QRBand2;
    d.element(u"QRLabel31"_s).text = Text(z.Monat);
    d.element(u"QRLabel25"_s).text = Text(z.Anfangsbestand);
    d.element(u"QRLabel26"_s).text = Text(z.Zins);
    d.element(u"QRLabel29"_s).text = Text(z.Tilgung);
    d.element(u"QRLabel30"_s).text = Text(z.Sonderbetrag);
    d.element(u"QRLabel27"_s).text = Text(z.Summe);
    d.element(u"QRLabel28"_s).text = Text(z.Endbestand);
    d.element(u"QRLabel46"_s).text = Text(z.ZinsKumuliert);
    d.element(u"QRLabel47"_s).text = Text(z.TilgungKumuliert);
    d.element(u"sTilgungszahlung"_s).aktiv = z.Tilgungsbalken;
    d.element(u"sAussetzung"_s).aktiv = z.Aussetzungsbalken;
    d.element(u"sSondertilgung"_s).aktiv = z.Sondertilgungsbalken;
    d.element(u"QRShape3"_s).aktiv = z.Dezemberlinie;
    ++Zeile;
    MoreData = true;
}

void TDF::QuickReport1Preview(const std::shared_ptr<Seitenspeicher>& seiten)
{
    m_seiten = seiten;
    if (!m_vorschau)
        return;
    m_vorschau->SeitenZeigen(seiten, m_ausblick);
}
