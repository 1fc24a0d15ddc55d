// The form toolkit on a small window of its own: keys, events, transparency, lines and images.
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ActiveWindow.h"
#include "support/WaitUntil.h"

#include "toolkit/Form.h"

namespace {

using namespace toolkit;

// Places and sizes are in layout units, fifteen to a pixel (px(4800) is 320), so Lblclear is 60 by
// 60 pixels. Txtline has the lowest tab index and takes the focus first. Enter goes to Cmdok and
// Esc to Cmdcancel, and Cmdlocked starts disabled with Alt+L as its mnemonic. The lines at 2400
// and 2415 become pixel rows 160 and 161.
constexpr ControlSpec controls[] = {
    {.name = "Txtline", .kind = ControlKind::TextBox, .left = 150, .top = 150, .width = 1500, .height = 300,
     .tabIndex = 1},
    {.name = "Cmdok", .kind = ControlKind::CommandButton, .left = 150, .top = 600, .width = 1200, .height = 450,
     .caption = "OK", .flags = DefaultButton, .tabIndex = 2},
    {.name = "Cmdcancel", .kind = ControlKind::CommandButton, .left = 1500, .top = 600, .width = 1200,
     .height = 450, .caption = "Cancel", .flags = CancelButton, .tabIndex = 3},
    {.name = "Cmdlocked", .kind = ControlKind::CommandButton, .left = 3000, .top = 600, .width = 1200,
     .height = 450, .caption = "&Locked", .flags = Disabled, .tabIndex = 4},
    {.name = "Lblclear", .kind = ControlKind::Label, .left = 150, .top = 1500, .width = 900, .height = 900,
     .caption = "YOUR SCORE", .font = {"MS Serif", 12, true}, .foreColour = rgb(0xFFFFFF), .align = Align::Centre,
     .flags = Transparent},
    {.name = "Line1", .kind = ControlKind::Line, .left = 1500, .top = 2400, .foreColour = rgb(0x808080),
     .lineRight = 3000, .lineBottom = 2400, .lineWidth = 1},
    {.name = "Line2", .kind = ControlKind::Line, .left = 1500, .top = 2415, .foreColour = rgb(0xFFFFFF),
     .lineRight = 3000, .lineBottom = 2415, .lineWidth = 2},
};

// The client area, at 1500,1200 and 4800 by 3600 units, comes out at 100,80 and 320 by 240 pixels.
// Its colour 0x00C0C0 is what the pixel tests expect wherever nothing is drawn.
const Layout layout{
    .form = {.name = "frmTest", .caption = "test", .border = Border::FixedDialog, .clientLeft = 1500,
             .clientTop = 1200, .clientWidth = 4800, .clientHeight = 3600, .backColour = rgb(0x00C0C0)},
    .controls = controls,
    .menus = {},
};

// Members are built in declaration order: the form exists before the buttons are looked up, and
// the spies count from before any test sends input.
class Toolkit : public ::testing::Test {
protected:
    // Keys only reach the focused widget of an active window, so a test cannot start until the
    // window is active.
    void SetUp() override
    {
        form.showForm();
        testsupport::makeActive(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    Form form{layout};
    CommandButton *ok = form.find<CommandButton>("Cmdok");
    CommandButton *cancel = form.find<CommandButton>("Cmdcancel");
    CommandButton *locked = form.find<CommandButton>("Cmdlocked");
    QSignalSpy okClicks{ok, &QPushButton::clicked};
    QSignalSpy cancelClicks{cancel, &QPushButton::clicked};
    QSignalSpy lockedClicks{locked, &QPushButton::clicked};
};

}  // namespace

TEST_F(Toolkit, TheClientAreaHasItsExactSizeAndPlaceAndTheFirstControlHasTheFocus)
{
    EXPECT_EQ(form.clientArea()->size(), QSize(320, 240));
    EXPECT_EQ(form.clientArea()->mapToGlobal(QPoint(0, 0)), QPoint(100, 80));
    auto *box = form.find<TextBox>("Txtline");
    EXPECT_EQ(box->editor()->geometry(), QRect(QPoint(0, 0), box->size()));  // the edit field fills its control
    EXPECT_EQ(px(4800), 320);
    EXPECT_EQ(QApplication::focusWidget(), form.find<TextBox>("Txtline")->editor());
}

// The first Return and Escape reach the default and cancel buttons. Return on the cancel button
// then clicks it and not the default button, so OK stays at one click and Cancel reaches two.
TEST_F(Toolkit, EnterAndEscPressTheDefaultAndCancelButtons)
{
    QWidget *line = form.find<TextBox>("Txtline")->editor();
    QTest::keyClick(line, Qt::Key_Return);
    QTest::keyClick(line, Qt::Key_Escape);
    QTest::keyClick(cancel, Qt::Key_Return);  // a focused button takes Enter itself
    EXPECT_EQ(okClicks.count(), 1);
    EXPECT_EQ(cancelClicks.count(), 2);
}

// Keys are sent straight to the hidden button that still holds the focus, and none of Return,
// Enter or Space may click it.
TEST_F(Toolkit, AButtonHiddenWithTheFocusPressesNothing)
{
    ok->setFocus();
    ok->hide();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(ok, key);
    EXPECT_EQ(okClicks.count(), 0);
}

TEST_F(Toolkit, DisabledControlsRaiseNoEvents)
{
    QTest::mouseClick(locked, Qt::LeftButton);
    QTest::keyClick(form.find<TextBox>("Txtline")->editor(), Qt::Key_L, Qt::AltModifier);
    // The pause lets any queued click or typed character arrive before the counts are read.
    QTest::qWait(200);
    EXPECT_EQ(lockedClicks.count(), 0);
    EXPECT_EQ(form.find<TextBox>("Txtline")->text(), "");  // nor does Alt+L type an "l"
    // Once the button is enabled, the same Alt+L reaches it through its &Locked mnemonic.
    locked->setEnabled(true);
    QTest::keyClick(form.find<TextBox>("Txtline")->editor(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return lockedClicks.count() == 1; }));
}

TEST_F(Toolkit, TransparentLabelsWrapAtSpacesOverTheBackground)
{
    auto *label = form.find<QLabel>("Lblclear");
    EXPECT_TRUE(label->wordWrap());
    const QFontMetrics metrics(label->font());
    // The whole caption is wider than the 60-pixel label but SCORE alone is not, so the line
    // breaks at the space.
    EXPECT_GT(metrics.horizontalAdvance("YOUR SCORE"), label->width());  // so it breaks into two lines
    EXPECT_LE(metrics.horizontalAdvance("SCORE"), label->width());
    const QImage shown = form.clientArea()->grab().toImage();
    // A corner of the label that no letter reaches shows the window's colour through it.
    EXPECT_EQ(QColor(shown.pixel(label->geometry().bottomLeft() - QPoint(-1, 1))), QColor(0x00C0C0));
}

TEST_F(Toolkit, LinesAreDrawnOnTheirRowsWithTheirWidths)
{
    // Row 160 is Line1's single grey row, and Line2 fills rows 161 and 162 in white. Rows 159 and
    // 163 must show the background, so neither line is thicker or out of place. Column 150 lies
    // between the lines' ends at 100 and 200.
    const QImage shown = form.clientArea()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(150, 160)), QColor(0x808080));
    EXPECT_EQ(QColor(shown.pixel(150, 161)), QColor(0xFFFFFF));
    EXPECT_EQ(QColor(shown.pixel(150, 162)), QColor(0xFFFFFF));
    EXPECT_EQ(QColor(shown.pixel(150, 163)), QColor(0x00C0C0));
    EXPECT_EQ(QColor(shown.pixel(150, 159)), QColor(0x00C0C0));
}
