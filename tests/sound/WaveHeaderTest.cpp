// The wave header reader: which files the player takes for clips, and how long it finds them.
#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

#include "TestClips.h"
#include "sound/WaveHeader.h"

namespace {

using namespace std::chrono_literals;
using testclips::Format;

// Feeds made-up wave files to readWaveHeader through an in-memory buffer and checks which ones it
// takes and what it reports about them. read wraps the bytes in a read-only QBuffer. toneWave
// builds a whole file of a given format and length, optionally with a chunk placed before the
// samples. patched overwrites one little-endian header field in a copy of a file. One test expects
// each playable case to give a clip with matching length, channels and sample rate; the other
// expects no clip for each broken or unsupported file.
std::optional<WaveClip> read(QByteArray bytes)
{
    // The buffer reads the local copy, so the caller's bytes are never touched; it must be opened
    // before readWaveHeader can read from it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readWaveHeader(buffer);
}

// Any `before` bytes are handed to testclips::wave, which places them ahead of the samples in the
// file.
QByteArray toneWave(const Format &format, std::chrono::milliseconds length, const QByteArray &before = {})
{
    return testclips::wave(format, testclips::toneSamples(format, length, 0ms), before);
}

struct Playable {
    const char *what;
    Format format;
    std::chrono::milliseconds length;
    QByteArray chunkBeforeData;
};

TEST(WaveHeader, TakesEveryFormatQtPlaysAndMeasuresItsLength)
{
    const Playable cases[] = {
        {"16-bit mono", {}, 1250ms, {}},
        {"16-bit stereo at 22050 Hz", {.channels = 2, .sampleRate = 22050}, 500ms, {}},
        {"8-bit", {.bitsPerSample = 8}, 300ms, {}},
        {"32-bit", {.bitsPerSample = 32}, 300ms, {}},
        {"32-bit float", {.tag = 3, .bitsPerSample = 32}, 300ms, {}},
        {"extensible 16-bit stereo", {.tag = 0xFFFE, .channels = 2}, 400ms, {}},
        // An odd-sized chunk is followed by a pad byte; missing it would misread everything after.
        {"a LIST chunk of odd size before the samples", {}, 200ms, QByteArray("LIST\x03\0\0\0abc\0", 12)},
    };
    for (const Playable &c : cases) {
        // The reader must step over any chunk before the samples and still find the data chunk's
        // size.
        const auto clip = read(toneWave(c.format, c.length, c.chunkBeforeData));
        ASSERT_TRUE(clip) << c.what;
        // Length is compared exactly, so the reader must get it back from the data size without
        // rounding it away.
        EXPECT_EQ(clip->length, c.length) << c.what;
        EXPECT_EQ(clip->channels, c.format.channels) << c.what;
        EXPECT_EQ(clip->sampleRate, int(c.format.sampleRate)) << c.what;
    }
}

// Works on its own copy, so several cases can each patch the same good file differently.
QByteArray patched(QByteArray bytes, int at, quint32 value, int width = 4)
{
    // A width of 2 writes only the low 16 bits; any other width writes all four bytes.
    if (width == 2)
        qToLittleEndian(quint16(value), bytes.data() + at);
    else
        qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

struct Unplayable {
    const char *what;
    QByteArray bytes;
};

TEST(WaveHeader, RefusesFilesThatAreNoPlayableClip)
{
    // Every corrupted case below starts from this one valid 200 ms file in the default format.
    const QByteArray good = toneWave({}, 200ms);
    // The header has 12 bytes of RIFF and WAVE, 24 of fmt, and then "data", so the data chunk's
    // size field sits at 12 + 24 + 4 = 40.
    const int dataSizeAt = 40;  // in a plain 44-byte header
    const Unplayable cases[] = {
        {"an empty file", {}},
        {"stray bytes", "this is not a wave file, only some text saved as one"},
        {"a RIFF file of another kind", QByteArray(good).replace(8, 4, "AVI ")},
        {"the header cut after RIFF", good.left(4)},
        {"the header cut inside fmt", good.left(30)},
        {"the header cut inside the data chunk's header", good.left(42)},
        {"the header with no samples", good.left(44)},
        {"samples cut short", good.left(good.size() / 2)},
        // Cut by less than the headers before the samples: the samples' size is within the file's
        // size, but not within what is left after the samples' start.
        {"the last sample cut off", good.left(good.size() - 2)},
        {"the last byte cut off", good.left(good.size() - 1)},
        {"the last byte cut off after a long chunk before the samples",
         toneWave({}, 200ms, "LIST" + QByteArray("\x40\0\0\0", 4) + QByteArray(64, 'x')).chopped(1)},
        {"samples written as an endless stream", patched(good, dataSizeAt, 0xFFFFFFFF)},
        {"no data chunk", testclips::wave({}, {}).left(36)},
        {"samples before the format", QByteArray("RIFF\x24\0\0\0WAVEdata", 16) + good.mid(40)},
        {"no channels", patched(good, 22, 0, 2)},
        {"nine channels", patched(patched(good, 22, 9, 2), 32, 18, 2)},
        {"24-bit samples", toneWave({.channels = 1, .bitsPerSample = 24}, 200ms)},
        {"compressed samples (ADPCM)", patched(good, 20, 2, 2)},
        {"a block size that does not fit the format", patched(good, 32, 3, 2)},
        {"a sample rate of 0", patched(good, 24, 0)},
    };
    // Each case must give an empty optional; the message names the case that was wrongly accepted.
    for (const Unplayable &c : cases)
        EXPECT_FALSE(read(c.bytes)) << c.what;
}

} // namespace
