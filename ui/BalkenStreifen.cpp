#include "ui/BalkenStreifen.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

BalkenStreifen::BalkenStreifen(QWidget* parent) : QWidget(parent)
{
    // The image covers the whole widget: nothing underneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

namespace {

// The device pixel where widget pixel p begins.
int Geraetepixel(int p, qreal verhaeltnis)
{
    return static_cast<int>(std::lround(p * verhaeltnis));
}

} // namespace

QImage BalkenStreifen::neuesBild() const
{
    const qreal verhaeltnis = devicePixelRatioF();
    QImage bild(Geraetepixel(width(), verhaeltnis), Geraetepixel(height(), verhaeltnis),
                QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    return bild;
}

void BalkenStreifen::fuellen(const QColor& farbe)
{
    // A widget that has not been shown yet has had no resize event, and one
    // moved to another screen may have another pixel ratio: the image takes
    // the widget's size and ratio here at the latest.
    if (m_bild.deviceIndependentSize() != QSizeF(size()) || m_bild.devicePixelRatio() != devicePixelRatioF())
        m_bild = neuesBild();
    m_bild.fill(farbe);
    update();
}

void BalkenStreifen::rechteck(const TRect& r, const QColor& farbe)
{
    const int links = std::max(r.Left, 0);
    const int oben = std::max(r.Top, 0);
    const int rechts = std::min(r.Right, width());
    const int unten = std::min(r.Bottom, height());
    if (links >= rechts || oben >= unten)
        return;
    // Plain stores, no painter: the pixels are exactly the colour given.
    const qreal v = m_bild.devicePixelRatio();
    const int gLinks = Geraetepixel(links, v);
    const int gRechts = std::min(Geraetepixel(rechts, v), m_bild.width());
    const int gUnten = std::min(Geraetepixel(unten, v), m_bild.height());
    const QRgb wert = farbe.rgb();
    for (int y = Geraetepixel(oben, v); y < gUnten; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(m_bild.scanLine(y));
        std::fill(zeile + gLinks, zeile + gRechts, wert);
    }
    update(QRect(links, oben, rechts - links, unten - oben));
}

QRgb BalkenStreifen::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return 0;
    // The first device pixel of the widget pixel: every device pixel of it
    // holds the same colour, since rectangles cover whole widget pixels.
    const qreal v = m_bild.devicePixelRatio();
    const int gx = Geraetepixel(x, v);
    const int gy = Geraetepixel(y, v);
    if (!m_bild.valid(gx, gy))
        return 0;
    return m_bild.pixel(gx, gy);
}

void BalkenStreifen::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    const QRect r = event->rect();
    const qreal v = m_bild.devicePixelRatio();
    maler.drawImage(QRectF(r), m_bild, QRectF(r.x() * v, r.y() * v, r.width() * v, r.height() * v));
}

void BalkenStreifen::resizeEvent(QResizeEvent* event)
{
    // A new image of the new size; what was drawn stays until the next redraw.
    QImage neu = neuesBild();
    neu.fill(palette().color(QPalette::Button));
    if (!m_bild.isNull()) {
        QPainter maler(&neu);
        maler.drawImage(0, 0, m_bild);
    }
    m_bild = neu;
    QWidget::resizeEvent(event);
}

void BalkenStreifen::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    emit mausGedrueckt(event->button(), event->modifiers(), static_cast<int>(std::floor(p.x())),
                       static_cast<int>(std::floor(p.y())));
    event->accept();
}
