// The pirate on the game window's canvas, with the real sheets and scene: where he stands, that he
// leaves no trail, and that the window shows what the canvas holds.
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

#include "sprite/Compositor.h"
#include "assets/drawings/Drawings.h"
#include "support/BandReading.h"
#include "support/GameDriver.h"
#include "sprite/PirateReach.h"
#include "toolkit/Pictures.h"
#include "toolkit/Scale.h"
#include "toolkit/Surround.h"
#include "support/WaitUntil.h"

namespace {

class Canvas : public ::testing::Test {
protected:
    void SetUp() override { game.chooseLevel("easy"); }

    // The scene with exactly one pirate drawn at the given place and frame, the long way: the scene
    // drawn afresh at the window's factor, whole, not the window's own clean copy of it.
    QImage sceneWithOnePirate(QPoint place, QPoint frame)
    {
        const qreal factor = w.deviceFactor();
        const QImage atOne = toolkit::loadImage(art::seaScene);
        QImage scene = toolkit::drawnAt(art::seaScene, atOne, factor).convertToFormat(QImage::Format_RGB32);
        scene.setDevicePixelRatio(w.canvas().devicePixelRatio());
        QImage expected = scene.copy();
        Compositor fresh = atWindowsFactor();
        fresh.moveItFull(expected, scene, place, frame);
        return expected;
    }
    // A compositor of its own, at the factor the window draws at.
    Compositor atWindowsFactor()
    {
        const qreal factor = w.deviceFactor();
        if (qFuzzyCompare(factor, 1.0))
            return Compositor(w.Picsprite->image(), w.Picmask->image());
        const drawings::PirateSheets sheets = drawings::pirateSheets(factor);
        return Compositor(sheets.sprite, sheets.mask, factor);
    }
    QPoint place() const { return {w.pirate().x, w.pirate().y}; }
    QPoint frame() const { return {w.pirate().sx, w.pirate().sy}; }

    GameDriver game;
    frmScallywise &w = game.w();
};

}  // namespace

TEST_F(Canvas, ThePirateStandsWithHisBootsOnTheBoard)
{
    const QImage &mask = w.Picmask->image();
    ASSERT_EQ(mask.size(), QSize(174, 364));
    // The lowest row of the standing cell that holds any of the pirate.
    int lowest = -1;
    for (int y = 8; y < 8 + 84; ++y)
        for (int x = 0; x < 50; ++x)
            if (QColor(mask.pixel(x, y)) == Qt::black)
                lowest = y;
    const int bootsBottom = 135 + (lowest - 8);
    EXPECT_GE(bootsBottom, 216);  // on the board's top edge...
    EXPECT_LE(bootsBottom, 218);  // ...not sunk into it
    EXPECT_EQ(place(), QPoint(340, 135));
    EXPECT_EQ(w.canvas(), sceneWithOnePirate({340, 135}, {0, 8}));
}

TEST_F(Canvas, NoTrailAfterAnySequenceOfSteps)
{
    // At the window's factor, then at a fractional one, where the cells' rounding could leave a seam
    // or a cell beyond the clean copy the window wipes him from.
    const QSize sizes[] = {w.size(), QSize(1200, 800)};
    for (const QSize size : sizes) {
        w.resize(size);
        ASSERT_TRUE(waitUntil([&] { return w.size() == size; }));
        SCOPED_TRACE(testing::Message() << "factor " << w.deviceFactor());
        const int fallenBefore = w.pirate().pirateCount;
        const char moves[] = "RRWRRRWWRRRRRRRRRWRRRRRRRRRRWRRRRRRRRRR";
        for (char m : moves) {
            if (m == 'R')
                game.answerRight();
            else if (m == 'W')
                game.answerWrong();
            else
                continue;
            ASSERT_EQ(w.canvas(), sceneWithOnePirate(place(), frame())) << "after a move to " << place().x();
        }
        EXPECT_GE(w.pirate().pirateCount, fallenBefore + 2);  // two falls, and a new pirate's walk after each
    }
    EXPECT_FALSE(qFuzzyCompare(w.deviceFactor(), std::round(w.deviceFactor())));
}

TEST_F(Canvas, TheWindowShowsTheCanvasAgainAfterItIsHiddenOrMinimised)
{
    game.answerRight();
    const QRect cell = atWindowsFactor().cellAt(place()).translated(w.scale().origin);
    const QImage before = w.clientArea()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(before, w.canvas().copy(cell.translated(-w.scale().origin)));
    w.showMinimized();
    w.showMaximized();
    w.hide();
    w.show();
    const QImage after = w.clientArea()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(after, before);
}

