#include "ui/Saldodiagramm.h"

#include "engine/moduletx.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor Flaechenfarbe(0, 128, 64);
const QColor Rueckwand(255, 255, 128);

// Qt Charts gives each entry of a category axis (its start value and the
// end value of each category) an equal share of the axis height, and
// shortens a label to "..." whose text, with this much space above and
// below it, is higher than that share.
constexpr double RandJeBeschriftung = 4.0;
// The margin of the text documents Qt Charts draws its labels in.
constexpr double TextRand = 0.5;

// How many pixels below its lowest mark the left axis begins: Qt Charts
// leaves out a label that stands right on the lower edge.
constexpr double UnterDerUntergrenze = 3.0;

// The smallest step of 1, 2 or 5 times a power of ten that divides the
// span into at most `hoechstens` steps; whole marks only.
double Beschriftungsstufe(double spanne, int hoechstens)
{
    const double roh = spanne / hoechstens;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    const double faktor = roh / zehner;
    const double stufe = (faktor <= 1.0 ? 1.0 : faktor <= 2.0 ? 2.0 : faktor <= 5.0 ? 5.0 : 10.0) * zehner;
    return std::max(stufe, 1.0);
}

// The height of one label's share of the axis that shows it in full: the
// text as Qt Charts lays it out, its space above and below, and a pixel for
// the rounding of the plot area.
double HoeheJeBeschriftung(const QFont& schrift)
{
    QGraphicsTextItem probe;
    probe.document()->setDocumentMargin(TextRand);
    probe.setFont(schrift);
    probe.setHtml(AchsenBeschriftung(1234567890.0));
    return probe.boundingRect().height() + 2.0 * RandJeBeschriftung + 1.0;
}

} // namespace

// The filled stairs in the chart's plot area: each month a column from the
// zero line to its value, as wide as one step of the bottom axis. It lies
// above the plot area's background and below the axes.
class Treppenflaeche : public QGraphicsItem
{
public:
    explicit Treppenflaeche(QGraphicsItem* eltern) : QGraphicsItem(eltern) {}

    QRectF boundingRect() const override { return m_flaeche; }

    void paint(QPainter* maler, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const double breite = m_rechts > 0.0 ? m_flaeche.width() / m_rechts : 0.0;
        const double spanne = m_oben - m_unten;
        if (breite <= 0.0 || !(spanne > 0.0))
            return;
        const auto hoehe = [&](double wert) {
            const double y = m_flaeche.bottom() - (wert - m_unten) * m_flaeche.height() / spanne;
            return std::clamp(y, m_flaeche.top(), m_flaeche.bottom());
        };
        // One polygon along the stairs and back on the zero line: filled
        // scan line by scan line, where a rectangle per month would be
        // filled row by row.
        const double null = hoehe(0.0);
        QPolygonF umriss;
        umriss.reserve(2 * m_werte.size() + 2);
        umriss.append(QPointF(m_flaeche.left(), null));
        for (qsizetype i = 0; i < m_werte.size(); ++i) {
            const double y = hoehe(m_werte[i]);
            umriss.append(QPointF(m_flaeche.left() + static_cast<double>(i) * breite, y));
            umriss.append(QPointF(m_flaeche.left() + static_cast<double>(i + 1) * breite, y));
        }
        umriss.append(QPointF(m_flaeche.left() + static_cast<double>(m_werte.size()) * breite, null));
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing, false);
        maler->setPen(Qt::NoPen);
        maler->setBrush(Flaechenfarbe);
        maler->drawPolygon(umriss);
        maler->restore();
    }

    // The plot area in the chart's coordinates.
    void flaecheSetzen(const QRectF& flaeche)
    {
        if (flaeche == m_flaeche)
            return;
        prepareGeometryChange();
        m_flaeche = flaeche;
    }

    // The values, the bottom axis running 0..rechts, the left one unten..oben.
    void setzen(const QList<double>& werte, double rechts, double unten, double oben)
    {
        m_werte = werte;
        m_rechts = rechts;
        m_unten = unten;
        m_oben = oben;
        update();
    }

