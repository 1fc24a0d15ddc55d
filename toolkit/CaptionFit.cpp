// Fitting a caption: narrower first, so that its letters keep the height the floor gives them, and
// smaller only when narrower is not enough.
#include "toolkit/CaptionFit.h"

#include <QFontMetricsF>

namespace toolkit {

bool captionFits(const QString &caption, const QFont &font, const QRectF &area, int flags, QPaintDevice *device)
{
    // Half a pixel of slack: a caption that fits at factor 1 measures a fraction over at some sizes.
    const QRectF needs = QFontMetricsF(font, device).boundingRect(area, flags, caption);
    return needs.width() <= area.width() + 0.5 && needs.height() <= area.height() + 0.5;
}

QFont fittedCaptionFont(const QString &caption, QFont font, const QRectF &area, int flags, QPaintDevice *device)
{
    if (caption.isEmpty() || captionFits(caption, font, area, flags, device))
        return font;
    for (int stretch = 95; stretch >= condensedFurthest; stretch -= 5) {
        font.setStretch(stretch);
        if (captionFits(caption, font, area, flags, device))
            return font;
    }
    for (double points = font.pointSizeF() - 0.5; points >= smallestPoints; points -= 0.5) {
        font.setPointSizeF(points);
        if (captionFits(caption, font, area, flags, device))
            return font;
    }
    return font;
}

}  // namespace toolkit
