// Times a cue through a whole program on an X display, from a recording of the sound server's sink:
// Return is pressed on the program's window, and the cue's first
// sample is found in a capture of the sink's monitor by the clip's own samples. The game (Return on
// its title window plays the opening cue as the game window opens) and a bare window (bare_sound) are
// measured in turns in the same run, each measurement in a fresh process of its own: Qt 6.4's
// QSoundEffect, replayed cue after cue in one process, now and then stays silent, and the game's
// opening cue is heard once a run anyway. Also measured: the processor time of the program and every
// process it starts, from the key to the cue's end.
//
//   cue_timing --game PATH --bare PATH --clip must.wav [--server pulse|pipewire] [--rounds N] [--load N]
//
// It starts its own sound server (a null sink); the X display with a window manager is the caller's
// (cue_timing.sh starts one). --load N runs N busy processes beside the programs.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <optional>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

#include "HeardClip.h"
#include "SoundServer.h"
#include "support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

double monotonicSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The processor time of a process and of every process under it, living and ended, in seconds.
double treeProcessorSeconds(qint64 pid)
{
    const double tick = double(::sysconf(_SC_CLK_TCK));
    double total = 0;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Parents of every process, to find the descendants of pid.
    std::vector<std::pair<qint64, qint64>> parents;
    std::vector<std::pair<qint64, double>> times;
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 p = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The fields after the command name, which may hold spaces, start after its closing bracket.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 15)
            continue;
        // state ppid ... utime(12) stime(13) cutime(14) cstime(15), counted from the state as 0.
        parents.push_back({p, fields[1].toLongLong()});
        times.push_back({p, (fields[11].toDouble() + fields[12].toDouble() + fields[13].toDouble()
                             + fields[14].toDouble()) / tick});
    }
    std::vector<qint64> tree{pid};
    for (size_t i = 0; i < tree.size(); ++i)
        for (const auto &[child, parent] : parents)
            if (parent == tree[i])
                tree.push_back(child);
    for (const auto &[p, seconds] : times)
        if (std::find(tree.begin(), tree.end(), p) != tree.end())
            total += seconds;
    return total;
}

// The processor time of the threads of a process with one of these names, in seconds: the game's
// sound thread and its link's thread to the sound server.
double threadsProcessorSeconds(qint64 pid, const QStringList &names)
{
    const double tick = double(::sysconf(_SC_CLK_TCK));
    double total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + "/" + task + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QString name = QString::fromUtf8(line.mid(line.indexOf('(') + 1, line.lastIndexOf(')') - line.indexOf('(') - 1));
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() >= 13 && names.contains(name))
            total += (fields[11].toDouble() + fields[12].toDouble()) / tick;
    }
    return total;
}

// A capture of the sink's monitor whose samples are put on the monotonic clock: each read of the
// capture says that its last sample was played at that moment or before, so the smallest gap seen
// between the clock and the samples' own count is the capture's time base, good to the capture's
// shortest delivery.
class TimedRecording {
public:
    TimedRecording()
    {
        parec_.setStandardInputFile(QProcess::nullDevice());
        parec_.start("parec", {"--device=test.monitor", "--raw", "--format=s16le", "--channels=1",
                               QStringLiteral("--rate=%1").arg(SoundServer::sampleRate), "--latency-msec=5"});
        recording_ = parec_.waitForStarted(5000);
    }
    ~TimedRecording()
    {
        parec_.kill();
        parec_.waitForFinished(3000);
    }
    bool isRecording() const { return recording_; }