private:
    QRectF m_flaeche;
    QList<double> m_werte;
    double m_rechts = 1.0;
    double m_unten = 0.0;
    double m_oben = 1.0;
};

QString AchsenBeschriftung(double wert)
{
    // The number format with its two decimals, which are 0 for a whole
    // value; "#,##0" shows none.
    std::string text = FormatZahl(std::nearbyint(wert));
    if (text.size() > 3 && text.compare(text.size() - 3, 3, ",00") == 0)
        text.resize(text.size() - 3);
    return QString::fromUtf8(text) + u" DM"_s;
}

Saldodiagramm::Saldodiagramm(QWidget* parent) : QChartView(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // The bevel and the chart cover the whole widget: a repaint of the
    // chart needs nothing of the tab page behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setRenderHint(QPainter::Antialiasing, false);
    // A refill changes the area, often the axis labels too: one rectangle
    // around all changed items is repainted, not each of them on its own.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    // The chart itself is made when it first shows or is first asked for:
    // it stands on a tab that is not shown at start.
}

void Saldodiagramm::bauen()
{
    if (m_flaeche)
        return;
    auto* diagramm = new QChart();
    diagramm->setTheme(QChart::ChartThemeLight);
    diagramm->setAnimationOptions(QChart::NoAnimation);
    diagramm->setDropShadowEnabled(false);
    diagramm->setBackgroundRoundness(0);
    diagramm->setBackgroundBrush(palette().color(QPalette::Button));
    diagramm->setBackgroundPen(Qt::NoPen);
    diagramm->setPlotAreaBackgroundBrush(Rueckwand);
    diagramm->setPlotAreaBackgroundPen(Qt::NoPen);
    diagramm->setPlotAreaBackgroundVisible(true);
    diagramm->layout()->setContentsMargins(0, 0, 0, 0);
    diagramm->setMargins(QMargins(4, 6, 10, 2));

    // The series stands in the legend and holds the axes; its stairs are
    // the item below.
    m_flaeche = new QAreaSeries(new QLineSeries(diagramm));
    m_flaeche->setObjectName(u"Series1"_s);
    m_flaeche->setName(u"Darlehensrestbetrag"_s);
    m_flaeche->setColor(Flaechenfarbe);
    m_flaeche->setBorderColor(Flaechenfarbe);
    m_flaeche->setPen(Qt::NoPen);
    m_flaeche->setPointsVisible(false);
    m_flaeche->setPointLabelsVisible(false);
    diagramm->addSeries(m_flaeche);

    m_achseX = new QValueAxis(diagramm);
    m_achseX->setRange(0.0, 1.0);
    m_achseX->setVisible(false);
    diagramm->addAxis(m_achseX, Qt::AlignBottom);
    m_flaeche->attachAxis(m_achseX);

    m_achseY = new QCategoryAxis(diagramm);
    m_achseY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_achseY->setGridLineVisible(false);
    m_achseY->setMinorGridLineVisible(false);
    m_achseY->setShadesVisible(false);
    m_achseY->setLinePen(QPen(Qt::black, 1));
    m_achseY->setLabelsColor(Qt::black);
    m_achseY->setLabelsFont(font());
    m_hoeheJeBeschriftung = HoeheJeBeschriftung(m_achseY->labelsFont());
    diagramm->addAxis(m_achseY, Qt::AlignLeft);
    m_flaeche->attachAxis(m_achseY);

    QLegend* legende = diagramm->legend();
    legende->setAlignment(Qt::AlignBottom);
    legende->setFont(font());
    legende->setLabelColor(Qt::black);
    legende->setVisible(true);

    // No title: Qt Charts keeps an empty title item all the same and lays
    // it out anew, a text document, whenever the axis labels change.
    // Hidden, the layout leaves it out.
    for (QGraphicsItem* teil : diagramm->childItems())
        if (teil->type() == QGraphicsTextItem::Type)
            teil->setVisible(false);

    // Added after the plot area's background, at its depth: drawn above it
    // and below the axes.
    m_stufen = new Treppenflaeche(diagramm);
    m_stufen->setZValue(0.0);

    // The view made a default chart of its own; setChart releases it
    // without deleting it.
    QChart* vorher = chart();
    setChart(diagramm);
    delete vorher;
    achseSetzen(achseBerechnen());
    // A higher or lower chart (the splitter above it) takes more or fewer labels.
    connect(diagramm, &QChart::plotAreaChanged, this, &Saldodiagramm::hoeheGeaendert);
    connect(m_achseY, &QValueAxis::rangeChanged, this, [this] { m_yGewechselt = true; });
}

