// A caption fitted to its control where the control has become too small for it: on a small
// screen a window's fonts stop shrinking at nine device pixels while their controls go on
// shrinking, and a caption would then be cut.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPaintDevice;

namespace toolkit {

// Whether the caption, laid out with these text flags, shows whole in the area.
bool captionFits(const QString &caption, const QFont &font, const QRectF &area, int flags, QPaintDevice *device);

// The font at which the caption shows whole in the area: the font itself where it fits already;
// else the same font condensed, keeping its height, in steps down to condensedFurthest; else that,
// smaller in half-point steps, down to smallestPoints (where it shows as much as it can).
inline constexpr int condensedFurthest = 70;  // per cent of the normal width
inline constexpr double smallestPoints = 5;
QFont fittedCaptionFont(const QString &caption, QFont font, const QRectF &area, int flags, QPaintDevice *device);

}  // namespace toolkit
