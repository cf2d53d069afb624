// The preview control: one page of a report run at a zoom in percent, in a
// scroll area whose bars follow the thumb while it is dragged.
#pragma once

#include <QScrollArea>

#include <memory>

class Seitenspeicher;

class Seitenvorschau final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Seitenvorschau)

public:
    explicit Seitenvorschau(QWidget* parent = nullptr);
    ~Seitenvorschau() override;

    // Takes the pages of a run, those built so far and those to come, and
    // shows its page 1.
    void SeitenspeicherSetzen(std::shared_ptr<const Seitenspeicher> seiten);
    const std::shared_ptr<const Seitenspeicher>& seitenspeicher() const { return m_seiten; }

    // The number of pages built so far.
    int seitenzahl() const;
    // The page shown, counted from 1.
    int seite() const { return m_seite; }
    // Shows page n; a number outside 1..seitenzahl() is ignored.
    void zeigeSeite(int n);

    int zoom() const { return m_zoom; }
    // The zoom in percent; values outside 2..2000 are ignored.
    void setZoom(int prozent);
    // Zoom so that the page fills 90 % of the control's width.
    void zoomAufBreite();

    // The page's size in pixels at 100 %: its size in millimetres at the
    // screen's resolution.
    QSize seitengroesseBei100() const;
    // Where the page lies in the scrolled area at the current zoom.
    QRect seitenRechteck() const;

signals:
    // A run has finished its page `nummer`.
    void seiteVerfuegbar(int nummer);

private:
    void flaecheAnpassen();

    class Seitenflaeche* m_flaeche = nullptr;
    std::shared_ptr<const Seitenspeicher> m_seiten;
    QMetaObject::Connection m_verbindung;
    int m_seite = 1;
    int m_zoom = 100;
};
