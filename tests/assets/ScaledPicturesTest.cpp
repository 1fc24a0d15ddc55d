// The pictures drawn at any factor: at 1 they are the build's bitmaps; at other factors they are
// drawn at the size shown, with edges as sharp as at 1x, not a bitmap enlarged and smoothed.
#include "ArtFiles.h"

#include "assets/drawings/Drawings.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using drawings::Picture;

struct PictureFile {
    Picture picture;
    const char *bitmap;
};
constexpr PictureFile pictureFiles[] = {
    {Picture::title, "pictures/title.bmp"},     {Picture::ok, "pictures/ok.bmp"},
    {Picture::seaScene, "pictures/seascene.bmp"}, {Picture::ship, "pictures/ship.bmp"},
    {Picture::certificate, "pictures/certificate.bmp"},
};

// Factors the windows meet, fractional ones among them, from the smallest screen to 4x.
constexpr qreal factors[] = {0.7, 0.75, 1.5, 2, 2.4, 2.5, 4};

QImage bitmap(const char *relative)
{
    return QImage(artfiles::artPath(QLatin1String(relative)), "BMP").convertToFormat(QImage::Format_RGB32);
}

// How sharp the picture's edges are: the mean over rows and columns of the squared colour steps
// between neighbours. A step spread over w pixels adds 1/w of a 1-pixel step, so a picture enlarged
// smoothly by f keeps about 1/f of its 1x figure, while one drawn at the size keeps about all of it.
double edgeEnergy(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    auto step = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return double(r * r + g * g + bl * bl);
    };
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const auto *next = y + 1 < image.height() ? reinterpret_cast<const QRgb *>(image.constScanLine(y + 1)) : nullptr;
        for (int x = 0; x < image.width(); ++x) {
            if (x + 1 < image.width())
                sum += step(line[x], line[x + 1]);
            if (next)
                sum += step(line[x], next[x]);
        }
    }
    return sum / (image.width() + image.height());
}

// At factor 1 every picture and both sheets are pixel for pixel the bitmaps the build embeds.
TEST(ScaledPictures, FactorOneIsTheBuildsBitmap)
{
    for (const PictureFile &file : pictureFiles) {
        const QImage expected = bitmap(file.bitmap);
        ASSERT_FALSE(expected.isNull()) << file.bitmap;
        EXPECT_EQ(drawings::sizeAt1x(file.picture), expected.size()) << file.bitmap;
        EXPECT_TRUE(drawings::render(file.picture, 1) == expected) << file.bitmap;
    }
    const drawings::PirateSheets sheets = drawings::pirateSheets(1);
    EXPECT_TRUE(sheets.sprite.convertToFormat(QImage::Format_RGB32) == bitmap("pictures/sprite.bmp"));
    EXPECT_TRUE(sheets.mask.convertToFormat(QImage::Format_RGB32) == bitmap("pictures/mask.bmp"));
}

// The largest difference of one colour channel between two pixels.
int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// A change of a few levels in a channel cannot be seen: painting through a clip rounds coverage a
// little differently from painting without one.
constexpr int unseen = 8;

// Drawn onto a window's painter at its own size and place, a picture looks as rendered there, and
// nothing of it falls outside its target.
TEST(ScaledPictures, DrawingOntoAPainterMatchesTheRenderedPicture)
{
    for (qreal factor : {1.0, 1.5, 2.4}) {
        for (const PictureFile &file : pictureFiles) {
            const QImage rendered = drawings::render(file.picture, factor);
            const QPoint at(7, 5);
            const QRgb outside = QColor(Qt::magenta).rgb();
            QImage window(rendered.size() + QSize(14, 10), QImage::Format_RGB32);
            window.fill(outside);
            QPainter painter(&window);
            drawings::draw(painter, file.picture, QRectF(at, rendered.size()));
            painter.end();
            int seen = 0;
            for (int y = 0; y < window.height(); ++y)
                for (int x = 0; x < window.width(); ++x) {
                    const QPoint inPicture = QPoint(x, y) - at;
                    if (!rendered.rect().contains(inPicture))
                        ASSERT_EQ(window.pixel(x, y), outside) << file.bitmap << " at " << factor << ": " << x << "," << y;
                    else
                        seen += channelDifference(window.pixel(x, y), rendered.pixel(inPicture)) > unseen;
                }
            EXPECT_EQ(seen, 0) << file.bitmap << " at " << factor;
        }
    }
}

// Each side is rounded from the factor times its 1x length.
TEST(ScaledPictures, SizeIsTheRoundedFactorTimesTheSpecifiedSize)
{
    for (qreal factor : factors)
        for (const PictureFile &file : pictureFiles) {
            const QSize at1x = drawings::sizeAt1x(file.picture);
            const QSize expected(qRound(at1x.width() * factor), qRound(at1x.height() * factor));
            EXPECT_EQ(drawings::sizeAt(file.picture, factor), expected);
            if (factor == 2.4 || factor == 0.7)  // rendering every size of every picture would be slow
                EXPECT_EQ(drawings::render(file.picture, factor).size(), expected) << file.bitmap;
        }
}

// At every factor the edges are as sharp as at 1x: the edge energy stays near its 1x figure. The same
// measure shows the 1x bitmap enlarged smoothly to the size losing it, so it tells the two apart.
TEST(ScaledPictures, EdgesStayAsSharpAsAtOneAtEveryFactor)
{
    constexpr double keeps = 0.8;  // drawn at the size: at least this much of the 1x energy
    for (const PictureFile &file : pictureFiles) {
        const QImage at1x = drawings::render(file.picture, 1);
        const double reference = edgeEnergy(at1x);
        for (qreal factor : {0.75, 1.5, 2.0, 2.5, 4.0}) {
            const QImage drawn = drawings::render(file.picture, factor);
            const double ratio = edgeEnergy(drawn) / reference;
            EXPECT_GE(ratio, keeps) << file.bitmap << " at " << factor;
            if (factor >= 1.5) {
                const QImage enlarged = at1x.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                EXPECT_LT(edgeEnergy(enlarged) / reference, keeps) << "the measure must catch a smooth enlargement: "
                                                                   << file.bitmap << " at " << factor;
            }
        }
    }
}

// A portrait enlarged by a whole factor is its 32 x 32 picture with every pixel a square block.
TEST(ScaledPictures, PortraitsEnlargeByWholeFactorsInSquareBlocks)
{
    const QImage icon = artfiles::icon(artfiles::readAll(artfiles::artPath(QStringLiteral("icons/patchy.ico")))).image;
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int k : {1, 2, 3, 4}) {
        const QImage big = drawings::portrait(icon, k);
        ASSERT_EQ(big.size(), QSize(32 * k, 32 * k));
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                ASSERT_EQ(big.pixel(x, y), icon.pixel(x / k, y / k)) << k << ": " << x << "," << y;
    }
    // By name, from the icons embedded in the program: the same blocks.
    const QImage byName = drawings::portrait(QStringLiteral("patchy"), 3);
    ASSERT_EQ(byName.size(), QSize(96, 96));
    const QImage byHand = drawings::portrait(icon, 3);
    for (int y = 0; y < byName.height(); ++y)
        for (int x = 0; x < byName.width(); ++x) {
            const QRgb a = byName.pixel(x, y), b = byHand.pixel(x, y);
            // Transparent pixels may keep any colour.
            ASSERT_TRUE(qAlpha(a) == 0 ? qAlpha(b) == 0 : a == b) << x << "," << y;
        }
}

}  // namespace
