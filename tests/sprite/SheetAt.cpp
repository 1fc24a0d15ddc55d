// Sheets at a factor, pixel for pixel from the factor-1 sheet.
#include "SheetAt.h"

#include <cmath>
#include <vector>

QImage sheetAt(const QImage &sheet, qreal factor)
{
    if (sheet.isNull() || factor == 1)
        return sheet;
    const QImage source = sheet.convertToFormat(QImage::Format_RGB32);
    const int width = int(std::lround(source.width() * factor));
    const int height = int(std::lround(source.height() * factor));
    if (width <= 0 || height <= 0)
        return {};
    // The source pixel of each column and row: the one whose scaled span holds the pixel's left or
    // top edge, so that pixel x of the source starts at round(x * factor), as the cells do.
    const auto sourceOf = [factor](int count, int limit) {
        std::vector<int> of(static_cast<size_t>(count));
        int from = 0;
        for (int i = 0; i < count; ++i) {
            while (from + 1 < limit && std::lround((from + 1) * factor) <= i)
                ++from;
            of[size_t(i)] = from;
        }
        return of;
    };
    const std::vector<int> columns = sourceOf(width, source.width());
    const std::vector<int> rows = sourceOf(height, source.height());
    QImage scaled(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(rows[size_t(y)]));
        auto *to = reinterpret_cast<QRgb *>(scaled.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = from[columns[size_t(x)]];
    }
    return scaled;
}
