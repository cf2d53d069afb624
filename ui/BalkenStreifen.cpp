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

void BalkenStreifen::fuellen(const QColor& farbe)
{
    // A widget that has not been shown yet has had no resize event: the
    // image takes the widget's size here at the latest.
    if (m_bild.size() != size())
        m_bild = QImage(size(), QImage::Format_RGB32);
    m_bild.fill(farbe);
    update();
}

void BalkenStreifen::rechteck(const TRect& r, const QColor& farbe)
{
    const int links = std::max(r.Left, 0);
    const int oben = std::max(r.Top, 0);
    const int rechts = std::min(r.Right, m_bild.width());
    const int unten = std::min(r.Bottom, m_bild.height());
    if (links >= rechts || oben >= unten)
        return;
    // Plain stores, no painter: the pixels are exactly the colour given.
    const QRgb wert = farbe.rgb();
    for (int y = oben; y < unten; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(m_bild.scanLine(y));
        std::fill(zeile + links, zeile + rechts, wert);
    }
    update(QRect(links, oben, rechts - links, unten - oben));
}

QRgb BalkenStreifen::pixel(int x, int y) const
{
    if (!m_bild.valid(x, y))
        return 0;
    return m_bild.pixel(x, y);
}

void BalkenStreifen::paintEvent(QPaintEvent* event)
{
    QPainter maler(this);
    const QRect r = event->rect();
    maler.drawImage(r.topLeft(), m_bild, r);
}

void BalkenStreifen::resizeEvent(QResizeEvent* event)
{
    // A new image of the new size; what was drawn stays until the next redraw.
    QImage neu(event->size(), QImage::Format_RGB32);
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
