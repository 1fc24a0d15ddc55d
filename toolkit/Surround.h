// What a maximised window shows around its composition when the screen's shape differs from the
// composition's: the picture's world going on to the window's edges, dimmed, and a wooden frame.
#pragma once

#include <QRect>
#include <QRegion>
#include <functional>

class QPainter;

namespace toolkit {

// Paints the part of `area` outside `composition` (both in the painter's coordinates): the
// composition's setting, as `drawSetting` paints it over the composition's rectangle, mirrored
// across each of its edges and corners, so that sky, sea and deck run on; dimmed so the eye stays
// on the play; then a frame in wood round the composition, as thick as `factor` says. The setting
// is the backdrop of the picture, never what the window shows now: a figure or a name mirrored
// beside the play would read as a second one, reversed, and one that moves would leave the
// surround stale, since it is painted again only when exposed.
void drawSurround(QPainter &painter, const QRegion &area, const QRect &composition, qreal factor,
                  const std::function<void(QPainter &)> &drawSetting);

// How thick the frame is, in logical pixels, at a factor.
int frameThickness(qreal factor);

}  // namespace toolkit
