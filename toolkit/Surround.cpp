// The surround: mirrored copies of the composition's setting, a veil and a wooden frame.
#include "toolkit/Surround.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// The wood of the frame, from its outer edge inwards: a dark edge, the plank, a lit bevel.
struct Band {
    qreal share;  // of the frame's thickness
    QRgb colour;
};
constexpr Band wood[] = {
    {0.2, 0xFF2E1A0C},
    {0.55, 0xFF7A4A22},
    {0.25, 0xFFC08A48},
};
// How much the mirrored world is dimmed: enough to tell it from the play, not so much it looks flat.
constexpr QRgb veil = 0x70000000;

}  // namespace

int frameThickness(qreal factor) { return std::max(3, int(std::lround(5 * factor))); }

void drawSurround(QPainter &painter, const QRegion &area, const QRect &composition, qreal factor,
                  const std::function<void(QPainter &)> &drawSetting)
{
    const QRegion outside = area.subtracted(composition);
    if (outside.isEmpty() || composition.isEmpty())
        return;
    painter.save();
    painter.setClipRegion(outside);
    // Mirrored across the left and right edges, the top and bottom, and the four corners: a
    // reflection meets the composition edge to edge, so nothing jumps where they touch.
    const qreal left = composition.left(), right = composition.left() + composition.width();
    const qreal top = composition.top(), bottom = composition.top() + composition.height();
    for (int across = -1; across <= 1; ++across) {
        for (int down = -1; down <= 1; ++down) {
            if (across == 0 && down == 0)
                continue;
            QTransform mirror;
            if (across != 0) {
                const qreal edge = across < 0 ? left : right;
                mirror = mirror * QTransform(-1, 0, 0, 1, 2 * edge, 0);
            }
            if (down != 0) {
                const qreal edge = down < 0 ? top : bottom;
                mirror = mirror * QTransform(1, 0, 0, -1, 0, 2 * edge);
            }
            const QRect reflected = mirror.mapRect(QRectF(composition)).toAlignedRect();
            if (!outside.intersects(reflected))
                continue;
            painter.save();
            painter.setTransform(mirror, true);
            drawSetting(painter);
            painter.restore();
        }
    }
    painter.fillRect(outside.boundingRect(), QColor::fromRgba(veil));

    // The frame, just outside the composition.
    const int thickness = frameThickness(factor);
    qreal from = thickness;
    for (const Band &band : wood) {
        const qreal width = band.share * thickness;
        const QRectF ring = QRectF(composition).adjusted(-from, -from, from, from);
        painter.setPen(QPen(QColor::fromRgb(band.colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ring.adjusted(width / 2, width / 2, -width / 2, -width / 2));
        from -= width;
    }
    painter.restore();
}

}  // namespace toolkit
