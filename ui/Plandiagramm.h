// The chart of the window "Finanzierungsplan": each part's balance over the
// whole duration as a band stacked on the bands of the parts before it
// (left axis), and the Gesamtbelastung je Monat as a step line (right
// axis); the bottom axis marks the years. Each axis shows as many labels
// as its length holds in full, so that they stay readable at every size of
// the window. The figures come from the engine (engine/Planbild.h); the
// chart only places them.
#pragma once

#include <QList>
#include <QPolygonF>
#include <QStringList>
#include <QtCharts/QChartView>

#include <vector>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
struct Finanzierungsplan;
struct Planergebnis;

class Plandiagramm final : public QChartView
{
    Q_OBJECT

public:
    explicit Plandiagramm(QWidget* parent = nullptr);

    // Shows the plan's series; an empty plan leaves the chart empty.
    void zeigen(const Finanzierungsplan& plan, const Planergebnis& ergebnis);

    // What is drawn, for whoever reads the chart: the bands' series stand
    // in the legend (their areas are drawn by an item of their own, whose
    // polygons are `flaechen`, in the axes' values).
    QList<QAreaSeries*> baender() const { return m_baender; }
    QList<QPolygonF> flaechen() const;
    QLineSeries* belastung() const { return m_belastung; }
    QCategoryAxis* achseLinks() const { return m_links; }
    QCategoryAxis* achseRechts() const { return m_rechts; }
    QCategoryAxis* achseUnten() const { return m_unten; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void bauen();
    void stapelSetzen();
    void achsenSetzen();

    QList<QAreaSeries*> m_baender;
    QLineSeries* m_belastung = nullptr;
    QCategoryAxis* m_links = nullptr;
    QCategoryAxis* m_rechts = nullptr;
    QCategoryAxis* m_unten = nullptr;

    // The figures shown: the upper edge of each band per month, the burden
    // steps as (month, value) corners, the month span.
    std::vector<std::vector<double>> m_werte;
    QList<QPointF> m_stufen;
    class Stapelflaeche* m_stapel = nullptr;
    bool m_veraltet = false; // the bands are not yet in the item
    int m_ersterMonat = 0;
    int m_monate = 0;
    double m_hoechsteSchuld = 0.0;
    double m_hoechsteBelastung = 0.0;
    // The corners per band the item was last given for the plot area.
    int m_punkteX = -1;
};
