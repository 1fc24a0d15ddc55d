// The pirate's sheets at any factor: a mask of pure black and white, a sprite black wherever the mask
// is white, cells at rounded places that never overlap, so that the mask ANDed and the sprite XORed
// onto the scene change nothing but the pirate's own pixels, at every factor.
#include "assets/drawings/Drawings.h"
#include "assets/drawings/Palette.h"

#include <QImage>
#include <QtMath>
#include <algorithm>
#include <iterator>
#include <gtest/gtest.h>

namespace {

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr int rowCount = 4;
constexpr int columnCount = 3;
constexpr int walkRows[] = {0, 3};  // towards the board's end, and back

// Fractional factors among them: every one rounds the cells' places differently.
constexpr qreal factors[] = {0.7, 0.75, 1, 1.25, 1.5, 2, 2.4, 2.5, 3.3, 4};

class ScaledSheets : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override
    {
        factor = GetParam();
        sheets = drawings::pirateSheets(factor);
        ASSERT_EQ(sheets.sprite.size(), drawings::sheetSizeAt(factor));
        ASSERT_EQ(sheets.mask.size(), drawings::sheetSizeAt(factor));
        sprite = sheets.sprite.convertToFormat(QImage::Format_RGB32);
        mask = sheets.mask.convertToFormat(QImage::Format_RGB32);
    }
    bool pirateAt(QPoint at) const { return mask.pixel(at) == black; }
    qreal factor = 1;
    drawings::PirateSheets sheets;
    QImage sprite, mask;
};

TEST_P(ScaledSheets, MaskIsPureBlackAndWhiteAndSpriteIsBlackOutsideThePirate)
{
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            ASSERT_TRUE(m == black || m == white) << x << "," << y;
            if (m == white) {
                ASSERT_EQ(sprite.pixel(x, y), black) << x << "," << y;
            }
        }
}

// The cells are the 1x cells with each place and size rounded from the factor: one size for all,
// inside the sheet, never overlapping; and all of the pirate lies inside them.
TEST_P(ScaledSheets, CellsAreRoundedFromTheirOneXPlacesAndHoldAllOfThePirate)
{
    const QSize cellSize(qRound(50 * factor), qRound(84 * factor));
    std::vector<QRect> cells;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column) {
            const QRect cell = drawings::cellAt(row, column, factor);
            const QRect at1x = drawings::cellAt(row, column, 1);
            EXPECT_EQ(cell, QRect(QPoint(qRound(at1x.x() * factor), qRound(at1x.y() * factor)), cellSize));
            EXPECT_EQ(drawings::frameAt(at1x.topLeft(), factor), cell);
            EXPECT_TRUE(mask.rect().contains(cell)) << row << "," << column;
            for (const QRect &other : cells)
                EXPECT_FALSE(other.intersects(cell)) << row << "," << column;
            cells.push_back(cell);
        }
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (pirateAt({x, y})) {
                ASSERT_TRUE(std::any_of(cells.begin(), cells.end(), [&](const QRect &c) { return c.contains(x, y); }))
                    << x << "," << y;
            }
}

// Mask ANDed then sprite XORed over a busy background, cell by cell: outside the figure every pixel
// of the background is untouched, inside it the sprite's colours stand exactly; no cell brings in a
// line of its neighbour.
TEST_P(ScaledSheets, AndThenXorChangesOnlyThePiratesPixels)
{
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column) {
            const QRect cell = drawings::cellAt(row, column, factor);
            int figure = 0;
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x) {
                    // A background of every colour, so no wrong bit can hide.
                    const QRgb background = qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 53) & 0xFF, (x * y + 91) & 0xFF);
                    const QPoint at = cell.topLeft() + QPoint(x, y);
                    const QRgb shown = 0xFF000000u | (((background & mask.pixel(at)) ^ sprite.pixel(at)) & 0xFFFFFFu);
                    if (pirateAt(at)) {
                        ++figure;
                        ASSERT_EQ(shown, sprite.pixel(at)) << row << "," << column << ": " << x << "," << y;
                    } else {
                        ASSERT_EQ(shown, background) << row << "," << column << ": " << x << "," << y;
                    }
                }
            EXPECT_GE(figure, int(120 * factor * factor)) << "cell " << row << "," << column << " holds a figure";
        }
}

// A walking pirate's boots end on his cell's last or last but one row at every factor, so drawn at
// his place he stands on the board's top edge as at 1x.
TEST_P(ScaledSheets, WalkingFeetReachTheCellsLastTwoRows)
{
    for (int row : walkRows)
        for (int column = 0; column < columnCount; ++column) {
            const QRect cell = drawings::cellAt(row, column, factor);
            int lowest = -1;
            for (int y = cell.height() - 1; y >= 0 && lowest < 0; --y)
                for (int x = 0; x < cell.width(); ++x)
                    if (pirateAt(cell.topLeft() + QPoint(x, y))) {
                        lowest = y;
                        break;
                    }
            EXPECT_TRUE(lowest == cell.height() - 1 || lowest == cell.height() - 2)
                << "cell " << row << "," << column << ": " << lowest << " of " << cell.height();
        }
}

// Drawn at his walking places rounded from the factor, over the sea scene at the factor, the
// pirate's soles rest on the board's wood, as at 1x.
TEST_P(ScaledSheets, WalkingPirateStandsOnTheBoard)
{
    const QImage scene = drawings::render(drawings::Picture::seaScene, factor).convertToFormat(QImage::Format_RGB32);
    const QRgb woodColours[] = {palette::wood.rgb(), palette::woodShadow.rgb(), palette::woodGrain.rgb()};
    constexpr int places[] = {340, 304, 268, 232, 196, 160, 124, 344, 308, 272, 236, 200, 164, 128};
    constexpr int standingY = 135;
    for (int place : places)
        for (int row : walkRows)
            for (int column = 0; column < columnCount; ++column) {
                const QRect cell = drawings::cellAt(row, column, factor);
                int sole = cell.height() - 1;
                auto rowHasPirate = [&](int y) {
                    for (int x = 0; x < cell.width(); ++x)
                        if (pirateAt(cell.topLeft() + QPoint(x, y)))
                            return true;
                    return false;
                };
                while (sole > 0 && !rowHasPirate(sole))
                    --sole;
                const QPoint at(qRound(place * factor), qRound(standingY * factor));
                int onWood = 0;
                for (int x = 0; x < cell.width(); ++x)
                    if (pirateAt(cell.topLeft() + QPoint(x, sole)))
                        onWood += std::count(std::begin(woodColours), std::end(woodColours), scene.pixel(at + QPoint(x, sole)));
                EXPECT_GE(onWood, int(4 * factor)) << "place " << place << ", cell " << row << "," << column;
            }
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledSheets, ::testing::ValuesIn(factors));

}  // namespace