    // Takes in what has arrived, waiting up to a few milliseconds for it.
    void take(int waitMs = 2)
    {
        parec_.waitForReadyRead(waitMs);
        const QByteArray more = parec_.readAllStandardOutput();
        if (more.isEmpty())
            return;
        samples_ += more;
        const double offset = monotonicSeconds() - double(samples_.size() / 2) / SoundServer::sampleRate;
        if (!held_ && (!base_ || offset < *base_))
            base_ = offset;
    }
    // Takes in samples for a while from the first that arrive, so that the time base has settled;
    // says whether samples arrived.
    bool takeFor(std::chrono::milliseconds span)
    {
        const double giveUp = monotonicSeconds() + 10;
        while (!base_ && monotonicSeconds() < giveUp)
            take();
        const double until = monotonicSeconds() + std::chrono::duration<double>(span).count();
        while (base_ && monotonicSeconds() < until)
            take();
        return base_.has_value();
    }
    // Keeps the time base as it stands: from here on a read that comes early (the server catching
    // up after a stall, a busy capture) would move it.
    void holdTimeBase() { held_ = true; }
    const QByteArray &samples() const { return samples_; }
    int msSoFar() const { return int(samples_.size() / 2 * 1000 / SoundServer::sampleRate); }
    // The moment, on the monotonic clock, at which the sample that many ms into the recording played.
    double momentOf(double ms) const { return *base_ + ms / 1000; }
    int msAt(double moment) const { return int((moment - *base_) * 1000); }

private:
    QProcess parec_;
    QByteArray samples_;
    std::optional<double> base_;
    bool held_ = false;
    bool recording_ = false;
};

struct Program {
    const char *name;
    QString path;
    QStringList arguments;
    QString title;            // of the window that takes Return
    bool saysReady;           // says "ready" on standard output once its clip is loaded
    bool pressAgainIfIgnored; // shows by its processor time whether it took the key
};

struct Measurement {
    bool heard = false;
    bool whole = false;
    double toSoundMs = 0;
    double processorMs = 0;
    double soundThreadsMs = 0;  // of that, the game's sound threads
};

// Runs a program, waits for its window, presses Return on it and times the cue.
class Timer {
public:
    explicit Timer(const ClipSamples &clip, bool pipeWire) : clip_(clip), pipeWire_(pipeWire)
    {
        display_ = XOpenDisplay(nullptr);
    }
    ~Timer()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    bool hasDisplay() const { return display_; }

    std::optional<Measurement> measure(const Program &program)
    {
        QProcess process;
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process.start(program.path, program.arguments);
        const auto result = measureRunning(program, process);
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
        return result;
    }

private:
    bool xdotool(const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess tool;
        tool.setStandardInputFile(QProcess::nullDevice());
        tool.start("xdotool", arguments);
        const bool ok = tool.waitForFinished(30000) && tool.exitCode() == 0;
        if (output)
            *output = tool.readAllStandardOutput();
        return ok;
    }

    // Presses and releases Return on the window; gives the moment the press reached the X server.
    // Sent to the window itself: with keys through the X server's test extension to the focused
    // window, the cue of either program was now and then not heard at all here; with the key sent to
    // the window it always was.
    double pressReturn(const QByteArray &window)
    {
        XKeyEvent key{};
        key.type = KeyPress;
        key.display = display_;
        key.window = Window(window.toULong());
        key.root = DefaultRootWindow(display_);
        key.time = CurrentTime;
        key.same_screen = True;
        key.keycode = XKeysymToKeycode(display_, XK_Return);
        XSendEvent(display_, key.window, True, KeyPressMask, reinterpret_cast<XEvent *>(&key));
        XSync(display_, False);
        const double pressed = monotonicSeconds();
        key.type = KeyRelease;
        XSendEvent(display_, key.window, True, KeyReleaseMask, reinterpret_cast<XEvent *>(&key));
        XSync(display_, False);
        return pressed;
    }

    static constexpr int maxPresses = 5;

