// The balance chart of the tab "Darlehensverlauf": one filled area series
// "Darlehensrestbetrag" drawn as stairs, one step per month of the
// schedule, with a left axis labelled in whole Deutsche Mark ("100.000 DM").
//
// Qt Charts gives the axis, the legend and the layout. The stairs are an
// item of their own in the chart's plot area: an area series of 360 corners
// is stroked and its outline intersected on every refill, which made the
// chart the slowest part of a calculation. The series stays, without
// points, for the legend and as the one the axes belong to.
#pragma once

#include <QList>
#include <QtCharts/QChartView>

class QAreaSeries;
class QCategoryAxis;
class QValueAxis;
class Treppenflaeche;

class Saldodiagramm : public QChartView
{
    Q_OBJECT

public:
    explicit Saldodiagramm(QWidget* parent = nullptr);

    // Filling the chart: remove all values, append one value per month
    // (its x is its place in the list), then draw. While the chart is
    // not on the screen, drawing only notes the values; the stairs and the
    // axes take them when it shows, or when one of them is asked for.
    void leeren();
    void anhaengen(double wert);
    void zeichnen();

    // The values drawn, one per month, in order.
    const QList<double>& punkte() const { return m_punkte; }

    QAreaSeries* serie() const;
    QCategoryAxis* achseLinks() const;
    QValueAxis* achseUnten() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Makes the chart, its series, its stairs and its axes (once).
    void bauen();
    // Brings the stairs and the axes up to the noted values.
    void nachziehen() const;
    void uebertragen();
    // Hands the values, the axis ranges and the plot area to the stairs.
    void stufenSetzen();

    // The left axis: its range, its lowest and highest mark and the step
    // between marks.
    struct Achse
    {
        double anfang = 0.0;
        double unten = 0.0;
        double oben = 0.0;
        double stufe = 1.0;
    };
    Achse achseBerechnen() const;
    void achseSetzen(const Achse& achse);
    void hoeheGeaendert();
    void mindesthoeheSetzen();

    QList<double> m_punkte;
    QAreaSeries* m_flaeche = nullptr;
    Treppenflaeche* m_stufen = nullptr;
    QCategoryAxis* m_achseY = nullptr;
    QValueAxis* m_achseX = nullptr;
    // The axis height one label needs to be drawn in full.
    double m_hoeheJeBeschriftung = 24.0;
    // The smallest and largest value plotted, 0 included.
    double m_kleinster = 0.0;
    double m_groesster = 0.0;
    // The axis range and label step of the labels now on the axis.
    double m_achseAnfang = 0.0;
    double m_achseOben = -1.0;
    double m_achseStufe = 0.0;
    // The noted values are not yet in the stairs and the axes.
    bool m_veraltet = false;
    // The lowest height is to be measured after the present layout.
    bool m_mindesthoeheGeplant = false;
    // The left axis took a new range in the last achseSetzen.
    bool m_yGewechselt = false;
};

// A whole amount in the axis format "#,##0 DM": 100000 gives "100.000 DM".
QString AchsenBeschriftung(double wert);
