// A window's scale on its own small windows: a maximised window's composition follows every resize
// of its client area, controls and fonts with it; a window that does not open maximised shrinks
// whole to fit the screen; at factor 1 everything is where the layout puts it.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ActiveWindow.h"

#include "toolkit/Form.h"
#include "toolkit/Scale.h"
#include "support/WaitUntil.h"

namespace {

using namespace toolkit;

// Two buttons edge to edge, a small-print label and a line: the kinds that scale differently.
constexpr ControlSpec controls[] = {
    {.name = "Cmdleft", .kind = ControlKind::CommandButton, .left = 120, .top = 120, .width = 1215, .height = 615,
     .caption = "&Left", .tabIndex = 1},
    {.name = "Cmdright", .kind = ControlKind::CommandButton, .left = 1335, .top = 120, .width = 1215, .height = 615,
     .caption = "Right", .font = {"System", 9.75, true}, .tabIndex = 2},
    {.name = "Lblsmall", .kind = ControlKind::Label, .left = 120, .top = 900, .width = 2400, .height = 300,
     .caption = "small print", .font = {"MS Sans Serif", 8.25}, .flags = Transparent},
    {.name = "Line1", .kind = ControlKind::Line, .left = 120, .top = 1500, .foreColour = rgb(0xFFFFFF),
     .lineRight = 2520, .lineBottom = 1500, .lineWidth = 2},
};

// 200 x 120 pixels of composition in a window that opens maximised.
const Layout filling{
    .form = {.name = "frmFill", .caption = "fill", .border = Border::Sizable, .startMaximised = true,
             .clientWidth = 3000, .clientHeight = 1800, .backColour = rgb(0x004040), .compositionWidth = 3000,
             .compositionHeight = 1800},
    .controls = controls,
    .menus = {},
};

// A window that does not open maximised and is larger than the test screen.
const Layout tooLarge{
    .form = {.name = "frmLarge", .caption = "large", .border = Border::FixedSingle, .maxButton = false,
             .clientLeft = 600, .clientTop = 600, .clientWidth = 30000, .clientHeight = 24000,
             .backColour = rgb(0x00C0C0)},
    .controls = controls,
    .menus = {},
};

QRect atFactorOne(const ControlSpec &c) { return {px(c.left), px(c.top), px(c.width), px(c.height)}; }

// Client areas of many shapes: exactly the composition, larger both ways, wider, taller, smaller.
struct ClientCase {
    QSize client;
    qreal factor;
    QPoint origin;
};
const ClientCase clientCases[] = {
    {{200, 120}, 1.0, {0, 0}},    {{400, 240}, 2.0, {0, 0}},   {{900, 240}, 2.0, {250, 0}},
    {{300, 600}, 1.5, {0, 210}},  {{250, 150}, 1.25, {0, 0}},  {{120, 72}, 0.6, {0, 0}},
    {{1000, 999}, 5.0, {0, 199}},
};

}  // namespace

TEST(Scale, AMaximisedWindowScalesItsCompositionAsOneOnEveryResize)
{
    Form form{filling};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const ClientCase &c : clientCases) {
        SCOPED_TRACE(std::to_string(c.client.width()) + "x" + std::to_string(c.client.height()));
        form.showNormal();
        form.resize(c.client);
        ASSERT_TRUE(waitUntil([&] { return form.clientArea()->size() == c.client; }));
        EXPECT_DOUBLE_EQ(form.factor(), c.factor);
        EXPECT_EQ(form.scale().origin, c.origin);
        for (const ControlSpec &spec : controls) {
            QWidget *w = form.control(spec.name);
            if (spec.kind == ControlKind::Line)
                continue;
            const QRect one = atFactorOne(spec);
            const QRect expected(c.origin + QPoint(qRound(one.left() * c.factor), qRound(one.top() * c.factor)),
                                 c.origin + QPoint(qRound((one.right() + 1) * c.factor) - 1,
                                                   qRound((one.bottom() + 1) * c.factor) - 1));
            EXPECT_EQ(w->geometry(), expected) << spec.name;
            // Fonts grow and shrink with the rest, but an em never falls under nine device pixels.
            const qreal pixels = QFontInfo(w->font()).pixelSize() * form.devicePixelRatioF();
            const FontSpec &font = spec.font.face.empty() ? filling.form.font : spec.font;
            const qreal wanted = font.points * c.factor * w->logicalDpiY() / 72.0;
            EXPECT_GE(pixels, std::max(9.0, std::floor(wanted)) - 0.5) << spec.name;
            EXPECT_LE(pixels, std::max(9.0, wanted) + 1.0) << spec.name;
        }
        // Controls that touch at factor 1 touch at every factor.
        EXPECT_EQ(form.control("Cmdleft")->geometry().right() + 1, form.control("Cmdright")->geometry().left());
        const auto *line = qobject_cast<LineShape *>(form.control("Line1"));
        EXPECT_EQ(line->from(), c.origin + QPoint(qRound(8 * c.factor), qRound(100 * c.factor)));
        EXPECT_EQ(line->penWidth(), std::max(1, qRound(2 * c.factor)));
        // A click lands on the button the person sees there.
        QSignalSpy clicks(form.find<CommandButton>("Cmdright"), &QPushButton::clicked);
        const QPoint seen = form.control("Cmdright")->geometry().center();
        QTest::mouseClick(form.clientArea()->childAt(seen), Qt::LeftButton);
        EXPECT_EQ(clicks.count(), 1);
    }
}

TEST(Scale, AtFactorOneEveryControlAndFontIsTheLayouts)
{
    Form form{filling};
    form.show();
    form.resize(200, 120);
    ASSERT_TRUE(waitUntil([&] { return form.clientArea()->size() == QSize(200, 120); }));
    ASSERT_EQ(form.scale(), Scale{});
    for (const ControlSpec &spec : controls) {
        if (spec.kind == ControlKind::Line)
            continue;
        EXPECT_EQ(form.control(spec.name)->geometry(), atFactorOne(spec)) << spec.name;
        const FontSpec &font = spec.font.face.empty() ? filling.form.font : spec.font;
        EXPECT_DOUBLE_EQ(form.control(spec.name)->font().pointSizeF(), font.points) << spec.name;
    }
}

TEST(Scale, AWindowTooLargeForTheScreenIsScaledDownWholeToFitItsWorkArea)
{
    Form form{tooLarge};
    form.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect work = form.screen()->availableGeometry();
    ASSERT_GT(px(tooLarge.form.clientWidth), work.width());  // the premise: it would not fit
    EXPECT_LT(form.factor(), 1.0);
    ASSERT_TRUE(waitUntil([&] { return work.contains(form.frameGeometry()); }));
    EXPECT_EQ(form.clientArea()->size(), scaled(form.clientSize(), form.factor()));
    // Its controls shrink with it, in place.
    const ControlSpec &right = controls[1];
    EXPECT_EQ(form.control(right.name)->geometry(), scaled(atFactorOne(right), form.factor()));
}
