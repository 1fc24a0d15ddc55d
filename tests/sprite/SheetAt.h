// Made-up sheets at a factor, for tests: every pixel of the factor-1 sheet becomes a block of pixels,
// with no smoothing, so the mask stays pure black and white and the sprite stays black wherever
// the mask is white; cells land at the factor times their places, rounded.
#pragma once

#include <QImage>

QImage sheetAt(const QImage &sheet, qreal factor);
