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
#include <QPen>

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
        band->setPen(QPen(Bandfarben[k].darker(130), 1));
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

    QChart* vorher = chart();
    setChart(diagramm);
    delete vorher;
    connect(diagramm, &QChart::plotAreaChanged, this, [this] { achsenSetzen(); });
}

void Plandiagramm::zeigen(const Finanzierungsplan& plan, const Planergebnis& ergebnis)
{
    const Planreihen& reihen = ergebnis.Reihen;
    m_stapel = GestapelteRestschulden(reihen);
    m_ersterMonat = reihen.ErsterMonat;
    m_monate = static_cast<int>(reihen.Gesamtbelastung.size());
    for (const std::vector<double>& band : m_stapel)
        m_monate = std::max(m_monate, static_cast<int>(band.size()));
    m_hoechsteSchuld = 0.0;
    if (!m_stapel.empty())
        for (const double wert : m_stapel.back())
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
    m_belastung->replace(m_stufen);
    m_belastung->setVisible(!m_stufen.isEmpty());

    m_namen.clear();
    for (const Baustein& b : plan.Bausteine)
        m_namen.append(Text(b.Bezeichnung));
    m_punkteX = -1;
    m_beschriftungenX = -1;
    m_beschriftungenY = -1;
    achsenSetzen();
}

void Plandiagramm::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    achsenSetzen();
}

void Plandiagramm::baenderSetzen()
{
    // One corner per drawn month and pixel at most: a band of a thousand
    // months needs no more corners than the plot area has columns.
    const std::vector<int> monate = Stuetzmonate(m_monate, std::max(m_punkteX, 2));
    for (qsizetype k = 0; k < m_baender.size(); ++k) {
        QAreaSeries* band = m_baender[k];
        const auto teil = static_cast<size_t>(k);
        if (teil >= m_stapel.size()) {
            band->upperSeries()->clear();
            band->lowerSeries()->clear();
            band->setVisible(false);
            continue;
        }
        QList<QPointF> oben;
        QList<QPointF> unten;
        oben.reserve(static_cast<qsizetype>(monate.size()));
        unten.reserve(static_cast<qsizetype>(monate.size()));
        const std::vector<double>& eigene = m_stapel[teil];
        const std::vector<double>* darunter = teil > 0 ? &m_stapel[teil - 1] : nullptr;
        for (const int i : monate) {
            const auto m = static_cast<size_t>(i);
            const double o = m < eigene.size() ? eigene[m] : 0.0;
            const double u = darunter && m < darunter->size() ? (*darunter)[m] : 0.0;
            oben.append(QPointF(i, o));
            unten.append(QPointF(i, u));
        }
        band->upperSeries()->replace(oben);
        band->lowerSeries()->replace(unten);
        band->setName(k < m_namen.size() ? m_namen[k] : QString());
        band->setVisible(true);
    }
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
    const int punkte = std::max(2, static_cast<int>(breite));
    if (jeHoehe == m_beschriftungenY && jeBreite == m_beschriftungenX && punkte == m_punkteX)
        return;
    const bool neuePunkte = punkte != m_punkteX;
    m_beschriftungenY = jeHoehe;
    m_beschriftungenX = jeBreite;
    m_punkteX = punkte;
    if (neuePunkte)
        baenderSetzen();

    const double rechtsBis = std::max(1, m_monate);
    // A category's end value lies above the axis's start: the start lies a
    // little below the first mark, which may stand at 0.
    Leeren(m_unten);
    m_unten->setStartValue(-UnterDemAnfang);
    for (const int jahr : Jahresmarken(m_ersterMonat, m_ersterMonat + m_monate, jeBreite))
        m_unten->append(QString::number(jahr), jahr * 12 - m_ersterMonat);
    m_unten->setRange(-UnterDemAnfang, rechtsBis);

    const auto wertachse = [jeHoehe](QCategoryAxis* achse, double groesster) {
        const Achsenteilung t = AchseTeilen(groesster, jeHoehe);
        const double anfang = -UnterDemAnfang * t.stufe;
        Leeren(achse);
        achse->setStartValue(anfang);
        for (int i = 0; i <= t.schritte; ++i)
            achse->append(Text(AchsenBetrag(i * t.stufe)), i * t.stufe);
        achse->setRange(anfang, t.oben);
    };
    wertachse(m_links, m_hoechsteSchuld);
    wertachse(m_rechts, m_hoechsteBelastung);
    // An empty plan shows an empty chart, without marks.
    for (QCategoryAxis* a : {m_unten, m_links, m_rechts})
        a->setLabelsVisible(m_monate > 0);
}
