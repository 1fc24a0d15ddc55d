// Sound comes back: a sound server killed under the game and started again, twice, however long it
// was away; its sink suspended and the server frozen while a cue is asked for, twice, as when the
// machine sleeps; and the default output switched twice, each time between two cues. A cue while no server is there returns at once and
// the game goes on; the next cue after the server answers again is heard, on the default sink of the
// moment. Each case runs in a process of its own, since a process reaches a sound server once.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <gtest/gtest.h>

#include "HeardClip.h"
#include "SoundServer.h"
#include "TestClips.h"
#include "support/WaitUntil.h"
#include "sound/MMControl.h"
#include "sound/WaveFolder.h"
#include "support/CaseAlone.h"

namespace {

using namespace std::chrono_literals;

enum class Scenario {
    ServerComesBack,      // the server is killed, stays away, and is started again on the same socket
    DefaultSinkSwitched,  // a second sink is made the default between two cues
    SinkSuspended,        // the sink is suspended while a cue is asked for, and woken after
    ServerFrozen,         // the server is stopped while a cue is asked for, and continued after
};

struct ServerCase {
    const char *name;
    SoundServer::Kind server;
    Scenario scenario;
    std::chrono::seconds away;
};

// Qt's own reconnection tries once, about three seconds after the loss: away for less and for
// more than that, under both servers a desktop has.
constexpr ServerCase serverCases[] = {
    {"PulseAudioBackAfter1s", SoundServer::Kind::PulseAudio, Scenario::ServerComesBack, 1s},
    {"PulseAudioBackAfter10s", SoundServer::Kind::PulseAudio, Scenario::ServerComesBack, 10s},
    {"PipeWirePulseBackAfter5s", SoundServer::Kind::PipeWire, Scenario::ServerComesBack, 5s},
    {"PulseAudioDefaultSinkSwitched", SoundServer::Kind::PulseAudio, Scenario::DefaultSinkSwitched, 0s},
    {"PipeWireDefaultSinkSwitched", SoundServer::Kind::PipeWire, Scenario::DefaultSinkSwitched, 0s},
    // Asleep for less and for more than the clip's length with the voice's allowance for a late end.
    {"PulseAudioSinkSuspended1s", SoundServer::Kind::PulseAudio, Scenario::SinkSuspended, 1s},
    {"PulseAudioSinkSuspended5s", SoundServer::Kind::PulseAudio, Scenario::SinkSuspended, 5s},
    {"PipeWireSinkSuspended5s", SoundServer::Kind::PipeWire, Scenario::SinkSuspended, 5s},
    {"PulseAudioFrozen1s", SoundServer::Kind::PulseAudio, Scenario::ServerFrozen, 1s},
    {"PulseAudioFrozen5s", SoundServer::Kind::PulseAudio, Scenario::ServerFrozen, 5s},
    {"PipeWirePulseFrozen5s", SoundServer::Kind::PipeWire, Scenario::ServerFrozen, 5s},
};

// Set in the process a case runs in by itself.
constexpr char caseAloneVariable[] = "SCALLYWISE_SERVER_CASE_ALONE";
// Long enough for any run to be heard, stutter and all, on a machine at its busiest.
constexpr auto hearingTimeout = 30s;
// Hearings cut by PipeWire's stutter cued again, at most.
constexpr int stutterRetries = 3;
// How often the server goes away and comes back in one game.
constexpr int timesAway = 2;
// A case's own process: its servers start in seconds, its hearings are bounded above.
constexpr auto caseTimeout = 300s;

class ServerReturn : public ::testing::TestWithParam<ServerCase> {
protected:
    void SetUp() override
    {
        if (!alone())
            return;
        ASSERT_TRUE(folder.isValid());
        qputenv(waves::overrideVariable, folder.path().toUtf8());
        const QByteArray wave = testclips::glideClip(600ms);
        testclips::writeFile(folder.filePath("tone.wav"), wave);
        clip = clipFromWaveBytes("tone.wav", wave);
        ASSERT_GT(clip.samples.size(), 0);
    }
    void TearDown() override { qunsetenv(waves::overrideVariable); }

    static bool alone() { return qEnvironmentVariableIsSet(caseAloneVariable); }

    // Runs this one case in a fresh process of this program and passes on what it says.
    static void runAlone()
    {
        const CaseAloneRun run =
            runCaseAlone(caseAloneVariable, caseTimeout, QProcessEnvironment::systemEnvironment(), false);
        ASSERT_TRUE(run.started);
        if (!run.endedInTime)
            FAIL() << "the case did not end within " << caseTimeout.count() << " s";
        EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
        EXPECT_EQ(run.exitCode, 0) << "the case failed in its own process (its output is above)";
    }

    static void cue(MMControl &player)
    {
        player.setCommand("open");
        player.setCommand("play");
        player.setCommand("prev");
    }