QAreaSeries* Saldodiagramm::serie() const
{
    nachziehen();
    return m_flaeche;
}

QCategoryAxis* Saldodiagramm::achseLinks() const
{
    nachziehen();
    return m_achseY;
}

QValueAxis* Saldodiagramm::achseUnten() const
{
    nachziehen();
    return m_achseX;
}

void Saldodiagramm::leeren()
{
    m_punkte.clear();
}

void Saldodiagramm::anhaengen(double wert)
{
    m_punkte.append(wert);
}

void Saldodiagramm::zeichnen()
{
    // Stairs: each value holds from its own x up to the next one's, where
    // it steps to the next value. The last value holds for one step as
    // well, so that a loan paid off shows its drop to 0.
    m_kleinster = 0.0;
    m_groesster = 0.0;
    for (const double wert : std::as_const(m_punkte)) {
        m_kleinster = std::min(m_kleinster, wert);
        m_groesster = std::max(m_groesster, wert);
    }
    // Off the screen (the other tab, or the window hidden) the stairs and
    // the axes wait: each change of an axis lays out the chart anew.
    m_veraltet = true;
    if (isVisible())
        uebertragen();
}

void Saldodiagramm::showEvent(QShowEvent* event)
{
    bauen();
    if (m_veraltet)
        uebertragen();
    QChartView::showEvent(event);
}

void Saldodiagramm::nachziehen() const
{
    // What the stairs and the axes show is part of the chart's state for
    // whoever asks; they are made and brought up to date on demand.
    auto* diagramm = const_cast<Saldodiagramm*>(this);
    diagramm->bauen();
    if (m_veraltet)
        diagramm->uebertragen();
}

void Saldodiagramm::uebertragen()
{
    bauen();
    m_veraltet = false;
    m_achseX->setRange(0.0, std::max(1.0, static_cast<double>(m_punkte.size())));
    achseSetzen(achseBerechnen());
    stufenSetzen();
    // The scene gathers the changed items and marks their places on the
    // view in a later pass of the event loop; done now, the view is painted
    // together with the rest of the window after the calculation.
    QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
}

void Saldodiagramm::stufenSetzen()
{
    m_stufen->flaecheSetzen(chart()->plotArea());
    m_stufen->setzen(m_punkte, m_achseX->max(), m_achseY->min(), m_achseY->max());
}

void Saldodiagramm::hoeheGeaendert()
{
    achseSetzen(achseBerechnen());
    stufenSetzen();
    // The lowest height is measured once the layout has settled: while the
    // view resizes the chart, its plot area may still be the one of the
    // size before.
    if (!m_mindesthoeheGeplant) {
        m_mindesthoeheGeplant = true;
        QTimer::singleShot(0, this, &Saldodiagramm::mindesthoeheSetzen);
    }
}

