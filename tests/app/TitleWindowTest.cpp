// The title window: the scene on yellow, OK focused, and OK (or Enter, or Space) opening the game.
#include <QApplication>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ActiveWindow.h"
#include "support/BandReading.h"
#include "app/Frmfirst.h"
#include "toolkit/Ahead.h"
#include "toolkit/Pictures.h"
#include "toolkit/Program.h"
#include "game/GameLayout.h"
#include "game/frmScallywise.h"
#include "support/LayoutCheck.h"
#include "toolkit/Scale.h"
#include "toolkit/Surround.h"
#include "support/WaitUntil.h"

namespace {

class TitleWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = toolkit::setProgramEnder([this] { ++programEnds; });
        title.showForm();
        testsupport::makeActive(&title);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&title));
    }
    void TearDown() override { toolkit::setProgramEnder(std::move(previous_)); }

    Frmfirst title;
    int programEnds = 0;

private:
    std::function<void()> previous_;
};

}  // namespace

namespace {

// Near enough for a picture drawn at another size: smoothing moves a colour a little.
::testing::AssertionResult nearColour(QColor seen, QColor drawn)
{
    const int off = std::max({std::abs(seen.red() - drawn.red()), std::abs(seen.green() - drawn.green()),
                              std::abs(seen.blue() - drawn.blue())});
    if (off <= 48)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << seen.name().toStdString() << " where " << drawn.name().toStdString()
                                         << " was drawn";
}

// Where a pixel of the scene shows in the window.
QPoint shownAt(const Frmfirst &title, QPoint p)
{
    return title.scale().origin + QPoint(toolkit::scaled(p.x(), title.factor()), toolkit::scaled(p.y(), title.factor()));
}

}  // namespace

TEST_F(TitleWindow, FillsTheWindowWithTheSceneAndItsWorldAroundWithTheFocusOnOk)
{
    layoutcheck::expectMatchesLayout(title);
    EXPECT_EQ(title.windowTitle(), "SCALLYWISE");
    EXPECT_TRUE(title.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(QApplication::focusWidget(), title.Cmdokay);

    const QImage scene = toolkit::loadImage(art::titleScene);
    ASSERT_EQ(scene.size(), QSize(800, 600));
    title.showNormal();
    title.resize(1000, 700);  // wider than the scene's shape: the height decides, the sides go on
    ASSERT_TRUE(waitUntil([&] { return title.clientArea()->size() == QSize(1000, 700); }));
    EXPECT_DOUBLE_EQ(title.factor(), 700.0 / 600.0);
    const QImage shown = title.clientArea()->grab().toImage();
    EXPECT_TRUE(nearColour(shown.pixel(shownAt(title, {400, 40})), scene.pixel(400, 40)));
    EXPECT_TRUE(nearColour(shown.pixel(shownAt(title, {780, 580})), scene.pixel(780, 580)));
    ASSERT_GT(title.scale().origin.x(), 20);
    QSet<QRgb> colours;  // beside the scene: the world it shows, no flat field of yellow
    for (int y = 0; y < 700; ++y)  // every row: the sky's fade is a colour a row
        for (int x = 0; x < title.scale().origin.x(); x += 3)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 50);
    EXPECT_EQ(title.Cmdokay->geometry(), title.placeOf(*title.specOf("Cmdokay")));
}

TEST_F(TitleWindow, BesideTheSceneGoesOnItsSettingWithNoReversedNameOrFigure)
{
    // Wide enough that a reflection of the scene in the bands would show the sailor, the captain
    // and the ends of the name.
    title.showNormal();
    title.resize(1600, 700);
    ASSERT_TRUE(waitUntil([&] { return title.clientArea()->size() == QSize(1600, 700); }));
    ASSERT_DOUBLE_EQ(title.deviceFactor(), title.factor());
    const QImage shown = title.clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect composition(title.scale().origin, toolkit::scaled(title.composition(), title.factor()));
    const int frame = toolkit::frameThickness(title.factor());
    const QRect bands[] = {QRect(0, 0, composition.left() - frame, 700),
                           QRect(composition.right() + 1 + frame, 0, 1600 - composition.right() - 1 - frame, 700)};
    for (const QRect &band : bands) {
        SCOPED_TRACE(band.x());
        testsupport::expectOnlyTheSetting(
            testsupport::readBand(shown, composition, band, drawings::Picture::title, title.factor()));
    }
}

