// The game's pictures, drawn from their drawing code at the size they are shown: every edge is as
// sharp at 4x as at 1x, because nothing is an enlarged bitmap. At factor 1 each is pixel for pixel the
// bitmap the build renders (tools/render-art) from the same code.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

namespace drawings {

// The pictures the windows show.
enum class Picture { title, ok, seaScene, ship, certificate };
inline constexpr Picture allPictures[] = {Picture::title, Picture::ok, Picture::seaScene, Picture::ship,
                                          Picture::certificate};

QSize sizeAt1x(Picture picture);
// The size shown at a factor: each side rounded from the factor times its 1x length.
QSize sizeAt(Picture picture, qreal factor);

// The picture drawn at sizeAt(picture, factor), 32-bit RGB. It is drawn at exactly the factor, so a
// point at x, y at 1x lands at x * factor, y * factor, and the edges the game measures (the board,
// the sea's surface) lie on round(factor * their 1x place), as the pirate's places do.
QImage render(Picture picture, qreal factor);
// Draws the picture straight onto a painter (a window's backing store) with its top-left corner at
// `topLeft` and at the factor: at a whole-pixel `topLeft`, the same pixels as render() there.
// Clipped to the picture's rectangle; the painter's state is left as it was.
void draw(QPainter &painter, Picture picture, QPointF topLeft, qreal factor);
// The same, stretched to fill `target` (in the painter's coordinates) and clipped to it.
void draw(QPainter &painter, Picture picture, const QRectF &target);

// The picture's backdrop: its setting alone (sky, clouds, sea, the deck's wood) with nothing that
// stands in it (no lettering, figure, ship or sun), drawn and clipped as draw() draws the picture,
// every pixel of the setting where the picture has it. A window shows it around a picture, where
// nothing of the play may seem to go on. A picture with no setting of its own is its own backdrop.
void drawBackdrop(QPainter &painter, Picture picture, QPointF topLeft, qreal factor);

// --- The pirate's sheets ------------------------------------------------------------------------
// Twelve cells in four rows (walk towards the board's end, fall above, fall below the water, walk
// back) of three columns. At factor 1 the sheets are 174 x 364 with 50 x 84 cells at x 0, 55, 115
// and y 8, 97, 186, 278; at a factor every place and size is rounded from the factor times its 1x
// value, so the cells never overlap and keep one size.
struct PirateSheets {
    QImage sprite;  // the pirate's colours where he is, black everywhere else (32-bit RGB)
    QImage mask;    // black where he is, white everywhere else: never a grey
    qreal factor = 1;
};
PirateSheets pirateSheets(qreal factor);

QSize sheetSizeAt(qreal factor);
QRect cellAt(int row, int column, qreal factor);
// The cell whose 1x top-left corner is `frame` (the game's sheet frame sx, sy), at the factor.
QRect frameAt(QPoint frame, qreal factor);

// --- The crew's portraits -----------------------------------------------------------------------
// A 32 x 32 portrait enlarged by a whole factor, each pixel a square block: no smoothing, no blur.
QImage portrait(const QImage &at1x, int wholeFactor);
// The portrait embedded in the program as :/icons/<name>.ico, enlarged the same way.
QImage portrait(const QString &name, int wholeFactor);

}  // namespace drawings
