// The game's one way to the sound server: one connection, and a playback stream for each run.
#include "sound/ServerLink.h"

#include "sound/SoundThread.h"

#include <QThread>
#include <pulse/pulseaudio.h>
#include <utility>

namespace {

ServerLink *made = nullptr;

// Said once in the program's life, when no server answers; the game then plays on without sound and
// says nothing more about it, however many cues go unheard.
bool saidNoServer = false;

// Asked of the server for each stream: little buffered ahead of the sink, so that a run starts as
// soon as it is written. The whole clip is written at once all the same; the server keeps it.
constexpr pa_usec_t targetLatency = 20 * PA_USEC_PER_MSEC;

// The sample formats the wave reader lets through, as the server calls them.
pa_sample_format_t sampleFormatOf(const WaveClip &format)
{
    switch (format.bitsPerSample) {
    case 8:
        return PA_SAMPLE_U8;
    case 16:
        return PA_SAMPLE_S16LE;
    case 32:
        return format.isFloat ? PA_SAMPLE_FLOAT32LE : PA_SAMPLE_S32LE;
    default:
        return PA_SAMPLE_INVALID;
    }
}

class Locked {
public:
    explicit Locked(pa_threaded_mainloop *loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    pa_threaded_mainloop *loop_;
};

void release(pa_stream *stream)
{
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

}  // namespace

ServerLink &ServerLink::instance()
{
    Q_ASSERT(QThread::currentThread() == sound::thread());
    if (!made) {
        made = new ServerLink;
        // Gone with the sound thread, before the program's end, so that its own thread is not left
        // calling into a program that is ending.
        QThread *thread = QThread::currentThread();
        QObject::connect(thread, &QThread::finished, thread, [] { delete std::exchange(made, nullptr); },
                         Qt::DirectConnection);
    }
    return *made;
}

ServerLink *ServerLink::existing() { return made; }

ServerLink::ServerLink() : loop_(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_set_name(loop_, "sound server");
    pa_threaded_mainloop_start(loop_);
}

ServerLink::~ServerLink()
{
    {
        Locked locked(loop_);
        for (pa_stream *stream : std::as_const(runs_))
            release(stream);
        runs_.clear();
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(std::exchange(context_, nullptr));
        }
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void ServerLink::reach()
{
    Locked locked(loop_);
    if (!context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
        connectAnew();
}

void ServerLink::load(int clip, std::shared_ptr<const Clip> samples)
{
    Locked locked(loop_);
    clips_.insert(clip, std::move(samples));
}

void ServerLink::play(int clip)
{
    Locked locked(loop_);
    if (!clips_.contains(clip))
        return;
    // The cue that finds the connection lost makes a new one; only it waits for it.
    if ((!context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) && !connectAnew()) {
        tell(&ServerLink::ended, clip);
        return;
    }
    if (pa_context_get_state(context_) == PA_CONTEXT_READY) {
        startRun(clip);
        return;
    }
    cut(clip);
    waiting_.insert(clip);
}

void ServerLink::drop(int clip)
{
    Locked locked(loop_);
    cut(clip);
    waiting_.remove(clip);
    clips_.remove(clip);
}

int ServerLink::streamsHeld() const
{
    Locked locked(loop_);
    return int(runs_.size());
}

bool ServerLink::connectAnew()
{
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(std::exchange(context_, nullptr));
    }
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Scallywise");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "org.scallywise.Scallywise");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "org.scallywise.Scallywise");
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Scallywise", properties);
    pa_proplist_free(properties);
    if (!context_)
        return false;
    contextReady_ = false;
    pa_context_set_state_callback(context_, &ServerLink::contextChanged, this);
    // A server that is not running is not started for the game: the desktop runs one, or none.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        lose();
        return false;
    }
    return PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
}

void ServerLink::startRun(int clip)
{
    cut(clip);
    const std::shared_ptr<const Clip> kept = clips_.value(clip);
    if (!kept)
        return;  // dropped while its run waited for the connection
    const Clip &samples = *kept;
    const pa_sample_spec spec{sampleFormatOf(samples.format), uint32_t(samples.format.sampleRate),
                              uint8_t(samples.format.channels)};
    pa_channel_map channels;
    pa_stream *stream = nullptr;
    if (pa_sample_spec_valid(&spec)
        && pa_channel_map_init_extend(&channels, spec.channels, PA_CHANNEL_MAP_WAVEEX))
        stream = pa_stream_new(context_, "Scallywise cue", &spec, &channels);
    if (!stream) {
        clips_.remove(clip);
        tell(&ServerLink::broken, clip);
        return;
    }
    pa_stream_set_state_callback(stream, &ServerLink::streamChanged, this);
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(pa_usec_to_bytes(targetLatency, &spec));
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        release(stream);
        tell(&ServerLink::ended, clip);
        return;
    }
    runs_.insert(clip, stream);
}

void ServerLink::cut(int clip)
{
    if (pa_stream *stream = runs_.take(clip))
        release(stream);
}

void ServerLink::lose()
{
    // Every run on the lost connection is over, and every run waiting for it skipped.
    for (auto run = runs_.cbegin(); run != runs_.cend(); ++run) {
        pa_stream_set_state_callback(run.value(), nullptr, nullptr);
        pa_stream_unref(run.value());
        tell(&ServerLink::ended, run.key());
    }
    runs_.clear();
    for (int clip : std::as_const(waiting_))
        tell(&ServerLink::ended, clip);
    waiting_.clear();
    if (!contextReady_ && !std::exchange(saidNoServer, true))
        qWarning("No sound server answers; the game goes on without sound.");
}

int ServerLink::clipOf(pa_stream *stream) const
{
    for (auto run = runs_.cbegin(); run != runs_.cend(); ++run)
        if (run.value() == stream)
            return run.key();
    return -1;
}

void ServerLink::tell(void (ServerLink::*signal)(int), int clip)
{
    // Queued, so that whoever hears it may play again at once, outside the main loop's lock.
    QMetaObject::invokeMethod(this, [this, signal, clip] { emit(this->*signal)(clip); }, Qt::QueuedConnection);
}

void ServerLink::contextChanged(pa_context *context, void *link)
{
    auto *self = static_cast<ServerLink *>(link);
    if (context != self->context_)
        return;
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: {
        self->contextReady_ = true;
        const QSet<int> waiting = std::exchange(self->waiting_, {});
        for (int clip : waiting)
            self->startRun(clip);
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->lose();
        break;
    default:
        break;
    }
}

void ServerLink::streamChanged(pa_stream *stream, void *link)
{
    auto *self = static_cast<ServerLink *>(link);
    const int clip = self->clipOf(stream);
    if (clip < 0)
        return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
        // All of it at once: the server holds the rest while the first samples play.
        const QByteArray &samples = self->clips_.value(clip)->samples;
        if (pa_stream_write(stream, samples.constData(), size_t(samples.size()), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            self->cut(clip);
            self->tell(&ServerLink::ended, clip);
            return;
        }
        if (pa_operation *drain = pa_stream_drain(stream, &ServerLink::drained, link))
            pa_operation_unref(drain);
        break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        self->cut(clip);
        // With the connection still good, it is the clip the server will not play.
        if (pa_context_get_state(self->context_) == PA_CONTEXT_READY) {
            self->clips_.remove(clip);
            self->tell(&ServerLink::broken, clip);
        } else {
            self->tell(&ServerLink::ended, clip);
        }
        break;
    default:
        break;
    }
}

void ServerLink::drained(pa_stream *stream, int, void *link)
{
    auto *self = static_cast<ServerLink *>(link);
    const int clip = self->clipOf(stream);
    if (clip < 0)
        return;
    self->cut(clip);
    self->tell(&ServerLink::ended, clip);
}
