// The player's command words with no sound server: what "open", "play" and "prev" do, and that a
// missing or broken clip, or a word the player does not know, leaves the game undisturbed.
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "TestClips.h"
#include "support/WaitUntil.h"
#include "sound/ClipVoice.h"
#include "sound/MMControl.h"
#include "sound/WaveFolder.h"

namespace {

using namespace std::chrono_literals;

// These tests run silent on any machine: Qt is pointed at a sound server that does not exist,
// before anything in the program first reaches for one.
const bool noSoundServer = qputenv("PULSE_SERVER", "unix:/nonexistent/scallywise-no-sound-server");

constexpr auto clipLength = 100ms;

class MMControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv(waves::overrideVariable, folder.path().toUtf8());
        testclips::writeFile(folder.filePath("good.wav"), testclips::toneClip(clipLength));
    }
    void TearDown() override { qunsetenv(waves::overrideVariable); }

    static void cue(MMControl &player)
    {
        player.setCommand("open");
        player.setCommand("play");
        player.setCommand("prev");
    }

    // Cues a player of a good clip and waits until it is heard of: the sound thread does the work of
    // every player in order, so by then it has done everything asked of the players before it.
    static void cueAGoodPlayerAndWait()
    {
        MMControl good("waveaudio", "good.wav");
        cue(good);
        ASSERT_TRUE(waitUntil([&] { return good.runsStarted() == 1; }));
    }

    QTemporaryDir folder;
};

TEST_F(MMControlTest, CueOpensTheClipAndStartsOneRun)
{
    MMControl player("waveaudio", "good.wav");
    cue(player);
    ASSERT_TRUE(waitUntil([&] { return player.runsStarted() == 1; }));
    EXPECT_TRUE(player.isOpen());
    EXPECT_FALSE(player.runWaiting());
}

// With no sound server, a cue is skipped at once: nothing waits for a server that is not there, not
// even for as long as the clip would have sounded (a minute here, far beyond the wait below), and the
// good clip stays open for when a server answers.
TEST_F(MMControlTest, WithoutAServerCuesAreSkippedAtOnce)
{
    testclips::writeFile(folder.filePath("long.wav"), testclips::toneClip(60s));
    MMControl player("waveaudio", "long.wav");
    cue(player);
    cue(player);
    cue(player);
    ASSERT_TRUE(waitUntil([&] { return player.runsStarted() >= 1 && !player.runSounding() && !player.runWaiting(); }, 20s))
        << player.runsStarted() << " runs started, one sounding: " << player.runSounding()
        << ", one waiting: " << player.runWaiting();
    EXPECT_TRUE(player.isOpen()) << "a good clip closed for want of a sound server";
}

TEST_F(MMControlTest, OpenSentToAnOpenPlayerKeepsTheClipItHas)
{
    MMControl player("waveaudio", "good.wav");
    cue(player);
    ASSERT_TRUE(waitUntil([&] { return player.isOpen(); }));
    QFile::remove(folder.filePath("good.wav"));

    cue(player);
    ASSERT_TRUE(waitUntil([&] { return player.runsStarted() == 2; }, 20s));
    EXPECT_TRUE(player.isOpen());
}

struct BrokenClip {
    const char *what;
    QByteArray bytes;  // written as the clip, unless null
    const char *deviceType = "waveaudio";
};

TEST_F(MMControlTest, MissingOrBrokenClipPlaysNothingAndTheGameGoesOn)
{
    const QByteArray good = testclips::toneClip(clipLength);
    const BrokenClip cases[] = {
        {"no clip file", QByteArray()},
        {"stray bytes", "RIFF? no, only some text saved under a clip's name"},
        {"an empty file", QByteArray("")},
        {"a header cut short", good.left(30)},
        {"samples cut short", good.left(good.size() / 2)},
        {"a device other than waveaudio", good, "cdaudio"},
    };
    for (const BrokenClip &c : cases) {
        QFile::remove(folder.filePath("broken.wav"));
        if (!c.bytes.isNull())
            testclips::writeFile(folder.filePath("broken.wav"), c.bytes);
        MMControl player(c.deviceType, "broken.wav");
        cue(player);
        cue(player);
        cueAGoodPlayerAndWait();
        EXPECT_FALSE(player.isOpen()) << c.what;
        EXPECT_EQ(player.runsStarted(), 0) << c.what;
    }
}

TEST_F(MMControlTest, NoClipFolderAtAllPlaysNothing)
{
    qputenv(waves::overrideVariable, folder.filePath("no such folder").toUtf8());
    MMControl player("waveaudio", "good.wav");
    cue(player);
    qputenv(waves::overrideVariable, folder.path().toUtf8());
    cueAGoodPlayerAndWait();
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(player.runsStarted(), 0);
}

TEST_F(MMControlTest, WordsOtherThanTheThreeDoNothing)
{
    const char *words[] = {"close", "stop", "pause", "Open", "PLAY", "open ", "", "sound"};
    for (const char *word : words) {
        MMControl player("waveaudio", "good.wav");
        player.setCommand(word);
        player.setCommand("play");
        cueAGoodPlayerAndWait();
        EXPECT_FALSE(player.isOpen()) << '"' << word << '"';
        EXPECT_EQ(player.runsStarted(), 0) << '"' << word << '"';
    }
}

TEST_F(MMControlTest, PlayAndPrevBeforeOpenDoNothing)
{
    MMControl player("waveaudio", "good.wav");
    player.setCommand("play");
    player.setCommand("prev");
    player.setCommand("play");
    cueAGoodPlayerAndWait();
    EXPECT_EQ(player.runsStarted(), 0);

    cue(player);
    ASSERT_TRUE(waitUntil([&] { return player.runsStarted() == 1; }));
    EXPECT_FALSE(player.runWaiting()) << "the plays sent before the player was open must not have waited";
}

} // namespace
