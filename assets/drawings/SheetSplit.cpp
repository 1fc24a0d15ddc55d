// Derives the sprite sheet and the mask sheet from one drawing of the pirate on transparency.
#include "SheetSplit.h"

#include <utility>

namespace sheets {

SpriteAndMask split(QImage pirates)
{
    // Worked in place: the drawing becomes the sprite, so that no more than two sheets are held at
    // once (at a large factor a sheet is some 3.5 MB, made while the window shows its new size).
    pirates.convertTo(QImage::Format_ARGB32);
    QImage mask(pirates.size(), QImage::Format_RGB32);
    for (int y = 0; y < pirates.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(pirates.scanLine(y));
        auto *maskLine = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < pirates.width(); ++x) {
            const bool pirate = qAlpha(line[x]) >= 128;
            maskLine[x] = pirate ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            line[x] = pirate ? qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) : qRgb(0, 0, 0);
        }
    }
    pirates.reinterpretAsFormat(QImage::Format_RGB32);  // every pixel is opaque now
    return {std::move(pirates), std::move(mask)};
}

}  // namespace sheets
