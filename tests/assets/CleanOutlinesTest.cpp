// Every line of every drawing (outlines, grain, seams, contours) stays on the shape it belongs to:
// each drawing rendered with its lines and with its fills alone differs nowhere outside the union of
// the shapes its lines belong to. A cloud cut by the picture's edge shows no line along that edge,
// and a plank's grain ends with the plank.
#include "assets/drawings/Drawings.h"
#include "assets/drawings/Ink.h"
#include "assets/drawings/Palette.h"
#include "assets/drawings/Paintings.h"
#include "toolkit/Pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

using drawings::Picture;

struct Drawing {
    const char *name;
    std::function<QImage(qreal)> render;
};

const Drawing allDrawings[] = {
    {"title", [](qreal f) { return drawings::render(Picture::title, f); }},
    {"ok", [](qreal f) { return drawings::render(Picture::ok, f); }},
    {"seascene", [](qreal f) { return drawings::render(Picture::seaScene, f); }},
    {"ship", [](qreal f) { return drawings::render(Picture::ship, f); }},
    {"certificate", [](qreal f) { return drawings::render(Picture::certificate, f); }},
    {"pirate", [](qreal f) { return drawings::pirateFigures(f); }},
};

// The largest difference of one channel, alpha included, between two pixels.
int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// A line changes a pixel visibly, by more than a few levels (of premultiplied colour, so a pixel all
// but transparent is no change); painting through a clip alone rounds the coverage of the shapes
// under it by a level or two.
constexpr int unseen = 8;

struct LineCount {
    int linePixels = 0;   // pixels the lines change
    int strayPixels = 0;  // of those, pixels outside every shape a line belongs to
};

LineCount countLines(const Drawing &drawing, qreal factor)
{
    QImage withLines;
    std::vector<QPainterPath> shapes;
    {
        const ink::LineAudit audit(false);
        withLines = drawing.render(factor).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        shapes = audit.shapes();
    }
    QImage fillsOnly;
    {
        const ink::LineAudit audit(true);
        fillsOnly = drawing.render(factor).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // The union of the shapes, any pixel they touch at all.
    QImage shapesCover(withLines.size(), QImage::Format_ARGB32_Premultiplied);
    shapesCover.fill(Qt::transparent);
    QPainter painter(&shapesCover);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const QPainterPath &shape : shapes)
        painter.fillPath(shape, Qt::white);
    painter.end();

    LineCount count;
    for (int y = 0; y < withLines.height(); ++y)
        for (int x = 0; x < withLines.width(); ++x) {
            if (channelDifference(withLines.pixel(x, y), fillsOnly.pixel(x, y)) <= unseen)
                continue;
            ++count.linePixels;
            count.strayPixels += qAlpha(shapesCover.pixel(x, y)) == 0;
        }
    return count;
}

TEST(CleanOutlines, NoLineStraysOffItsShapeInAnyDrawing)
{
    for (const Drawing &drawing : allDrawings)
        for (qreal factor : {1.0, 2.5}) {
            const LineCount count = countLines(drawing, factor);
            std::printf("%-12s at %.1fx: %7d line pixels, %d stray\n", drawing.name, factor, count.linePixels,
                        count.strayPixels);
            EXPECT_GT(count.linePixels, 0) << drawing.name << ": the audit must see the lines";
            EXPECT_EQ(count.strayPixels, 0) << drawing.name << " at " << factor;
        }
}

// The portraits and the pointer are pixel art: every outline pixel on the rim, where it meets the
// transparent corners, outlines something, so it touches a filled pixel. Eyes and other dark
// features inside the frame are shapes of their own and never meet the corners. The one exception
// is the parrot pointer's beak tip, a single pixel on purpose: it is the pointer's hot spot.
TEST(CleanOutlines, PortraitOutlinesEdgeTheirShapes)
{
    const QDir icons(QStringLiteral(SCALLYWISE_ASSETS_SOURCE "/icons"));
    const QStringList files = icons.entryList({QStringLiteral("*.xpm")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    const QRgb ink = palette::ink.rgb();
    for (const QString &file : files) {
        const QImage portrait = QImage(icons.filePath(file), "XPM").convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(portrait.isNull()) << qPrintable(file);
        auto at = [&](int x, int y) { return portrait.rect().contains(x, y) ? portrait.pixel(x, y) : 0u; };
        auto clear = [&](int x, int y) { return qAlpha(at(x, y)) == 0; };
        auto filled = [&](int x, int y) { return qAlpha(at(x, y)) != 0 && at(x, y) != ink; };
        int stray = 0;
        for (int y = 0; y < portrait.height(); ++y)
            for (int x = 0; x < portrait.width(); ++x) {
                if (at(x, y) != ink || !(clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)))
                    continue;
                if (file == QLatin1String("parrot.xpm") && QPoint(x, y) == art::parrotHotSpot)
                    continue;
                bool edgesAShape = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        edgesAShape |= filled(x + dx, y + dy);
                stray += !edgesAShape;
            }
        EXPECT_EQ(stray, 0) << qPrintable(file);
    }
}

}  // namespace
