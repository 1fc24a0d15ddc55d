// The arithmetic of a window's scale, in one place.
#include "toolkit/Scale.h"

#include <algorithm>
#include <cmath>

#include "toolkit/Layout.h"

namespace toolkit {

qreal fillingFactor(QSize client, QSize composition)
{
    if (composition.isEmpty() || client.isEmpty())
        return 1;
    // The limiting side decides: a 1920×1080 client with an 800×600 composition gives min(2.4,
    // 1.8) = 1.8.
    return std::min(qreal(client.width()) / composition.width(), qreal(client.height()) / composition.height());
}

qreal fittingFactor(QSize withFrame, QSize frame, QSize workArea)
{
    // The frame keeps its size: only the client area inside it shrinks.
    const QSize client = withFrame - frame;
    const QSize room = workArea - frame;
    // An empty client or room returns 1 rather than dividing by zero.
    if (client.isEmpty() || room.isEmpty())
        return 1;
    // Capped at 1, so a window that already fits is never enlarged.
    return std::min<qreal>({1.0, qreal(room.width()) / client.width(), qreal(room.height()) / client.height()});
}

QPoint centredOrigin(QSize client, QSize composition, qreal factor)
{
    const QSize shown = scaled(composition, factor);
    // Clamped at 0: a composition larger than the client starts at its top-left corner rather than
    // off it.
    return {std::max(0, (client.width() - shown.width()) / 2), std::max(0, (client.height() - shown.height()) / 2)};
}

int px(int twips, double factor) { return scaled(px(twips), factor); }

int scaled(int pixels, qreal factor) { return int(std::lround(pixels * factor)); }

QRect scaled(const QRect &pixels, qreal factor)
{
    const int left = scaled(pixels.left(), factor);
    const int top = scaled(pixels.top(), factor);
    // Edges are scaled, not the width: left 3 and width 4 at 1.5 give edges 5 and 11, so width 6,
    // and a neighbour starting at 7 also starts at 11.
    const int right = scaled(pixels.left() + pixels.width(), factor);
    const int bottom = scaled(pixels.top() + pixels.height(), factor);
    return {left, top, right - left, bottom - top};
}

QSize scaled(QSize pixels, qreal factor) { return {scaled(pixels.width(), factor), scaled(pixels.height(), factor)}; }

qreal fontPoints(qreal points, qreal factor, qreal logicalDpi, qreal devicePixelRatio)
{
    const qreal pointsPerDevicePixel = 72.0 / (std::max<qreal>(logicalDpi, 1) * std::max<qreal>(devicePixelRatio, 0.01));
    // At 96 dpi and pixel ratio 1, the floor is 9 × 72 / 96 = 6.75 points.
    return std::max(points * factor, smallestEmPixels * pointsPerDevicePixel);
}

}  // namespace toolkit
