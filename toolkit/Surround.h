// What a maximised window shows around its composition when the screen's shape differs from the
// composition's: the picture's world going on to the window's edges, dimmed, and a wooden frame.
#pragma once

#include <QRect>
#include <QRegion>
#include <functional>

class QPainter;

namespace toolkit {

// Paints the part of `area` outside `composition` (both in the painter's coordinates): the
// composition, as `drawComposition` paints it, mirrored across each of its edges and corners, so
// that sky, sea and deck run on; dimmed so the eye stays on the play; then a frame in wood round
// the composition, as thick as `factor` says.
void drawSurround(QPainter &painter, const QRegion &area, const QRect &composition, qreal factor,
                  const std::function<void(QPainter &)> &drawComposition);

// How thick the frame is, in logical pixels, at a factor.
int frameThickness(qreal factor);

}  // namespace toolkit