    // PipeWire's graph, here with no realtime priority, now and then lets a cycle go by without the
    // stream: holes of 512 to 2048 samples, which failed 3 runs in 8 on an idle machine and half the
    // hearings at load 2, now and then at the clip's very start or end, where PulseAudio passes every
    // sample. Under it a hearing counts when it runs from the clip's first 100 ms to its end, and one
    // that was heard but not through is cued again, up to stutterRetries times; under PulseAudio a
    // hearing must be whole.
    bool heardThrough(const HeardClip &run) const
    {
        return GetParam().server == SoundServer::Kind::PipeWire ? run.ended() : run.whole();
    }

    // Cues the clip until it is heard through; gives every hearing, the first cue's first. Each is
    // recorded until it is heard through, or heard and over, or for the hearing timeout.
    std::vector<HeardClip> hear(MMControl &player, Recording &recording) const
    {
        std::vector<HeardClip> hearings;
        int fromMs = 0;
        for (;;) {
            cue(player);
            HeardClip run;
            recording.recordUntil(
                [&](const QByteArray &samples) {
                    run = findClip(samples, clip, fromMs);
                    const qint64 recordedMs = samples.size() / 2 * 1000 / SoundServer::sampleRate;
                    return heardThrough(run) || (run.heard() && !player.runSounding() && recordedMs > run.endMs + 500);
                },
                hearingTimeout);
            hearings.push_back(run);
            if (heardThrough(run) || !run.heard() || GetParam().server != SoundServer::Kind::PipeWire
                || int(hearings.size()) > stutterRetries)
                return hearings;
            std::printf("[ stutter  ] %s, cued again\n", qPrintable(run.describe()));
            fromMs = run.endMs;
        }
    }

    void serverComesBack(SoundServer &server, MMControl &player);
    void defaultSinkSwitched(SoundServer &server, MMControl &player);
    void wokenAfterSleep(SoundServer &server, MMControl &player);