    std::optional<Measurement> measureRunning(const Program &program, QProcess &process)
    {
        if (!process.waitForStarted(10000))
            return std::nullopt;
        QByteArray window;
        if (!xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + program.title + "$"}, &window))
            return std::nullopt;
        window = window.split('\n').first();
        if (!xdotool({"windowactivate", "--sync", QString::fromLatin1(window)}))
            return std::nullopt;
        // A person looks at the window a moment before pressing (here 2 s with the recording's
        // start): the game gets its sound ready in that time, the bare window loads its clip.
        QThread::msleep(1000);
        if (program.saysReady) {
            QByteArray said;
            if (!waitUntil([&] { return (said += process.readAllStandardOutput()).contains("ready"); }, 30s))
                return std::nullopt;
        }
        TimedRecording recording;
        if (!recording.isRecording())
            return std::nullopt;
        if (!recording.takeFor(1000ms))
            return std::nullopt;
        recording.holdTimeBase();

        const QStringList soundThreads{"sound", "sound server"};
        double processorBefore = 0, soundBefore = 0, pressed = 0;
        // A Qt window gives Return to its focused button only once it knows it is the active window,
        // which on a busy machine can come after the window manager made it so: a key the game did
        // not take (it used no processor time in the next 2 s, where opening the game window takes
        // 100 ms and more) is pressed again, and only the press that was taken is timed.
        for (int press = 1;; ++press) {
            processorBefore = treeProcessorSeconds(process.processId());
            soundBefore = threadsProcessorSeconds(process.processId(), soundThreads);
            pressed = pressReturn(window);
            if (!program.pressAgainIfIgnored || press == maxPresses)
                break;
            const double lookUntil = pressed + 2;
            bool taken = false;
            while (!taken && monotonicSeconds() < lookUntil) {
                recording.take(10);
                taken = treeProcessorSeconds(process.processId()) - processorBefore >= 0.03;
            }
            if (taken)
                break;
            std::printf("note %s: Return not taken, pressed again\n", program.name);
        }
        // Looked for in the whole recording, which holds nothing else: the capture's time base can be
        // off by what the sink renders ahead, and a clip looked for after a moment put too late
        // would be missed.
        const int fromMs = 0;

        Measurement m;
        HeardClip run;
        const double giveUp = pressed + 15;
        double lastLook = 0;
        while (monotonicSeconds() < giveUp) {
            recording.take();
            if (monotonicSeconds() - lastLook < 0.05)
                continue;
            lastLook = monotonicSeconds();
            run = findClip(recording.samples(), clip_, fromMs);
            if (run.ended())
                break;
            // Heard, but its end never came in a second past its length: cut or stuttering.
            if (run.heard() && recording.msSoFar() > run.startMs + clip_.samples.size() / 2 * 1000 / SoundServer::sampleRate + 1000)
                break;
        }
        const double processorAfter = treeProcessorSeconds(process.processId());
        const double soundAfter = threadsProcessorSeconds(process.processId(), soundThreads);
        m.processorMs = (processorAfter - processorBefore) * 1000;
        m.soundThreadsMs = (soundAfter - soundBefore) * 1000;
        if (!run.heard()) {
            // Not the clip's own samples: a player that converts the clip itself (rate, format,
            // volume) is then timed by the first loud stretch after the key, and not counted whole.
            const QList<Heard> loud = heardIn(recording.samples());
            const auto after = std::find_if(loud.begin(), loud.end(), [&](const Heard &h) {
                return recording.momentOf(h.start) > pressed - 0.1;
            });
            if (after == loud.end())
                return m;
            std::printf("note %s: heard by loudness, not sample for sample\n", program.name);
            m.heard = true;
            m.toSoundMs = (recording.momentOf(after->start) - pressed) * 1000;
            return m;
        }
        m.heard = true;
        m.whole = pipeWire_ ? run.ended() : run.whole();
        // The first block found may not be the clip's first, if the capture lost that one.
        m.toSoundMs = (recording.momentOf(run.clipStartMs) - pressed) * 1000;
        m.processorMs = (processorAfter - processorBefore) * 1000;
        m.soundThreadsMs = (soundAfter - soundBefore) * 1000;
        return m;
    }

    const ClipSamples &clip_;
    bool pipeWire_;
    Display *display_ = nullptr;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
    std::vector<double> toSound, processor;
    int silent = 0, cut = 0;
    void add(const Measurement &m)
    {
        if (!m.heard) {
            ++silent;
            return;
        }
        if (!m.whole)
            ++cut;
        toSound.push_back(m.toSoundMs);
        processor.push_back(m.processorMs);
    }
    void print(const char *name) const
    {
        const auto [low, high] = std::minmax_element(toSound.begin(), toSound.end());
        std::printf("%-5s key -> first sample: median %.1f ms (%.1f - %.1f), %zu heard, %d silent, %d not whole; "
                    "processor time key -> cue end: median %.0f ms\n",
                    name, median(toSound), toSound.empty() ? NAN : *low, toSound.empty() ? NAN : *high,
                    toSound.size(), silent, cut, median(processor));
    }
};

