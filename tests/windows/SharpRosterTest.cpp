// The roster's portraits and the fleet's ships on a game window scaled up: each is made at the size
// it is shown, not its factor-1 bitmap stretched. A ship is drawn afresh (sharp, and no column or
// row merely repeats the one before, as an enlarged bitmap's do); a portrait, pixel art, is enlarged
// in blocks of whole pixels, square at whole factors, never smoothed.
#include <QLineF>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>

#include "support/GameDriver.h"
#include "support/WaitUntil.h"
#include "assets/drawings/Drawings.h"
#include "toolkit/Controls.h"
#include "toolkit/Pictures.h"

namespace {

using toolkit::ImageBox;

// The game window at a factor, its composition filling the client area under the menu bar.
void scaleTo(frmScallywise &w, qreal factor)
{
    w.showNormal();
    w.resize(toolkit::scaled(w.composition(), factor) + QSize(0, w.menuBar()->height()));
    ASSERT_TRUE(waitUntil([&] { return std::abs(w.factor() - factor) < 0.005; })) << w.factor();
}

// What an image control shows inside its border, as the person sees it.
QImage shownPicture(ImageBox *box)
{
    box->show();
    return box->grab(box->pictureRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of neighbouring columns and rows that are the same all along: an enlargement of a
// bitmap repeats most of them; a picture drawn at its size hardly any.
double repeatedLines(const QImage &image)
{
    int repeated = 0;
    for (int x = 1; x < image.width(); ++x) {
        bool same = true;
        for (int y = 0; y < image.height() && same; ++y)
            same = image.pixel(x, y) == image.pixel(x - 1, y);
        repeated += same;
    }
    for (int y = 1; y < image.height(); ++y)
        repeated += std::memcmp(image.constScanLine(y), image.constScanLine(y - 1), image.bytesPerLine()) == 0;
    return double(repeated) / (image.width() + image.height() - 2);
}

// The mean squared colour step between neighbours along the rows: a smoothed enlargement spreads
// each step over several pixels and keeps a fraction of a sharp picture's figure.
double stepEnergy(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y), b = image.pixel(x - 1, y);
            sum += std::pow(qRed(a) - qRed(b), 2) + std::pow(qGreen(a) - qGreen(b), 2) + std::pow(qBlue(a) - qBlue(b), 2);
        }
    return sum / (image.width() * image.height());
}

}  // namespace

TEST(SharpRoster, TheFleetsShipsAreDrawnAtTheSizeShown)
{
    GameDriver game;
    for (const qreal factor : {1.74, 2.5, 3.0}) {
        scaleTo(game.w(), factor);
        SCOPED_TRACE("factor " + std::to_string(factor));
        auto *ship = game.w().find<ImageBox>("Imgship1");
        ASSERT_TRUE(ship);
        const QImage shown = shownPicture(ship);
        const QImage atOne = toolkit::loadImage(art::ship).convertToFormat(QImage::Format_RGB32);
        // The premise: the ship is shown much larger than its bitmap.
        ASSERT_GT(shown.width(), 1.5 * atOne.width() * 124 / 156);
        const QImage smooth = atOne.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(repeatedLines(shown), 0.1) << "a ship enlarged from its bitmap repeats its lines";
        EXPECT_GT(stepEnergy(shown), 1.4 * stepEnergy(smooth)) << "the ship is as soft as a smoothed bitmap";
    }
}

TEST(SharpRoster, APortraitIsEnlargedInSquareBlocks)
{
    GameDriver game;
    auto *face = game.w().find<ImageBox>("Imgpatchy");
    ASSERT_TRUE(face);
    const QImage icon = face->picture().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // At a factor where the face's box is a whole number of the icon's pixels, every pixel of the
    // icon is a square block of that many, unsmoothed: where the icon is opaque, exactly its colour.
    const int boxAtOne = game.w().placeOf(*game.w().specOf("Imgpatchy"), toolkit::Scale{}).width();
    const qreal whole = 3.0 * icon.width() / boxAtOne;
    scaleTo(game.w(), whole);
    const QImage shown = shownPicture(face);
    ASSERT_EQ(shown.size(), icon.size() * 3);
    int opaque = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qAlpha(icon.pixel(x / 3, y / 3)) == 255) {
                ++opaque;
                ASSERT_EQ(shown.pixel(x, y), icon.pixel(x / 3, y / 3) | 0xFF000000u) << x << "," << y;
            }
    ASSERT_GT(opaque, shown.width() * shown.height() / 2);

    // At a fractional size the blocks stay crisp, each of whole pixels: no pixel takes a colour the
    // icon does not have, as a smoothed enlargement's edges do.
    QSet<QRgb> palette;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (qAlpha(icon.pixel(x, y)) == 255)
                palette.insert(icon.pixel(x, y) | 0xFF000000u);
    const auto blended = [&](const QImage &image) {
        int inside = 0, foreign = 0;
        const QPointF centre = QRectF(image.rect()).center();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QLineF(centre, QPointF(x, y)).length() < image.width() * 0.35) {  // inside the frame
                    ++inside;
                    foreign += !palette.contains(image.pixel(x, y));
                }
        return double(foreign) / inside;
    };
    for (const qreal factor : {1.74, 2.2, 3.3}) {
        scaleTo(game.w(), factor);
        SCOPED_TRACE("factor " + std::to_string(factor));
        const QImage fractional = shownPicture(face);
        const QImage smooth = icon.scaled(fractional.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(blended(smooth), 0.3) << "the measure tells a smoothed enlargement";
        EXPECT_EQ(blended(fractional), 0.0) << "a portrait's edges are blended";
    }
}
