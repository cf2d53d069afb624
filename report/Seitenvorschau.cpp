#include "report/Seitenvorschau.h"

#include "report/Bandbericht.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// The grey border around the page inside the scrolled area.
constexpr int Abstand = 10;

} // namespace

// The scrolled area: the page on a grey ground.
class Seitenflaeche final : public QWidget
{
public:
    explicit Seitenflaeche(const Seitenvorschau& vorschau) : m_vorschau(vorschau)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter maler(this);
        maler.fillRect(event->rect(), QColor(128, 128, 128));
        const auto& seiten = m_vorschau.seitenspeicher();
        if (!seiten || m_vorschau.seite() > seiten->anzahl())
            return;
        const QRect ort = m_vorschau.seitenRechteck();
        maler.fillRect(ort.translated(3, 3), QColor(64, 64, 64));
        m_maler.malen(maler, seiten->seite(m_vorschau.seite()), QRectF(ort));
    }

private:
    const Seitenvorschau& m_vorschau;
    Seitenmaler m_maler; // its fonts serve every repaint
};

Seitenvorschau::Seitenvorschau(QWidget* parent) : QScrollArea(parent)
{
    m_flaeche = new Seitenflaeche(*this);
    setWidget(m_flaeche);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    flaecheAnpassen();
}

Seitenvorschau::~Seitenvorschau() = default;

void Seitenvorschau::SeitenspeicherSetzen(std::shared_ptr<const Seitenspeicher> seiten)
{
    disconnect(m_verbindung);
    m_seiten = std::move(seiten);
    m_seite = 1;
    if (m_seiten)
        m_verbindung =
            connect(m_seiten.get(), &Seitenspeicher::seiteFertig, this, &Seitenvorschau::seiteVerfuegbar);
    m_flaeche->update();
}

int Seitenvorschau::seitenzahl() const
{
    return m_seiten ? m_seiten->anzahl() : 0;
}

void Seitenvorschau::zeigeSeite(int n)
{
    if (n < 1 || n > seitenzahl())
        return;
    m_seite = n;
    m_flaeche->update();
}

void Seitenvorschau::setZoom(int prozent)
{
    if (prozent < 2 || prozent > 2000)
        return;
    m_zoom = prozent;
    flaecheAnpassen();
}

void Seitenvorschau::zoomAufBreite()
{
    // Halves to the even number.
    const double prozent = std::nearbyint(double(width()) / seitengroesseBei100().width() * 90.0);
    setZoom(static_cast<int>(prozent));
}

QSize Seitenvorschau::seitengroesseBei100() const
{
    const double breite = PapierBreite / 25.4 * logicalDpiX();
    const double hoehe = PapierHoehe / 25.4 * logicalDpiY();
    return {static_cast<int>(std::lround(breite)), static_cast<int>(std::lround(hoehe))};
}

QRect Seitenvorschau::seitenRechteck() const
{
    const QSize s = seitengroesseBei100();
    const int breite = static_cast<int>(std::lround(s.width() * m_zoom / 100.0));
    const int hoehe = static_cast<int>(std::lround(s.height() * m_zoom / 100.0));
    return {Abstand, Abstand, breite, hoehe};
}

void Seitenvorschau::flaecheAnpassen()
{
    const QRect ort = seitenRechteck();
    m_flaeche->resize(ort.width() + 2 * Abstand, ort.height() + 2 * Abstand);
    m_flaeche->update();
}