// Busy processes beside the programs, as other work on the machine: stopped by their pids.
class Load {
public:
    explicit Load(int processes)
    {
        for (int i = 0; i < processes; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                for (;;)
                    asm volatile("" ::: "memory");  // a loop the compiler keeps
            }
            if (pid > 0)
                pids_.push_back(pid);
        }
    }
    ~Load()
    {
        for (pid_t pid : pids_)
            ::kill(pid, SIGKILL);
    }

private:
    std::vector<pid_t> pids_;
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString game, bare, clipPath, server = "pulse", only;
    int rounds = 7, load = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString &key = args[i], &value = args[i + 1];
        if (key == "--game") game = value;
        else if (key == "--bare") bare = value;
        else if (key == "--clip") clipPath = value;
        else if (key == "--server") server = value;
        else if (key == "--rounds") rounds = value.toInt();
        else if (key == "--load") load = value.toInt();
        else if (key == "--only") only = value;
    }
    if (game.isEmpty() || bare.isEmpty() || clipPath.isEmpty()) {
        std::fprintf(stderr, "usage: cue_timing --game PATH --bare PATH --clip must.wav [--server pulse|pipewire] [--rounds N] [--load N]\n");
        return 2;
    }
    const ClipSamples clip = clipFromWave(clipPath);
    if (clip.samples.isEmpty()) {
        std::fprintf(stderr, "%s is not a 16-bit mono clip at %d Hz\n", qPrintable(clipPath), SoundServer::sampleRate);
        return 1;
    }
    // No session bus: a desktop's bus would bring the accessibility bridge, which hands every key to
    // the accessibility registry before the window sees it, and with no registry here the key waits
    // for its answer for seconds. Set before the sound server, whose own bus is its own affair.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/scallywise-no-session-bus");
    const bool pipeWire = server == "pipewire";
    SoundServer sound(pipeWire ? SoundServer::Kind::PipeWire : SoundServer::Kind::PulseAudio);
    if (!sound.isRunning()) {
        std::fprintf(stderr, "the sound server did not start:\n%s\n", qPrintable(sound.log()));
        return 1;
    }
    Timer timer(clip, pipeWire);
    if (!timer.hasDisplay()) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const Program programs[] = {
        {"game", game, {}, "SCALLYWISE", false, true},
        {"bare", bare, {clipPath}, "bare cue", true, false},
    };
    std::printf("== %s, %d busy processes, %d rounds\n", pipeWire ? "PipeWire (pipewire-pulse)" : "PulseAudio", load, rounds);
    std::fflush(stdout);
    Load busy(load);
    Figures figures[2];
    for (int round = 0; round < rounds; ++round) {
        // Each round the other program goes first, so that neither always follows the other.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round + turn) % 2;
            if (!only.isEmpty() && only != programs[which].name)
                continue;
            const std::optional<Measurement> m = timer.measure(programs[which]);
            if (!m) {
                std::printf("unmeasured %s: no window, no clip loaded or no recording\n", programs[which].name);
                continue;
            }
            // One line a measurement, for cue_timing.sh to gather: name, heard, ms to the first sample,
            // processor ms, whole, of the processor ms the game's sound threads'.
            std::printf("measured %s %d %.1f %.0f %d %.0f\n", programs[which].name, int(m->heard), m->toSoundMs,
                        m->processorMs, int(m->whole), m->soundThreadsMs);
            std::fflush(stdout);
            figures[which].add(*m);
        }
    }
    if (!only.isEmpty())
        return 0;
    figures[0].print("game");
    figures[1].print("bare");
    const double ratio = median(figures[0].toSound) / median(figures[1].toSound);
    std::printf("ratio game/bare: first sample %.2fx, processor %.2fx\n", ratio,
                median(figures[0].processor) / median(figures[1].processor));
    return 0;
}