    QTemporaryDir folder;
    ClipSamples clip;
};

void ServerReturn::serverComesBack(SoundServer &server, MMControl &player)
{
    const ServerCase &c = GetParam();
    {
        Recording before;
        ASSERT_TRUE(before.isRecording());
        const HeardClip run = hear(player, before).back();
        ASSERT_TRUE(heardThrough(run)) << "before the server went away: " << run.describe().toStdString();
    }

    // Every loss is followed, not only the first.
    for (int time = 1; time <= timesAway; ++time) {
        SCOPED_TRACE(QStringLiteral("away for the %1. time").arg(time).toStdString());
        QElapsedTimer away;
        away.start();
        server.crash();
        // With no server there, the cue returns and the events queued behind it are handled while the
        // server is still away: a cue that waited for a server would wait for ever here.
        cue(player);
        bool gameAnswered = false;
        QTimer::singleShot(0, [&] { gameAnswered = true; });
        EXPECT_TRUE(waitUntil([&] { return gameAnswered; }, hearingTimeout))
            << "the game handled no event while the sound server was away";
        QTest::qWait(int(std::max<qint64>(0, std::chrono::milliseconds(c.away).count() - away.elapsed())));

        ASSERT_TRUE(server.restart()) << server.log().toStdString();
        QElapsedTimer sinceBack;
        sinceBack.start();
        Recording after;
        const qint64 recordingFrom = sinceBack.elapsed();
        ASSERT_TRUE(after.isRecording());
        const std::vector<HeardClip> hearings = hear(player, after);
        const HeardClip &first = hearings.front(), &run = hearings.back();
        EXPECT_TRUE(first.heard()) << "the first cue after the server came back from " << c.away.count()
                                   << " s away: " << first.describe().toStdString();
        EXPECT_TRUE(heardThrough(run)) << "after the server came back from " << c.away.count()
                                       << " s away: " << run.describe().toStdString();
        if (first.heard())
            std::printf("[  figure  ] %s: the cue heard %lld ms after the server answered again\n", c.name,
                        static_cast<long long>(recordingFrom + first.startMs));
        // The next loss comes between two cues: this one is over, as its player says.
        ASSERT_TRUE(waitUntil([&] { return !player.runSounding(); }, 30s));
    }
}

void ServerReturn::defaultSinkSwitched(SoundServer &server, MMControl &player)
{
    // The default goes from the first sink to each of these in turn.
    const QStringList nextDefaults{"b", "c"};
    for (const QString &sink : nextDefaults)
        ASSERT_TRUE(server.addSink(sink));
    QString oldDefault = "test";
    for (const QString &newDefault : nextDefaults) {
        SCOPED_TRACE(("default from " + oldDefault + " to " + newDefault).toStdString());
        Recording onOld(oldDefault), onNew(newDefault);
        ASSERT_TRUE(onOld.isRecording());
        ASSERT_TRUE(onNew.isRecording());
        const HeardClip first = hear(player, onOld).back();
        ASSERT_TRUE(heardThrough(first)) << "on the old default sink: " << first.describe().toStdString();
        // The new output comes between two cues: the first cue is over, as its player says.
        ASSERT_TRUE(waitUntil([&] { return !player.runSounding(); }, 30s));

        ASSERT_TRUE(server.setDefaultSink(newDefault));
        const std::vector<HeardClip> hearings = hear(player, onNew);
        const HeardClip &firstOnNewDefault = hearings.front(), &onNewDefault = hearings.back();
        const QByteArray heardOnOld = onOld.stop();
        const HeardClip onOldDefault = findClip(heardOnOld, clip, first.endMs);
        const std::string sounds = "; sounds on the old default sink: " + describe(heardIn(heardOnOld)).toStdString()
            + ", on the new: " + describe(heardIn(onNew.stop())).toStdString();
        EXPECT_TRUE(firstOnNewDefault.heard()) << "the first cue on the new default sink: "
                                               << firstOnNewDefault.describe().toStdString() << sounds;
        EXPECT_TRUE(heardThrough(onNewDefault)) << "on the new default sink: " << onNewDefault.describe().toStdString() << sounds;
        EXPECT_FALSE(onOldDefault.heard()) << "on the old default sink after " << first.endMs
                                           << " ms: " << onOldDefault.describe().toStdString() << sounds;
        ASSERT_TRUE(waitUntil([&] { return !player.runSounding(); }, 30s));
        oldDefault = newDefault;
    }
}

void ServerReturn::wokenAfterSleep(SoundServer &server, MMControl &player)
{
    const ServerCase &c = GetParam();
    const bool frozen = c.scenario == Scenario::ServerFrozen;
    {
        Recording before;
        ASSERT_TRUE(before.isRecording());
        const HeardClip run = hear(player, before).back();
        ASSERT_TRUE(heardThrough(run)) << "before the sleep: " << run.describe().toStdString();
        ASSERT_TRUE(waitUntil([&] { return !player.runSounding(); }, 30s));
    }
    for (int time = 1; time <= timesAway; ++time) {
        SCOPED_TRACE(QStringLiteral("asleep for the %1. time").arg(time).toStdString());
        QElapsedTimer asleep;
        asleep.start();
        if (frozen) {
            server.freeze();
        } else {
            ASSERT_TRUE(server.suspendSink("test", true)) << "the sink could not be suspended";
            ASSERT_TRUE(waitUntil([&] { return server.sinkSuspended("test"); }, 10s)) << "the sink was never suspended";
        }
        // Asked for while the server sleeps: the game goes on at once.
        cue(player);
        bool gameAnswered = false;
        QTimer::singleShot(0, [&] { gameAnswered = true; });
        EXPECT_TRUE(waitUntil([&] { return gameAnswered; }, hearingTimeout))
            << "the game handled no event while the sound server slept";
        // A suspended sink takes the cue's stream all the same: the cue reached the server while it slept.
        if (!frozen) {
            EXPECT_TRUE(waitUntil([&] { return server.playbackStreams() > 0 || !player.runSounding(); }, 10s));
        }
        QTest::qWait(int(std::max<qint64>(0, std::chrono::milliseconds(c.away).count() - asleep.elapsed())));
        if (frozen)
            server.thaw();
        else
            ASSERT_TRUE(server.suspendSink("test", false)) << "the sink could not be woken";

        // The cue asked for in its sleep ends, heard late or not at all, in a time a child would wait
        // for a sound: it must not hold later cues back for ever.
        QElapsedTimer sinceWoken;
        sinceWoken.start();
        EXPECT_TRUE(waitUntil([&] { return !player.runSounding() && !player.runWaiting(); }, hearingTimeout))
            << "the cue asked for while the server slept never ended";
        std::printf("[  figure  ] %s: the cue asked for in the sleep over %lld ms after the wake\n", c.name,
                    static_cast<long long>(sinceWoken.elapsed()));

        Recording after;
        ASSERT_TRUE(after.isRecording());
        const std::vector<HeardClip> hearings = hear(player, after);
        const HeardClip &first = hearings.front(), &run = hearings.back();
        EXPECT_TRUE(first.heard()) << "the first cue after the wake: " << first.describe().toStdString();
        EXPECT_TRUE(heardThrough(run)) << "after the wake: " << run.describe().toStdString();
        ASSERT_TRUE(waitUntil([&] { return !player.runSounding(); }, 30s));
    }
}

TEST_P(ServerReturn, NextCueIsHeard)
{
    if (!alone()) {
        runAlone();
        return;
    }
    SoundServer server(GetParam().server);
    ASSERT_TRUE(server.isRunning()) << server.log().toStdString();
    MMControl player("waveaudio", "tone.wav");
    switch (GetParam().scenario) {
    case Scenario::ServerComesBack:
        serverComesBack(server, player);
        break;
    case Scenario::DefaultSinkSwitched:
        defaultSinkSwitched(server, player);
        break;
    case Scenario::SinkSuspended:
    case Scenario::ServerFrozen:
        wokenAfterSleep(server, player);
        break;
    }
    if (HasFailure())
        std::fprintf(stderr, "%s\n", qPrintable(server.log().right(4000)));
}

void PrintTo(const ServerCase &c, std::ostream *out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Servers, ServerReturn, ::testing::ValuesIn(serverCases),
                         [](const ::testing::TestParamInfo<ServerCase> &info) { return std::string(info.param.name); });

} // namespace
