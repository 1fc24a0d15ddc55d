// Wave clips made up for the tests: a tone of a known length followed by silence, written by a
// small header writer, in any of the formats a clip may come in.
#include "TestClips.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace testclips {
namespace {

void putLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Writes one sample of value, which lies in -1..1. Tag 3 always gets a 32-bit float whatever
// bitsPerSample says. 8-bit samples are unsigned around 128, so 0.5 gives 128 + lround(63.5) =
// 192. 16-bit 0.5 gives lround(16383.5) = 16384, and any other width is written as signed 32-bit.
void putSample(QByteArray &out, const Format &format, double value)
{
    if (format.tag == 3) {
        const float f = float(value);
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        putLe32(out, bits);
    } else if (format.bitsPerSample == 8) {
        out.append(char(quint8(128 + std::lround(value * 127))));
    } else if (format.bitsPerSample == 16) {
        putLe16(out, quint16(qint16(std::lround(value * 32767))));
    } else {
        putLe32(out, quint32(qint32(std::lround(value * 2147483647.0))));
    }
}

} // namespace

// chunkBeforeData goes in exactly as given, so the caller supplies its chunk id and size bytes.
// The RIFF size counts everything after itself, "WAVE" included.
QByteArray wave(const Format &format, const QByteArray &samples, const QByteArray &chunkBeforeData)
{
    const bool extensible = format.tag == 0xFFFE;
    // Bytes per frame: 2 channels of 16 bits give 4, so the byte rate below is 44100 * 4 = 176400.
    const quint16 blockAlign = quint16(format.channels * format.bitsPerSample / 8);
    QByteArray fmt;
    putLe16(fmt, format.tag);
    putLe16(fmt, format.channels);
    putLe32(fmt, format.sampleRate);
    putLe32(fmt, format.sampleRate * blockAlign);
    putLe16(fmt, blockAlign);
    putLe16(fmt, format.bitsPerSample);
    // The extension is a cbSize of 22, the valid bits, a channel mask (front centre for mono,
    // front left and right otherwise), then the PCM subformat GUID.
    if (extensible) {
        putLe16(fmt, 22);
        putLe16(fmt, format.bitsPerSample);
        putLe32(fmt, format.channels == 1 ? 0x4 : 0x3);
        // KSDATAFORMAT_SUBTYPE_PCM
        fmt.append(QByteArray::fromHex("0100000000001000800000aa00389b71"));
    }
    QByteArray body = "WAVE";
    body += "fmt ";
    putLe32(body, quint32(fmt.size()));
    body += fmt;
    body += chunkBeforeData;
    body += "data";
    putLe32(body, quint32(samples.size()));
    body += samples;
    QByteArray file = "RIFF";
    putLe32(file, quint32(body.size()));
    return file + body;
}

QByteArray toneSamples(const Format &format, std::chrono::milliseconds sound, std::chrono::milliseconds silence)
{
    // Frame counts truncate: 100 ms at 44100 Hz gives 4410 sound frames.
    const qint64 soundFrames = format.sampleRate * sound.count() / 1000;
    const qint64 allFrames = soundFrames + format.sampleRate * silence.count() / 1000;
    const qint64 fadeFrames = format.sampleRate / 100;  // 10 ms, so the tone starts and stops without a click
    QByteArray out;
    for (qint64 i = 0; i < allFrames; ++i) {
        double value = 0;
        if (i < soundFrames) {
            // Ramps up over the first 441 frames and down over the last 441. Fade is 0 at frame 0,
            // so each clip starts from silence.
            const double fade = std::min({1.0, double(i) / fadeFrames, double(soundFrames - i) / fadeFrames});
            value = 0.5 * fade * std::sin(2 * std::numbers::pi * 880 * double(i) / format.sampleRate);
        }
        // Every channel gets the same value.
        for (int c = 0; c < format.channels; ++c)
            putSample(out, format, value);
    }
    return out;
}

QByteArray toneClip(std::chrono::milliseconds sound, std::chrono::milliseconds silence)
{
    // A default Format: 16-bit PCM mono at 44100 Hz.
    const Format format;
    return wave(format, toneSamples(format, sound, silence));
}

QByteArray glideClip(std::chrono::milliseconds sound, std::chrono::milliseconds silence)
{
    const Format format;
    const qint64 soundFrames = format.sampleRate * sound.count() / 1000;
    const qint64 allFrames = soundFrames + format.sampleRate * silence.count() / 1000;
    const qint64 fadeFrames = format.sampleRate / 100;
    QByteArray out;
    double phase = 0;
    for (qint64 i = 0; i < allFrames; ++i) {
        double value = 0;
        if (i < soundFrames) {
            const double fade = std::min({1.0, double(i) / fadeFrames, double(soundFrames - i) / fadeFrames});
            // Rises linearly from 440 Hz at the first frame to just under 1760 Hz at the last
            // sound frame.
            const double hz = 440 + (1760 - 440) * double(i) / double(soundFrames);
            // The phase is accumulated rather than computed from i and hz, so the wave stays
            // continuous as its frequency changes.
            phase += 2 * std::numbers::pi * hz / format.sampleRate;
            value = 0.5 * fade * std::sin(phase);
        }
        putSample(out, format, value);
    }
    return wave(format, out);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate drops whatever the path held before. When the file can't be opened, the call
    // returns without writing.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace testclips
