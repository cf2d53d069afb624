#include "ui/Plandiagramm.h"

#include "engine/Finanzierungsplan.h"
#include "engine/Planbild.h"
#include "teile/Planfarben.h"
#include "teile/Zahltexte.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

const auto& Bandfarben = Planfarbe::Baender;
const QColor& Belastungsfarbe = Planfarbe::Belastung;

// Space a label of an axis needs beyond its text, in pixels.
constexpr double LabelRandY = 10.0;
constexpr double LabelRandX = 24.0;
// How far below its first mark an axis begins, in steps of the axis.
constexpr double UnterDemAnfang = 0.01;

void Leeren(QCategoryAxis* achse)
{
    const QStringList alt = achse->categoriesLabels();
    for (const QString& text : alt)
        achse->remove(text);
}

} // namespace

// The stacked bands in the chart's plot area, each a polygon from the band
// below it up to its own edge, filled without an outline: an area series of
// a thousand corners is stroked and intersected on every change, which
// would make the chart the slowest part of the window. It lies above the
// plot area's background and grid and below the axes and the burden's line.
class Stapelflaeche : public QGraphicsItem
{
public:
    explicit Stapelflaeche(QGraphicsItem* eltern) : QGraphicsItem(eltern) {}

    QRectF boundingRect() const override { return m_flaeche; }
    const QList<QPolygonF>& baender() const { return m_baender; }

    void paint(QPainter* maler, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double spanneX = m_rechts - m_links;
        const double spanneY = m_oben - m_unten;
        if (!(spanneX > 0.0) || !(spanneY > 0.0))
            return;
        const double sx = m_flaeche.width() / spanneX;
        const double sy = m_flaeche.height() / spanneY;
        maler->save();
        maler->setClipRect(m_flaeche);
        maler->setRenderHint(QPainter::Antialiasing, false);
        maler->setPen(Qt::NoPen);
        for (qsizetype k = 0; k < m_baender.size(); ++k) {
            QPolygonF umriss;
            umriss.reserve(m_baender[k].size());
            for (const QPointF& p : m_baender[k])
                umriss.append(QPointF(m_flaeche.left() + (p.x() - m_links) * sx,
                                      m_flaeche.bottom() - (p.y() - m_unten) * sy));
            maler->setBrush(m_farben.value(k));
            maler->drawPolygon(umriss);
        }
        maler->restore();
    }

    void flaecheSetzen(const QRectF& flaeche)
    {
        if (flaeche == m_flaeche)
            return;
        prepareGeometryChange();
        m_flaeche = flaeche;
    }

    // The bands in the axes' values, and the axes' ranges.
    void setzen(QList<QPolygonF> baender, QList<QColor> farben, double links, double rechts, double unten,
                double oben)
    {
        // The same bands on the same axes: nothing to paint again.
        if (baender == m_baender && farben == m_farben && links == m_links && rechts == m_rechts &&
            unten == m_unten && oben == m_oben)
            return;
        m_baender = std::move(baender);
        m_farben = std::move(farben);
        m_links = links;
        m_rechts = rechts;
        m_unten = unten;
        m_oben = oben;
        update();
    }

private:
    QRectF m_flaeche;
    QList<QPolygonF> m_baender;
    QList<QColor> m_farben;
    double m_links = 0.0;
    double m_rechts = 1.0;
    double m_unten = 0.0;
    double m_oben = 1.0;
};

Plandiagramm::Plandiagramm(QWidget* parent) : QChartView(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setRenderHint(QPainter::Antialiasing, false);
    bauen();
}