TEST_F(TitleWindow, EnterSpaceOrAClickOpensTheGameOnce)
{
    struct Way {
        const char *name;
        std::function<void(QWidget *)> press;
    };
    const Way ways[] = {
        {"Enter", [](QWidget *ok) { QTest::keyClick(ok, Qt::Key_Return); }},
        {"Space", [](QWidget *ok) { QTest::keyClick(ok, Qt::Key_Space); }},
        {"click", [](QWidget *ok) { QTest::mouseClick(ok, Qt::LeftButton); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        Frmfirst another;
        another.showForm();
        testsupport::makeActive(&another);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&another));
        way.press(another.Cmdokay);
        ASSERT_NE(another.game(), nullptr);
        EXPECT_FALSE(another.isVisible());
        EXPECT_TRUE(another.game()->isVisible());
        EXPECT_EQ(another.game()->Txtspell->text(), "Choose a level");
        // The game window takes the keyboard as it opens.
        EXPECT_TRUE(QTest::qWaitForWindowActive(another.game()));
        EXPECT_EQ(QApplication::focusWidget(), another.game()->Txtspell->editor());
    }
}

TEST_F(TitleWindow, AfterOkItGivesBackWhatItHeldForTheScreenAndStaysLoaded)
{
    QTest::keyClick(title.Cmdokay, Qt::Key_Return);
    ASSERT_NE(title.game(), nullptr);
    // Its window on the display, with the backing store behind it, and its decoded scene go.
    ASSERT_TRUE(waitUntil([&] { return title.windowHandle() == nullptr; }));
    EXPECT_TRUE(title.background().isNull());
    // The window object and its controls stay, and it would show its scene again.
    EXPECT_EQ(title.Cmdokay->parentWidget(), title.clientArea());
    title.show();
    const QImage scene = toolkit::loadImage(art::titleScene);
    const QImage shown = title.clientArea()->grab().toImage();
    EXPECT_TRUE(nearColour(shown.pixel(shownAt(title, {400, 40})), scene.pixel(400, 40)));
    title.hide();
}

TEST_F(TitleWindow, ClosingItBeforeOkEndsTheProgramWithoutAGame)
{
    title.close();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(title.game(), nullptr);
}

TEST_F(TitleWindow, ClosingTheGameWindowEndsTheProgram)
{
    QTest::keyClick(title.Cmdokay, Qt::Key_Return);
    ASSERT_NE(title.game(), nullptr);
    title.game()->close();
    EXPECT_EQ(programEnds, 1);
}

TEST(GameWindowPreparedAhead, LooksTheSameAndTakesWhatWasPrepared)
{
    const auto ender = toolkit::setProgramEnder([] {});
    frmScallywise unprepared;
    QObject context;
    toolkit::prepareAhead(gamelayout::layout, &context);
    QTest::qWait(500);  // the steps run one per turn of the event loop
    // The game window fills the screen and draws its scene at the screen's factor: no factor-1
    // copy for its canvas is made ahead, only to be let go.
    ASSERT_TRUE(gamelayout::layout.form.startMaximised);
    EXPECT_TRUE(toolkit::takeCopyAhead(art::seaScene).isNull());
    toolkit::prepareAhead(gamelayout::layout, &context);
    QTest::qWait(500);
    frmScallywise prepared;
    EXPECT_EQ(prepared.background(), unprepared.background());
    EXPECT_EQ(prepared.canvas(), unprepared.canvas());
    EXPECT_EQ(prepared.Picsprite->image(), unprepared.Picsprite->image());
    EXPECT_EQ(prepared.Picmask->image(), unprepared.Picmask->image());
    // The canvas, drawn on, has its own memory, and nothing is left waiting.
    EXPECT_NE(prepared.canvas().constBits(), prepared.background().constBits());
    EXPECT_TRUE(toolkit::takeCopyAhead(art::seaScene).isNull());
    toolkit::setProgramEnder(ender);
}
