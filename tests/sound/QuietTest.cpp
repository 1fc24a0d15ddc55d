// What the game's sound says on standard error: with no sound server, one line that it plays without
// sound, however many cues go unheard; with a server, nothing. Each case runs in a process of its own,
// whose standard error is read whole: a process reaches a sound server once, and says a thing once.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "SoundServer.h"
#include "roster/Cues.h"
#include "sound/ClipStore.h"
#include "sound/MMControl.h"
#include "sound/WaveFolder.h"
#include "support/WaitUntil.h"
#include "support/CaseAlone.h"

namespace {

using namespace std::chrono_literals;

struct QuietCase {
    const char *name;
    bool server;
    SoundServer::Kind kind;
    QStringList saysOnStandardError;
};

const QuietCase quietCases[] = {
    {"NoServer", false, SoundServer::Kind::PulseAudio, {"No sound server answers; the game goes on without sound."}},
    {"PulseAudio", true, SoundServer::Kind::PulseAudio, {}},
    {"PipeWirePulse", true, SoundServer::Kind::PipeWire, {}},
};

constexpr char caseAloneVariable[] = "SCALLYWISE_QUIET_CASE_ALONE";
// Rounds of every cue of the game: enough that a line said per cue, or per burst, would show.
constexpr int rounds = 2;

class Quiet : public ::testing::TestWithParam<QuietCase> {
protected:
    static bool alone() { return qEnvironmentVariableIsSet(caseAloneVariable); }

    // Runs this one case in a fresh process of this program and gives its standard error.
    static QStringList standardErrorAlone()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A desktop session has its runtime folder; without one Qt says so on standard error.
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!environment.contains("XDG_RUNTIME_DIR"))
            environment.insert("XDG_RUNTIME_DIR", runtime.path());
        const CaseAloneRun run = runCaseAlone(caseAloneVariable, std::chrono::seconds(180), environment, true);
        EXPECT_TRUE(run.started);
        if (run.started && !run.endedInTime)
            ADD_FAILURE() << "the case did not end within 180 s";
        EXPECT_EQ(run.exitCode, 0) << "the case failed in its own process (its output is above)";
        const QString said = QString::fromUtf8(run.standardError);
        return said.split('\n', Qt::SkipEmptyParts);
    }

    // The game's way: the clips got ready while the title shows, then every cue of the table run,
    // each heard to its end (or skipped) before the next.
    static void playEveryCue()
    {
        QStringList clips;
        for (const roster::CueClip &c : roster::cues)
            clips << QString::fromUtf8(c.clip.data(), qsizetype(c.clip.size()));
        sound::prepare(clips);
        std::vector<std::unique_ptr<MMControl>> players;
        for (const QString &clip : clips)
            players.push_back(std::make_unique<MMControl>("waveaudio", clip));
        for (int round = 1; round <= rounds; ++round) {
            for (const auto &player : players) {
                player->setCommand("open");
                player->setCommand("play");
                player->setCommand("prev");
                ASSERT_TRUE(waitUntil([&] { return player->runsStarted() == round; }, 30s)) << qPrintable(player->fileName());
                ASSERT_TRUE(waitUntil([&] { return !player->runSounding(); }, 30s)) << qPrintable(player->fileName());
            }
        }
    }
};

TEST_P(Quiet, SaysOnlyThatThereIsNoSound)
{
    const QuietCase &c = GetParam();
    if (!alone()) {
        EXPECT_EQ(standardErrorAlone().join('\n').toStdString(), c.saysOnStandardError.join('\n').toStdString());
        return;
    }
    qputenv(waves::overrideVariable, (qEnvironmentVariable("SCALLYWISE_BUILD_DIR") + "/waves").toUtf8());
    std::unique_ptr<SoundServer> server;
    if (c.server) {
        server = std::make_unique<SoundServer>(c.kind);
        ASSERT_TRUE(server->isRunning()) << server->log().toStdString();
    } else {
        qputenv("PULSE_SERVER", "unix:/nonexistent/scallywise-no-sound-server");
    }
    playEveryCue();
}

void PrintTo(const QuietCase &c, std::ostream *out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Servers, Quiet, ::testing::ValuesIn(quietCases),
                         [](const ::testing::TestParamInfo<QuietCase> &info) { return std::string(info.param.name); });

}  // namespace