void Plandiagramm::bauen()
{
    auto* diagramm = new QChart();
    diagramm->setTheme(QChart::ChartThemeLight);
    diagramm->setAnimationOptions(QChart::NoAnimation);
    diagramm->setDropShadowEnabled(false);
    diagramm->setBackgroundRoundness(0);
    diagramm->setBackgroundBrush(palette().color(QPalette::Button));
    diagramm->setBackgroundPen(Qt::NoPen);
    diagramm->layout()->setContentsMargins(0, 0, 0, 0);
    diagramm->setMargins(QMargins(4, 6, 4, 2));
    for (QGraphicsItem* teil : diagramm->childItems())
        if (teil->type() == QGraphicsTextItem::Type)
            teil->setVisible(false);

    const auto achse = [this, diagramm](Qt::Alignment seite) {
        auto* a = new QCategoryAxis(diagramm);
        a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        a->setGridLineVisible(seite == Qt::AlignLeft);
        a->setMinorGridLineVisible(false);
        a->setShadesVisible(false);
        a->setLinePen(QPen(Qt::black, 1));
        a->setLabelsColor(Qt::black);
        a->setLabelsFont(font());
        a->setRange(0.0, 1.0);
        diagramm->addAxis(a, seite);
        return a;
    };
    m_unten = achse(Qt::AlignBottom);
    m_links = achse(Qt::AlignLeft);
    m_rechts = achse(Qt::AlignRight);
    m_rechts->setLabelsColor(Belastungsfarbe);
    m_rechts->setLinePen(QPen(Belastungsfarbe, 1));

    for (size_t k = 0; k < Bandfarben.size(); ++k) {
        auto* band = new QAreaSeries(new QLineSeries(diagramm), new QLineSeries(diagramm));
        band->setObjectName(u"Band"_s + QString::number(k + 1));
        band->setColor(Bandfarben[k]);
        band->setBorderColor(Bandfarben[k].darker(130));
        band->setPen(Qt::NoPen);
        diagramm->addSeries(band);
        band->attachAxis(m_unten);
        band->attachAxis(m_links);
        band->setVisible(false);
        m_baender.append(band);
    }
    m_belastung = new QLineSeries(diagramm);
    m_belastung->setObjectName(u"Gesamtbelastung"_s);
    m_belastung->setName(u"Gesamtbelastung je Monat"_s);
    m_belastung->setPen(QPen(Belastungsfarbe, 2));
    diagramm->addSeries(m_belastung);
    m_belastung->attachAxis(m_unten);
    m_belastung->attachAxis(m_rechts);

    QLegend* legende = diagramm->legend();
    legende->setAlignment(Qt::AlignBottom);
    legende->setFont(font());
    legende->setLabelColor(Qt::black);

    // Above the plot area's background and its grid lines (Qt Charts draws
    // them at the depths 0 to 2), below the axes (3) and the burden's line (4).
    m_stapel = new Stapelflaeche(diagramm);
    m_stapel->setZValue(2.5);

    QChart* vorher = chart();
    setChart(diagramm);
    delete vorher;
    connect(diagramm, &QChart::plotAreaChanged, this, [this] {
        achsenSetzen();
        stapelSetzen();
    });
}

void Plandiagramm::zeigen(const Finanzierungsplan& plan, const Planergebnis& ergebnis)
{
    const Planreihen& reihen = ergebnis.Reihen;
    m_werte = GestapelteRestschulden(reihen);
    m_ersterMonat = reihen.ErsterMonat;
    m_monate = static_cast<int>(reihen.Gesamtbelastung.size());
    for (const std::vector<double>& band : m_werte)
        m_monate = std::max(m_monate, static_cast<int>(band.size()));
    m_hoechsteSchuld = 0.0;
    if (!m_werte.empty())
        for (const double wert : m_werte.back())
            m_hoechsteSchuld = std::max(m_hoechsteSchuld, wert);

    // The burden steps: each phase holds from its first month to the end of its last.
    m_stufen.clear();
    m_hoechsteBelastung = 0.0;
    for (const Planphase& phase : ergebnis.Phasen) {
        const double von = phase.Ab - m_ersterMonat;
        const double bis = phase.Bis - m_ersterMonat + 1;
        m_stufen.append(QPointF(von, phase.Gesamtbelastung));
        m_stufen.append(QPointF(bis, phase.Gesamtbelastung));
        m_hoechsteBelastung = std::max(m_hoechsteBelastung, phase.Gesamtbelastung);
    }
    if (m_belastung->points() != m_stufen)
        m_belastung->replace(m_stufen);
    if (m_belastung->isVisible() == m_stufen.isEmpty())
        m_belastung->setVisible(!m_stufen.isEmpty());

    QStringList namen;
    for (const Baustein& b : plan.Bausteine)
        namen.append(Text(b.Bezeichnung));
    for (qsizetype k = 0; k < m_baender.size(); ++k) {
        QAreaSeries* band = m_baender[k];
        const bool da = static_cast<size_t>(k) < m_werte.size();
        const QString name = k < namen.size() ? namen[k] : QString();
        if (band->name() != name)
            band->setName(name);
        if (band->isVisible() != da)
            band->setVisible(da);
    }
    m_veraltet = true;
    achsenSetzen();
    stapelSetzen();
}

