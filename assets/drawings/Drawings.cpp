// The pictures at any size: each painting runs under a painter scaled from its 1x size to the target.
#include "Drawings.h"

#include "Ink.h"
#include "Paintings.h"
#include "SheetLayout.h"
#include "SheetSplit.h"

#include <QTransform>
#include <QtMath>

namespace drawings {

namespace {

struct PictureEntry {
    Picture picture;
    QSize size;
    void (*paint)(QPainter &);
    void (*backdrop)(QPainter &);  // its setting alone; null where the whole picture is its own setting
};

constexpr PictureEntry pictureTable[] = {
    {Picture::title, {800, 600}, paintTitleScene, paintTitleBackdrop},
    {Picture::ok, {76, 76}, paintOkPicture, nullptr},
    {Picture::seaScene, {735, 456}, paintSeaScene, paintSeaBackdrop},
    {Picture::ship, {156, 135}, paintShip, nullptr},
    {Picture::certificate, {800, 600}, paintCertificate, nullptr},
};

const PictureEntry &entryOf(Picture picture)
{
    for (const PictureEntry &entry : pictureTable)
        if (entry.picture == picture)
            return entry;
    return pictureTable[0];
}

QSize scaled(QSize size, qreal factor)
{
    return {qRound(size.width() * factor), qRound(size.height() * factor)};
}

// Every painting starts from the same state: smoothing on, no pen, no brush.
void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

QSize sizeAt1x(Picture picture) { return entryOf(picture).size; }

QSize sizeAt(Picture picture, qreal factor) { return scaled(sizeAt1x(picture), factor); }

namespace {

// The painting of a picture at `topLeft`, scaled by `sx` and `sy`; `clip` keeps it inside the
// picture's rectangle, which an image of the picture's own size does by itself.
void paintScaled(QPainter &painter, const PictureEntry &entry, QPointF topLeft, qreal sx, qreal sy, bool clip,
                 void (*paint)(QPainter &) = nullptr)
{
    painter.save();
    if (clip) {
        // The clip on whole device pixels, rounded as the picture's own edges are: no smoothed seam.
        QTransform toDevice = painter.transform();
        toDevice.translate(topLeft.x(), topLeft.y());
        toDevice.scale(sx, sy);
        const QTransform caller = painter.transform();
        painter.resetTransform();
        painter.setClipRect(ink::pixelsOf(toDevice.mapRect(QRectF(QPointF(0, 0), entry.size))), Qt::IntersectClip);
        painter.setTransform(caller);
    }
    painter.translate(topLeft);
    painter.scale(sx, sy);
    prepare(painter);
    (paint ? paint : entry.paint)(painter);
    painter.restore();
}

}  // namespace

void draw(QPainter &painter, Picture picture, QPointF topLeft, qreal factor)
{
    paintScaled(painter, entryOf(picture), topLeft, factor, factor, true);
}

void drawBackdrop(QPainter &painter, Picture picture, QPointF topLeft, qreal factor)
{
    const PictureEntry &entry = entryOf(picture);
    paintScaled(painter, entry, topLeft, factor, factor, true, entry.backdrop);
}

void draw(QPainter &painter, Picture picture, const QRectF &target)
{
    const PictureEntry &entry = entryOf(picture);
    // Stretched to the target exactly, so the picture's edges land on the target's.
    paintScaled(painter, entry, target.topLeft(), target.width() / entry.size.width(),
                target.height() / entry.size.height(), true);
}

QImage render(Picture picture, qreal factor)
{
    const QSize size = sizeAt(picture, factor);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // At exactly the factor: the last row and column, where size x factor ends part way into a
    // pixel, are filled because every background is drawn with edges rounded to the pixels.
    paintScaled(painter, entryOf(picture), QPointF(0, 0), factor, factor, false);
    painter.end();
    return image;
}

QSize sheetSizeAt(qreal factor) { return scaled({sheet::width, sheet::height}, factor); }

QRect frameAt(QPoint frame, qreal factor)
{
    return {QPoint(qRound(frame.x() * factor), qRound(frame.y() * factor)),
            scaled({sheet::cellWidth, sheet::cellHeight}, factor)};
}

QRect cellAt(int row, int column, qreal factor)
{
    return frameAt(QPoint(sheet::columns[column], sheet::rows[row]), factor);
}

QImage pirateFigures(qreal factor)
{
    QImage pirates(sheetSizeAt(factor), QImage::Format_ARGB32_Premultiplied);
    pirates.fill(Qt::transparent);
    QPainter p(&pirates);
    for (int row = 0; row < int(std::size(sheet::rows)); ++row)
        for (int column = 0; column < int(std::size(sheet::columns)); ++column) {
            // Each cell is drawn at its own rounded corner and stretched to its rounded size, so every
            // cell of a row holds its figure at the same place and his soles stay on the cell's last row.
            const QRect cell = cellAt(row, column, factor);
            p.save();
            p.translate(cell.topLeft());
            p.scale(qreal(cell.width()) / sheet::cellWidth, qreal(cell.height()) / sheet::cellHeight);
            p.setClipRect(0, 0, sheet::cellWidth, sheet::cellHeight);
            prepare(p);
            paintPirateCell(p, row, column);
            p.restore();
        }
    p.end();
    return pirates;
}

PirateSheets pirateSheets(qreal factor)
{
    const sheets::SpriteAndMask split = sheets::split(pirateFigures(factor));
    return {split.sprite, split.mask, factor};
}

QImage portrait(const QImage &at1x, int wholeFactor)
{
    const QImage source = at1x.convertToFormat(QImage::Format_ARGB32);
    const int k = std::max(1, wholeFactor);
    QImage big(source.size() * k, QImage::Format_ARGB32);
    for (int y = 0; y < big.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y / k));
        auto *out = reinterpret_cast<QRgb *>(big.scanLine(y));
        for (int x = 0; x < big.width(); ++x)
            out[x] = in[x / k];
    }
    return big;
}

QImage portrait(const QString &name, int wholeFactor)
{
    return portrait(QImage(QStringLiteral(":/icons/%1.ico").arg(name)), wholeFactor);
}

}  // namespace drawings
