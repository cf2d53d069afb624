// The payment bar strip: a widget that owns an image of its own size. The
// window draws the month bars into the image with filled rectangles; the
// widget only shows it. The image is also what a click reads its colour
// from, so its pixels hold exactly the colours that were drawn.
//
// The window speaks in the widget's pixels. The image has the screen's
// resolution (the widget's size times its device pixel ratio), so the bars
// stay sharp on a high-density screen; a rectangle covers the device pixels
// of the widget pixels it names.
#pragma once

#include <QImage>
#include <QWidget>

#include "engine/moduletx.h"

class BalkenStreifen : public QWidget
{
    Q_OBJECT

public:
    explicit BalkenStreifen(QWidget* parent = nullptr);

    // The image at the screen's resolution; its device pixel ratio says how
    // many of its pixels make one pixel of the widget.
    const QImage& bild() const { return m_bild; }

    // Fills the whole image with one colour.
    void fuellen(const QColor& farbe);
    // Fills the columns Left..Right-1 and the rows Top..Bottom-1, clipped
    // to the image; an empty rectangle draws nothing.
    void rechteck(const TRect& r, const QColor& farbe);
    // The colour of the widget's pixel (x, y); 0 (transparent black, none of
    // the bar colours) outside the image.
    QRgb pixel(int x, int y) const;

signals:
    // A mouse button pressed on the strip, at (x, y) in image pixels.
    void mausGedrueckt(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_bild;
    // A blank image of the widget's size at the screen's resolution.
    QImage neuesBild() const;
};
