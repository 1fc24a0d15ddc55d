// The one background thread on which every clip is loaded and played, so that the user-interface
// thread never waits for a file or a sound server.
#include "sound/SoundThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <utility>

namespace sound {
namespace {

QThread *running = nullptr;
QObject *onTheThread = nullptr;  // what posted work is done by

// How long the program's end waits for the sound thread, which never waits for a sound server and
// so has nothing long to finish; should it ever, the program does not wait, it leaves the thread.
constexpr int stopWaitMs = 1000;

void stop()
{
    QThread *thread = std::exchange(running, nullptr);
    thread->quit();
    if (thread->wait(QDeadlineTimer(stopWaitMs))) {
        delete std::exchange(onTheThread, nullptr);
        delete thread;
    }
}

} // namespace

QThread *thread()
{
    if (!running) {
        running = new QThread;
        running->setObjectName("sound");
        onTheThread = new QObject;
        onTheThread->moveToThread(running);
        running->start();
        qAddPostRoutine(stop);
    }
    return running;
}

void post(std::function<void()> work)
{
    thread();
    QMetaObject::invokeMethod(onTheThread, std::move(work));
}

} // namespace sound