QList<QPolygonF> Plandiagramm::flaechen() const
{
    return m_stapel->baender();
}

void Plandiagramm::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    achsenSetzen();
    stapelSetzen();
}

void Plandiagramm::stapelSetzen()
{
    m_stapel->flaecheSetzen(chart()->plotArea());
    const int punkte = std::max(2, static_cast<int>(chart()->plotArea().width()));
    if (!m_veraltet && punkte == m_punkteX)
        return;
    m_veraltet = false;
    m_punkteX = punkte;
    // One corner per pixel column at most: a band of a thousand months needs
    // no more corners than the plot area has columns.
    const std::vector<int> monate = Stuetzmonate(m_monate, punkte);
    QList<QPolygonF> baender;
    QList<QColor> farben;
    for (size_t k = 0; k < m_werte.size(); ++k) {
        const std::vector<double>& eigene = m_werte[k];
        const std::vector<double>* darunter = k > 0 ? &m_werte[k - 1] : nullptr;
        QPolygonF umriss;
        umriss.reserve(2 * static_cast<qsizetype>(monate.size()));
        for (const int i : monate) {
            const auto m = static_cast<size_t>(i);
            umriss.append(QPointF(i, m < eigene.size() ? eigene[m] : 0.0));
        }
        for (auto it = monate.rbegin(); it != monate.rend(); ++it) {
            const auto m = static_cast<size_t>(*it);
            umriss.append(QPointF(*it, darunter && m < darunter->size() ? (*darunter)[m] : 0.0));
        }
        baender.append(umriss);
        farben.append(Bandfarben[k % Bandfarben.size()]);
    }
    m_stapel->setzen(std::move(baender), std::move(farben), m_unten->min(), m_unten->max(), m_links->min(),
                     m_links->max());
}

void Plandiagramm::achsenSetzen()
{
    const QRectF flaeche = chart()->plotArea();
    const double hoehe = flaeche.height() > 0 ? flaeche.height() : height() - 80.0;
    const double breite = flaeche.width() > 0 ? flaeche.width() : width() - 160.0;
    const QFontMetricsF masse(m_links->labelsFont());
    // As many labels as the axis holds with room between them.
    const int jeHoehe = std::clamp(static_cast<int>(hoehe / (masse.height() + LabelRandY)) - 1, 1, 8);
    const int jeBreite =
        std::clamp(static_cast<int>(breite / (masse.horizontalAdvance(u"2030"_s) + LabelRandX)), 1, 40);

    // A category's end value lies above the axis's start: the start lies a
    // little below the first mark, which may stand at 0. Each axis is set
    // anew only when its marks or its range differ.
    const auto setzen = [](QCategoryAxis* achse, const QList<std::pair<QString, double>>& marken,
                           double anfang, double ende) {
        QStringList texte;
        for (const auto& marke : marken)
            texte.append(marke.first);
        if (achse->categoriesLabels() == texte && achse->min() == anfang && achse->max() == ende) {
            bool gleich = true;
            for (const auto& marke : marken)
                gleich = gleich && achse->endValue(marke.first) == marke.second;
            if (gleich)
                return;
        }
        Leeren(achse);
        achse->setStartValue(anfang);
        for (const auto& marke : marken)
            achse->append(marke.first, marke.second);
        achse->setRange(anfang, ende);
    };

    QList<std::pair<QString, double>> jahre;
    for (const int jahr : Jahresmarken(m_ersterMonat, m_ersterMonat + m_monate, jeBreite))
        jahre.append({QString::number(jahr), jahr * 12 - m_ersterMonat});
    setzen(m_unten, jahre, -UnterDemAnfang, std::max(1, m_monate));

    const auto wertachse = [&](QCategoryAxis* achse, double groesster) {
        const Achsenteilung t = AchseTeilen(groesster, jeHoehe);
        QList<std::pair<QString, double>> marken;
        for (int i = 0; i <= t.schritte; ++i)
            marken.append({Text(AchsenBetrag(i * t.stufe)), i * t.stufe});
        setzen(achse, marken, -UnterDemAnfang * t.stufe, t.oben);
    };
    wertachse(m_links, m_hoechsteSchuld);
    wertachse(m_rechts, m_hoechsteBelastung);
    // An empty plan shows an empty chart: no axis lines, ticks or marks.
    for (QCategoryAxis* a : {m_unten, m_links, m_rechts})
        if (a->isVisible() != (m_monate > 0))
            a->setVisible(m_monate > 0);
}
