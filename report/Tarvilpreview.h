// The print preview window: one page of the last report run, turned with
// the page bar, zoomed with the zoom bar, printed with "Drucken". Modeless;
// shown maximised by the report's preview event. Closing hides it; it keeps
// the pages and the zoom until the next run replaces them. Its controls and
// their places are in Tarvilpreview.ui.
#pragma once

#include "engine/Tilgungsplantext.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QPrinter;
class QWheelEvent;
class Seitenspeicher;

namespace Ui {
class TVorSchauForm;
}

// What Ctrl+C in the preview puts on the clipboard for a report other
// than the schedule: the caption of the context menu's entry, the plain
// text and the HTML table, and the document's name for the printer.
struct Seitenkopie
{
    QString beschriftung; // "Finanzierungsplan &kopieren"
    QString text;
    QString html;
    QString dokumentname; // "Finanzierungsplan"
};

class TVorSchauForm final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TVorSchauForm)

public:
    explicit TVorSchauForm(QWidget* parent = nullptr);
    ~TVorSchauForm() override;

    // Takes the pages of a report run, those built so far and those to come,
    // with the texts of its closing band (for the schedule it copies), turns
    // the page bar back to page 1 and shows the window.
    void SeitenZeigen(std::shared_ptr<const Seitenspeicher> seiten, const Ausblicktexte& ausblick = {});
    // The same for the pages of another report, whose figures Ctrl+C copies.
    void BerichtsseitenZeigen(std::shared_ptr<const Seitenspeicher> seiten, Seitenkopie kopie);

    // Shows the window maximised and in front, without making it modal.
    void Zeigen();

    // Puts the schedule of the run shown (or the figures of another report
    // shown, as its Seitenkopie gives them) on the clipboard, as plain text with
    // tabs and as an HTML table.
    void TilgungsplanKopieren();

    // Prints the pages shown on the printer with its page range and copies.
    bool Drucken(QPrinter& drucker);

    // Handlers
    void SeiteChange();
    void zoomChange();
    void QRPreview1PageAvailable(int seite);
    void BitBtn1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The page bar and the zoom bar moved by the keys and the wheel, as a
    // click on their arrows or their groove would move them.
    void blaettern(int action);
    void zoomen(int action);
    // Whole notches of the wheel turned so far, down counted negative; the
    // rest of a partial turn stays for the next event.
    int raststufen(const QWheelEvent& rad);
    // The controls whose wheel events the window handles.
    QList<QObject*> radziele() const;

    std::unique_ptr<Ui::TVorSchauForm> m_ui;
    int m_radRest = 0;
    // The schedule's rows of the run shown, taken when its pages came.
    std::vector<Tilgungsplanzeile> m_tilgungsplan;
    // The clipboard forms of another report's pages; empty for the schedule.
    Seitenkopie m_kopie;
    QAction* m_kopieren = nullptr; // "Tilgungsplan kopieren", Ctrl+C
};
