// The balance chart of the tab "Darlehensverlauf": one filled area series
// "Darlehensrestbetrag" drawn as stairs, one point per month of the
// schedule, with a left axis labelled in whole Deutsche Mark ("100.000 DM").
#pragma once

#include <QList>
#include <QtCharts/QChartView>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
class QValueAxis;

class Saldodiagramm : public QChartView
{
    Q_OBJECT

public:
    explicit Saldodiagramm(QWidget* parent = nullptr);

    // Filling the series: remove all points, append one value per month
    // (its x is its place in the series), then draw.
    void leeren();
    void anhaengen(double wert);
    void zeichnen();

    // The values of the series' points, one per month, in order.
    const QList<double>& punkte() const { return m_punkte; }

    QAreaSeries* serie() const { return m_flaeche; }
    // The line of the stairs: two corners per step.
    QLineSeries* treppe() const { return m_treppe; }
    QCategoryAxis* achseLinks() const { return m_achseY; }
    QValueAxis* achseUnten() const { return m_achseX; }

private:
    void achseAnpassen();

    QList<double> m_punkte;
    QList<QPointF> m_ecken;
    QLineSeries* m_treppe = nullptr;
    QAreaSeries* m_flaeche = nullptr;
    QCategoryAxis* m_achseY = nullptr;
    QValueAxis* m_achseX = nullptr;
    // The smallest and largest value plotted, 0 included.
    double m_kleinster = 0.0;
    double m_groesster = 0.0;
    // The axis range and label step of the labels now on the axis.
    double m_achseAnfang = 0.0;
    double m_achseOben = -1.0;
    double m_achseStufe = 0.0;
};

// A whole amount in the axis format "#,##0 DM": 100000 gives "100.000 DM".
QString AchsenBeschriftung(double wert);
