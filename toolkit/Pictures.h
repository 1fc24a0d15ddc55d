// Where the program's pictures live in its embedded resources, and how they are loaded.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <string_view>

class QPainter;

namespace art {
inline constexpr std::string_view titleScene = ":/pictures/title.bmp";
inline constexpr std::string_view okPicture = ":/pictures/ok.bmp";
inline constexpr std::string_view seaScene = ":/pictures/seascene.bmp";
inline constexpr std::string_view spriteSheet = ":/pictures/sprite.bmp";
inline constexpr std::string_view maskSheet = ":/pictures/mask.bmp";
inline constexpr std::string_view ship = ":/pictures/ship.bmp";
inline constexpr std::string_view certificate = ":/pictures/certificate.bmp";
inline constexpr std::string_view pirateFace = ":/icons/pirateface.ico";
inline constexpr std::string_view parrot = ":/icons/parrot.ico";
// The parrot pointer's hot spot: the tip of its beak, in the icon's pixels.
inline constexpr QPoint parrotHotSpot{3, 3};
}  // namespace art

namespace toolkit {

QImage loadImage(std::string_view resource);  // a null image if the resource is missing
QPixmap loadPixmap(std::string_view resource);
// Decodes a picture now and keeps it until loadImage or loadPixmap asks for it: the first such
// call takes it, so a picture kept ahead is never held twice. With a second copy, kept until
// takeCopyAhead asks for it: a window that draws on a copy of its background takes one whose
// memory is already in place (a fresh 1.3 MB costs some 3 ms of page faults on first touch).
void keepAhead(std::string_view resource, bool withCopy = false);
QImage takeCopyAhead(std::string_view resource);  // a null image if none was kept
// A picture of the program drawn at a factor of its factor-1 size from its drawing, so that its
// edges are as sharp as at factor 1; the factor-1 picture itself at factor 1. A picture with no
// drawing of its own (or none at all) is the factor-1 one enlarged smoothly.
QImage drawnAt(std::string_view resource, const QImage &atOne, qreal factor);
// A picture of the program made at exactly `size` device pixels, stretched as an image control
// stretches it: one with a drawing of its own is drawn at that size; a pixel-art icon (a portrait)
// is enlarged without smoothing, each of its pixels a block of whole device pixels (all square
// where the size is a whole multiple of the icon's), so its edges stay crisp at any size; only a
// size smaller than the icon is made smoothly.
QImage drawnToSize(std::string_view resource, const QImage &atOne, QSize size);
// The size at factor 1 of a picture drawn from its drawing code, known without decoding its
// bitmap; an empty size for a picture that is a bitmap only.
QSize drawnSize(std::string_view resource);
// The backdrop of a picture of the program (its setting, with nothing standing in it) drawn with its
// top-left corner at `topLeft` at the factor, clipped to the picture's rectangle. False, and nothing
// drawn, for a picture with no drawing.
bool drawBackdrop(std::string_view resource, QPainter &painter, QPointF topLeft, qreal factor);
const QIcon &windowIcon();
const QCursor &parrotCursor();

}  // namespace toolkit
