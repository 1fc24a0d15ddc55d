// The word on show in the disabled answer box reads clearly, while it still looks and acts disabled.
#include <QApplication>
#include <QImage>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <iostream>
#include <map>

#include "toolkit/Contrast.h"
#include "support/GameDriver.h"
#include "support/WaitUntil.h"
#include "support/SchemeOnApp.h"

namespace {

using namespace std::chrono_literals;

struct Ink {
    QColor background;  // the colour most of the box is painted in
    QColor strongest;   // the pixel that stands out most from it: the middle of a letter's stroke
    double contrast() const { return toolkit::contrastRatio(strongest, background); }
};

// The word as it reads in the box: its editor's inside, within the frame, as the screen shows it.
Ink inkOf(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    auto most = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > most->second)
            most = it;
    Ink ink{QColor::fromRgb(most->first), QColor::fromRgb(most->first)};
    for (const auto &[rgb, count] : counts)
        if (toolkit::contrastRatio(QColor::fromRgb(rgb), ink.background) > ink.contrast())
            ink.strongest = QColor::fromRgb(rgb);
    return ink;
}

Ink wordInk(frmScallywise &w) { return inkOf(w.Txtspell->multi()->viewport()->grab().toImage()); }

// A colour scheme by its text, disabled text and box colours.
struct Scheme {
    const char *name;
    QRgb text, disabledText, base, disabledBase, window;
};

// qt6ct's darker.conf as its colour file gives it, and a dark scheme whose disabled text is a
// dim grey on near-black.
constexpr Scheme darkSchemes[] = {
    {"qt6ctDarker", 0xFFFFFFFF, 0xFF808080, 0xFF3D3D3D, 0xFF3D3D3D, 0xFF222020},
    {"DimGreyOnBlack", 0xFFFCFCFC, 0xFF5A5A5A, 0xFF141618, 0xFF1B1E20, 0xFF202326},
};

QPalette paletteOf(const Scheme &s)
{
    QPalette p = QApplication::palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Text, QColor::fromRgb(s.text));
        p.setColor(g, QPalette::WindowText, QColor::fromRgb(s.text));
        p.setColor(g, QPalette::Base, QColor::fromRgb(s.base));
        p.setColor(g, QPalette::Window, QColor::fromRgb(s.window));
    }
    p.setColor(QPalette::Disabled, QPalette::Text, QColor::fromRgb(s.disabledText));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(s.disabledText));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor::fromRgb(s.disabledBase));
    p.setColor(QPalette::Disabled, QPalette::Window, QColor::fromRgb(s.window));
    return p;
}

// The word on show reads at the clearest contrast, in the disabled look: the box's background is
// the scheme's disabled one, and its letters are neither the colour of a box that takes typing nor
// plain black or white.
void expectTheWordReadsClearly(frmScallywise &w, const char *scheme)
{
    SCOPED_TRACE(scheme);
    ASSERT_FALSE(w.Txtspell->isEnabled());
    ASSERT_FALSE(w.Txtspell->editor()->isEnabled()) << "a screen reader still hears a disabled box";
    const Ink ink = wordInk(w);
    std::cout << "[ figures  ] the word on show in the " << scheme << " scheme: ink " << ink.strongest.name().toStdString()
              << " on " << ink.background.name().toStdString() << ", " << ink.contrast() << ":1" << std::endl;
    EXPECT_GE(ink.contrast(), toolkit::clearestContrast)
        << "ink " << ink.strongest.name().toStdString() << " on " << ink.background.name().toStdString();
    const QPalette now = QApplication::palette();
    EXPECT_EQ(ink.background, now.color(QPalette::Disabled, QPalette::Base)) << "the disabled box's own background";
    EXPECT_NE(ink.strongest, now.color(QPalette::Active, QPalette::Text));
    EXPECT_NE(ink.strongest, QColor(Qt::black));
    EXPECT_NE(ink.strongest, QColor(Qt::white));
}

}  // namespace

