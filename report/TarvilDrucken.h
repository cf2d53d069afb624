// The schedule report: the bands of the landscape A4 report of the whole
// schedule, filled from the global calculation record `Berechnung`.
//
// BerichtErstellen fills the title block and starts a run of the report
// component QuickReport1; the run raises QuickReport1Preview, which hands
// its page store to the preview window and shows it, then pulls the rows
// 0..LetzterMonat one by one through QuickReport1NeedData. The report only
// reads `Berechnung`.
#pragma once

#include "engine/Ausblick.h"
#include "report/Bandbericht.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class TVorSchauForm;

// The report form: never shown, it only carries the report and its bands.
class TDF final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDF)

public:
    explicit TDF(QObject* parent = nullptr);
    ~TDF() override;

    // The preview window the report shows its pages in.
    void setVorschau(TVorSchauForm* vorschau) { m_vorschau = vorschau; }

    // Fills the title block and the closing outlook from Berechnung (the
    // outlook with the follow-up inputs given, both empty by default) and
    // builds the report for the preview.
    void BerichtErstellen(const Anschlussvorgaben& anschluss = {});

    // The need-data event: fills the detail band from row Zeile.
    void QuickReport1NeedData(bool& MoreData);
    // The preview event: the run's pages go to the preview window.
    void QuickReport1Preview(const std::shared_ptr<Seitenspeicher>& seiten);

    // The pages of the last run (empty before the first).
    std::shared_ptr<const Seitenspeicher> Seiten() const { return m_seiten; }

    // The element of that name in any of the bands; it must exist.
    Berichtselement& element(const QString& name);

    // The bands, top to bottom as they appear on a page (the closing band
    // on the last page only).
    Berichtsband QRBand4;        // page header
    Berichtsband QRBand1;        // title, page 1 only
    Berichtsband QRBand3;        // column header
    Berichtsband QRBand2;        // detail, one per month row
    Berichtsband QRBand5;        // page footer
    Berichtsband QRBandAusblick; // closing band after the last row, above the footer

    Bandbericht QuickReport1;

    // The month row the next need-data event feeds.
    uint8_t Zeile = 0;

private:
    TVorSchauForm* m_vorschau = nullptr;
    Ausblicktexte m_ausblick; // the closing band's texts of the last run
    std::shared_ptr<Seitenspeicher> m_seiten;
};