void Saldodiagramm::mindesthoeheSetzen()
{
    // The lowest chart whose plot area holds the two ends of the axis in
    // full (three shares: the axis's start value and two labels), so that
    // the splitter above it stops there. What the chart takes besides the
    // plot area (the legend, the margins, the frame) is known once it is
    // laid out.
    m_mindesthoeheGeplant = false;
    const QChart* diagramm = chart();
    const QRectF flaeche = diagramm->plotArea();
    // A layout of the chart's present size ends with the legend on its
    // lower margin; Qt Charts may keep the layout of the size before.
    const double legendeUnten = diagramm->legend()->geometry().bottom() + diagramm->margins().bottom();
    if (flaeche.height() <= 0.0 || std::abs(legendeUnten - diagramm->size().height()) > 1.5)
        return;
    const double ausserhalb = height() - flaeche.height();
    const auto tiefste = static_cast<int>(std::ceil(ausserhalb + 3.0 * m_hoeheJeBeschriftung));
    if (tiefste > minimumHeight())
        setMinimumHeight(tiefste);
}

Saldodiagramm::Achse Saldodiagramm::achseBerechnen() const
{
    // As many labels as the plot area's height holds in full, at most
    // eight steps: n steps give n + 1 labels and, with the axis's start
    // value, n + 2 entries of the axis.
    double hoehe = chart()->plotArea().height();
    if (hoehe <= 0.0)
        hoehe = height() - 50.0;
    const int hoechstens = std::clamp(static_cast<int>(hoehe / m_hoeheJeBeschriftung) - 2, 1, 8);

    Achse achse;
    achse.stufe = Beschriftungsstufe(std::max(m_groesster - m_kleinster, 1.0), hoechstens);
    achse.unten = std::floor(m_kleinster / achse.stufe) * achse.stufe;
    achse.oben = std::ceil(m_groesster / achse.stufe) * achse.stufe;
    if (achse.oben <= achse.unten)
        achse.oben = achse.unten + achse.stufe;
    // The axis begins a few pixels below its lowest mark, so that the label
    // of that mark ("0 DM") is shown.
    achse.anfang = achse.unten - UnterDerUntergrenze * (achse.oben - achse.unten) /
                                     std::max(hoehe - UnterDerUntergrenze, 1.0);
    return achse;
}

void Saldodiagramm::achseSetzen(const Achse& achse)
{
    if (achse.anfang == m_achseAnfang && achse.oben == m_achseOben && achse.stufe == m_achseStufe)
        return;
    m_achseAnfang = achse.anfang;
    m_achseOben = achse.oben;
    m_achseStufe = achse.stufe;

    // A category axis labels the end value of each category; the labels
    // are appended in rising order. Labels that stay keep their items: only
    // those that go are removed and only the new ones above them appended.
    const auto schritte = static_cast<int>(std::llround((achse.oben - achse.unten) / achse.stufe));
    QStringList neu;
    neu.reserve(schritte + 1);
    for (int i = 0; i <= schritte; ++i)
        neu.append(AchsenBeschriftung(achse.unten + i * achse.stufe));
    // When the range changes too, the axis lays out its labels anew with
    // the range; the label changes need not ask the whole chart for a
    // layout of its own beforehand, so they go in unannounced.
    const bool bereichNeu = achse.anfang != m_achseY->min() || achse.oben != m_achseY->max();
    {
        const QSignalBlocker still(bereichNeu ? m_achseY : nullptr);
        QStringList alt = m_achseY->categoriesLabels();
        for (const QString& text : std::as_const(alt))
            if (!neu.contains(text))
                m_achseY->remove(text);
        alt = m_achseY->categoriesLabels();
        // What stays must be the start of the new labels; otherwise all go.
        if (alt != neu.mid(0, alt.size())) {
            for (const QString& text : std::as_const(alt))
                m_achseY->remove(text);
            alt.clear();
        }
        m_achseY->setStartValue(achse.anfang);
        for (qsizetype i = alt.size(); i < neu.size(); ++i)
            m_achseY->append(neu[i], achse.unten + static_cast<double>(i) * achse.stufe);
    }
    m_yGewechselt = false;
    m_achseY->setRange(achse.anfang, achse.oben);
    // A range the axis took as unchanged (equal but for the last digits)
    // lays out nothing: then the label changes are announced after all.
    if (bereichNeu && !m_yGewechselt)
        m_achseY->setStartValue(achse.anfang);
}