TEST_F(Canvas, CoversTheSceneOnlyAtTheWindowsFactorAndTheWorldGoesOnAroundIt)
{
    // The pirate never leaves the scene, so neither the canvas nor its clean copy need more room
    // than the scene at the window's factor, whatever the size of the screen.
    const QSize scene = w.picture().size();
    ASSERT_EQ(scene, QSize(735, 456));
    EXPECT_EQ(w.canvas().size(), toolkit::scaled(scene, w.deviceFactor()));
    w.resize(1200, 800);  // wider than the composition's shape: the height decides
    ASSERT_TRUE(waitUntil([&] { return w.clientArea()->width() == 1200; }));
    const QSize client = w.clientArea()->size();
    EXPECT_DOUBLE_EQ(w.factor(), qreal(client.height()) / w.composition().height());
    EXPECT_EQ(w.canvas().size(), toolkit::scaled(scene, w.deviceFactor()));
    // The clean copy he is wiped from holds every cell he can stand or fall in, and, beside the
    // canvas, no more of the scene than that: one whole copy of the scene, not two.
    const QRect clean(w.background().offset(), w.background().size());
    const QRect reach = pirateReach();
    const Compositor compositor = atWindowsFactor();
    const QPoint lastCell = reach.bottomRight() - QPoint(Compositor::cellWidth - 1, Compositor::cellHeight - 1);
    EXPECT_TRUE(clean.contains(compositor.cellAt(reach.topLeft()) | compositor.cellAt(lastCell)));
    EXPECT_TRUE(w.canvas().rect().contains(clean));
    EXPECT_LT(qint64(clean.width()) * clean.height(), qint64(w.canvas().width()) * w.canvas().height() / 2);
    game.answerRight();
    const QImage shown = w.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect aboveTheControls(w.scale().origin, toolkit::scaled(QSize(735, 360), w.factor()));
    EXPECT_EQ(shown.copy(aboveTheControls), w.canvas().copy(aboveTheControls.translated(-w.scale().origin)));
    // Left and right of the composition the scene goes on: many colours, not one flat field.
    for (const QRect beyond : {QRect(0, 0, w.scale().origin.x(), client.height()),
                               QRect(client.width() - w.scale().origin.x(), 0, w.scale().origin.x(), client.height())}) {
        ASSERT_GT(beyond.width(), 10);
        QSet<QRgb> colours;
        const QImage side = shown.copy(beyond);
        for (int y = 0; y < side.height(); y += 3)
            for (int x = 0; x < side.width(); x += 3)
                colours.insert(side.pixel(x, y));
        EXPECT_GT(colours.size(), 50) << beyond.x();
    }
}

TEST_F(Canvas, BesideTheSceneGoesOnItsSkyAndSeaNeverTheShipOrThePirate)
{
    // Wide enough that a reflection of the scene would show the board's end on the left, where the
    // pirate walks to, and the ship's stern on the right.
    w.resize(1600, 800);
    ASSERT_TRUE(waitUntil([&] { return w.clientArea()->width() == 1600; }));
    ASSERT_DOUBLE_EQ(w.deviceFactor(), w.factor());
    const QSize client = w.clientArea()->size();
    const QRect composition(w.scale().origin, toolkit::scaled(w.composition(), w.factor()));
    const int frame = toolkit::frameThickness(w.factor());
    const QRect left(0, 0, composition.left() - frame, client.height());
    const QRect right(composition.right() + 1 + frame, 0, client.width() - composition.right() - 1 - frame,
                      client.height());
    const auto grabbed = [&] { return w.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage before = grabbed();
    for (const QRect &band : {left, right}) {
        SCOPED_TRACE(band.x());
        testsupport::expectOnlyTheSetting(
            testsupport::readBand(before, composition, band, drawings::Picture::seaScene, w.factor()));
    }

    // The pirate walks to the board's end and falls: the bands, painted afresh each time the window
    // is drawn, stay as they were, for what moves is never in them.
    const int fallenBefore = w.pirate().pirateCount;
    int nearest = place().x();
    for (int turn = 0; turn < 100 && w.pirate().pirateCount == fallenBefore; ++turn) {
        game.answerRight();
        nearest = std::min(nearest, place().x());
        const QImage now = grabbed();
        ASSERT_EQ(now.copy(left), before.copy(left)) << "with the pirate at " << place().x();
        ASSERT_EQ(now.copy(right), before.copy(right)) << "with the pirate at " << place().x();
    }
    ASSERT_GT(w.pirate().pirateCount, fallenBefore);
    // He came within what a reflection across the left edge would have shown.
    EXPECT_LT(nearest * w.factor(), left.width());
}
