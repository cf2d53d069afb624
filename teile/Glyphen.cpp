#include "teile/Glyphen.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int Kante = 16;

// The pictures are drawn once for a normal screen and once at twice the
// resolution; the icon picks the one that fits the screen.
constexpr int Massstaebe[] = {1, 2};

QImage leeresBild(int massstab)
{
    QImage bild(Kante * massstab, Kante * massstab, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(massstab);
    bild.fill(Qt::transparent);
    return bild;
}

// The greyed picture: every opaque pixel becomes a light grey of its own
// brightness, as disabled glyphs look.
QImage ausgegraut(const QImage& bild)
{
    QImage grau = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grau.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(grau.scanLine(y));
        for (int x = 0; x < grau.width(); ++x) {
            const QRgb p = zeile[x];
            if (qAlpha(p) == 0)
                continue;
            const int hell = 128 + qGray(p) / 2;
            zeile[x] = qRgba(hell, hell, hell, qAlpha(p));
        }
    }
    return grau;
}

QIcon mitGrauBild(QImage (*zeichnen)(int massstab))
{
    QIcon icon;
    for (const int massstab : Massstaebe) {
        const QImage bild = zeichnen(massstab);
        icon.addPixmap(QPixmap::fromImage(bild), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(ausgegraut(bild)), QIcon::Disabled);
    }
    return icon;
}

QImage rechnerBild(int massstab)
{
    QImage bild = leeresBild(massstab);
    QPainter p(&bild);
    // Body with a dark outline.
    p.fillRect(3, 0, 10, 16, QColor(0, 0, 0));
    p.fillRect(4, 1, 8, 14, QColor(192, 192, 192));
    // Display.
    p.fillRect(5, 2, 6, 3, QColor(0, 128, 128));
    p.fillRect(6, 3, 4, 1, QColor(0, 255, 255));
    // Three rows of three keys.
    for (int zeile = 0; zeile < 3; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            p.fillRect(5 + 2 * spalte, 7 + 2 * zeile, 1, 1, QColor(0, 0, 0));
    // The wide key at the bottom.
    p.fillRect(5, 13, 5, 1, QColor(128, 0, 0));
    return bild;
}

QImage zulageBild(int massstab)
{
    QImage bild = leeresBild(massstab);
    QPainter p(&bild);
    const QColor farbe(0, 0, 128);
    // E: upright stroke and three bars.
    p.fillRect(1, 3, 2, 10, farbe);
    p.fillRect(3, 3, 4, 2, farbe);
    p.fillRect(3, 7, 3, 2, farbe);
    p.fillRect(3, 11, 4, 2, farbe);
    // Z: top bar, diagonal, bottom bar.
    p.fillRect(8, 3, 7, 2, farbe);
    p.fillRect(8, 11, 7, 2, farbe);
    for (int i = 0; i < 6; ++i)
        p.fillRect(13 - i, 5 + i, 2, 1, farbe);
    return bild;
}

} // namespace

QIcon RechnerGlyph()
{
    return mitGrauBild(rechnerBild);
}

QIcon ZulageGlyph()
{
    return mitGrauBild(zulageBild);
}
