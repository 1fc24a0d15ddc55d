// The factor at which a window shows its layout: one number per window, asked by its controls,
// fonts, pictures and drawings alike, so that the whole composition grows or shrinks as one.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace toolkit {

// A window's scale: every layout pixel is `factor` logical pixels, and the composition's top-left
// corner lies at `origin` in the client area.
struct Scale {
    qreal factor = 1;
    QPoint origin;
    bool operator==(const Scale &) const = default;
};

// The factor at which a composition fills a client area: the limiting side decides.
qreal fillingFactor(QSize client, QSize composition);

// The factor at which a window of this size, frame included, fits the screen's work area: 1 when
// it fits already, never larger.
qreal fittingFactor(QSize withFrame, QSize frame, QSize workArea);

// The composition, scaled, centred in the client area.
QPoint centredOrigin(QSize client, QSize composition, qreal factor);

// A layout length in pixels at a factor. Places and sizes are rounded from the edges, so that
// controls that touch at factor 1 touch at every factor.
int scaled(int pixels, qreal factor);
QRect scaled(const QRect &pixels, qreal factor);
QSize scaled(QSize pixels, qreal factor);

// A layout font's point size at a factor, but never under nine device pixels to the em.
inline constexpr qreal smallestEmPixels = 9;
qreal fontPoints(qreal points, qreal factor, qreal logicalDpi, qreal devicePixelRatio);

}  // namespace toolkit
