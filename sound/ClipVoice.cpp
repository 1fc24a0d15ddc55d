// One clip's voice, living on the sound thread: it takes the clip from the clips kept ready, has the
// sound server play it from its start, and lets a play that arrives while the clip sounds wait for
// that run to end.
#include "sound/ClipVoice.h"

#include "sound/ClipStore.h"
#include "sound/ServerLink.h"
#include "sound/WaveFolder.h"

#include <QThread>
#include <atomic>

namespace {

std::atomic<int> clipsMade{0};

}  // namespace

ClipVoice::ClipVoice(QObject *parent) : QObject(parent), clip_(clipsMade++), waitingRunTimer_(this)
{
    waitingRunTimer_.setSingleShot(true);
    connect(&waitingRunTimer_, &QTimer::timeout, this, [this] {
        if (runWaiting_)
            startRun();
    });
}

ClipVoice::~ClipVoice()
{
    // A voice deleted at the program's end, off the sound thread, leaves its clip to the link's end.
    ServerLink *link = ServerLink::existing();
    if (open_ && link && link->thread() == QThread::currentThread())
        link->drop(clip_);
}

void ClipVoice::open(const QStringList &folders, const QString &fileName)
{
    if (open_)
        return;
    const QString path = waves::find(folders, fileName);
    // Read whole here, or kept from when it was got ready, so that the server is only ever given a
    // clip the player can play, and no run reads a file.
    std::shared_ptr<const Clip> clip = path.isEmpty() ? nullptr : sound::clipAt(path);
    if (!clip)
        return;
    clipLength_ = clip->format.length;
    ServerLink &link = ServerLink::instance();
    connect(&link, &ServerLink::ended, this, &ClipVoice::runEnded, Qt::UniqueConnection);
    connect(&link, &ServerLink::broken, this, &ClipVoice::broken, Qt::UniqueConnection);
    link.load(clip_, std::move(clip));
    open_ = true;
    report();
}

void ClipVoice::play()
{
    if (!open_)
        return;
    if (runSounding()) {
        // At most one run waits: a third play while one waits would be heard no differently.
        runWaiting_ = true;
        waitingRunTimer_.start(std::chrono::milliseconds(runOver_.remainingTime()));
        report();
        return;
    }
    startRun();
}

bool ClipVoice::runSounding() const { return sounding_ && !runOver_.hasExpired(); }

void ClipVoice::startRun()
{
    runWaiting_ = false;
    waitingRunTimer_.stop();
    // A run the server never said had ended is one whose time is up: the link cuts it, so that
    // this run starts afresh.
    ServerLink::instance().play(clip_);
    sounding_ = true;
    runOver_.setRemainingTime(clipLength_ + lateEndAllowance);
    ++runsStarted_;
    report();
}

void ClipVoice::runEnded(int clip)
{
    if (clip != clip_)
        return;
    sounding_ = false;
    if (runWaiting_)
        startRun();
    else
        report();
}

void ClipVoice::broken(int clip)
{
    if (clip == clip_)
        close();
}

void ClipVoice::close()
{
    open_ = false;
    sounding_ = false;
    runWaiting_ = false;
    waitingRunTimer_.stop();
    report();
}

void ClipVoice::report()
{
    emit reported(open_, runsStarted_, runWaiting_, sounding_);
}