TEST(Contrast, RatiosAreThoseOfTheWebsReadabilityGuidelines)
{
    // Known figures of the WCAG 2 formula.
    struct Case {
        QRgb a, b;
        double ratio;
    };
    const Case cases[] = {
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},
        {qRgb(0x76, 0x76, 0x76), qRgb(255, 255, 255), 4.54},
        {qRgb(0xBE, 0xBE, 0xBE), qRgb(0xEF, 0xEF, 0xEF), 1.62},
        {qRgb(0x12, 0x34, 0x56), qRgb(0x12, 0x34, 0x56), 1.0},
        // Pure primaries, which catch a swap of the red and blue weights.
        {qRgb(255, 0, 0), qRgb(0, 0, 255), 2.15},
        {qRgb(255, 0, 0), qRgb(0, 0, 0), 5.25},
        {qRgb(0, 0, 255), qRgb(0, 0, 0), 2.44},
        {qRgb(0, 255, 0), qRgb(0, 0, 0), 15.30},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(toolkit::contrastRatio(QColor(c.a), QColor(c.b)), c.ratio, 0.01);
        EXPECT_NEAR(toolkit::contrastRatio(QColor(c.b), QColor(c.a)), c.ratio, 0.01);
    }
    for (QRgb back : {qRgb(0xEF, 0xEF, 0xEF), qRgb(0x20, 0x20, 0x20), qRgb(0x80, 0x80, 0x80)})
        EXPECT_GE(toolkit::contrastRatio(toolkit::readableOn(QColor(0xBE, 0xBE, 0xBE), QColor(back)), QColor(back)),
                  toolkit::readableContrast);
    // The clearest contrast, where black or white can reach it.
    for (QRgb back : {qRgb(0xEF, 0xEF, 0xEF), qRgb(0x3D, 0x3D, 0x3D), qRgb(0x14, 0x16, 0x18)})
        EXPECT_GE(toolkit::contrastRatio(toolkit::readableOn(QColor(0x80, 0x80, 0x80), QColor(back), toolkit::clearestContrast),
                                         QColor(back)),
                  toolkit::clearestContrast);
}

TEST(WordOnShow, ReadsAtSevenToOneAndStaysDisabledInTheLightAndTheDarkSchemes)
{
    // The light scheme the program has with no desktop settings, and dark ones set before it starts.
    {
        GameDriver game;
        game.chooseLevel("easy");
        game.newWord();
        ASSERT_EQ(game.answerText(), game.w().currentWord()) << "the word is on show";
        expectTheWordReadsClearly(game.w(), "light");
    }
    for (const Scheme &dark : darkSchemes) {
        SchemeOnApp scheme(paletteOf(dark));
        GameDriver game;
        game.chooseLevel("easy");
        game.newWord();
        expectTheWordReadsClearly(game.w(), dark.name);
    }
}

TEST(WordOnShow, StaysClearWhenTheSchemeChangesWhileItShows)
{
    GameDriver game;
    game.chooseLevel("easy");
    game.newWord();
    const Ink light = wordInk(game.w());
    for (const Scheme &dark : darkSchemes) {
        {
            SchemeOnApp scheme(paletteOf(dark));
            // The box takes up the scheme as the window does, once the change has gone round.
            const QColor darkBox = QColor::fromRgb(dark.disabledBase);
            ASSERT_TRUE(waitUntil([&] { return wordInk(game.w()).background == darkBox; }, 10s)) << dark.name;
            expectTheWordReadsClearly(game.w(), dark.name);
        }
        ASSERT_TRUE(waitUntil([&] { return wordInk(game.w()).background == light.background; }, 10s));
        expectTheWordReadsClearly(game.w(), "light, once more");
        EXPECT_EQ(wordInk(game.w()).strongest.name(), light.strongest.name()) << "as before the dark scheme";
    }
}

TEST(WordOnShow, OtherDisabledControlsKeepTheDesktopsLook)
{
    GameDriver game;
    frmScallywise &w = game.w();
    ASSERT_FALSE(w.Cmdnextword->isEnabled()) << "NEW WORD waits for a level";
    const QPalette desktop = QApplication::palette(w.Cmdnextword);
    EXPECT_EQ(w.Cmdnextword->palette().color(QPalette::Disabled, QPalette::ButtonText),
              desktop.color(QPalette::Disabled, QPalette::ButtonText));
}
