// The game's one way to the sound server, through PulseAudio's client library, which PipeWire's
// pipewire-pulse serves too: a connection kept open from before the first cue, and for each run of a
// clip a playback stream written from the clip in memory, whose drain says when the run has ended.
// A stream names no output, so every run goes to the default output of the moment. A connection
// that is lost is noticed by the next cue, which alone pays for making a new one.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <memory>

#include "sound/Clip.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

class ServerLink : public QObject {
    Q_OBJECT
public:
    // The one link of the process, living on the sound thread; to be called there. It goes when the
    // sound thread ends.
    static ServerLink &instance();
    // The link if one was made, else none: what goes at the program's end must not make one.
    static ServerLink *existing();

    ~ServerLink() override;

    // Connects to the server now, unless connected or connecting, so that the first cue finds the
    // way open. Never waits.
    void reach();
    void load(int clip, std::shared_ptr<const Clip> samples);
    // Plays the clip from its start, cutting a run of it that still sounds. Never waits: a run that
    // cannot be played is skipped and said to have ended.
    void play(int clip);
    void drop(int clip);

    // How many playback streams the link holds on the server now (for tests: none once every run
    // has ended, whatever became of it).
    int streamsHeld() const;

signals:
    void ended(int clip);
    // The server refused the clip: it is forgotten, and later plays of it do nothing.
    void broken(int clip);

private:
    ServerLink();

    // Each of these runs with the main loop locked.
    bool connectAnew();
    void startRun(int clip);
    void cut(int clip);
    void lose();
    int clipOf(pa_stream *stream) const;
    void tell(void (ServerLink::*signal)(int), int clip);

    static void contextChanged(pa_context *context, void *link);
    static void streamChanged(pa_stream *stream, void *link);
    static void drained(pa_stream *stream, int success, void *link);

    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    bool contextReady_ = false;  // whether the present connection was ever ready
    QHash<int, std::shared_ptr<const Clip>> clips_;
    QHash<int, pa_stream *> runs_;  // the stream of each clip's run that sounds
    QSet<int> waiting_;             // clips whose run waits for the connection to be made
};
