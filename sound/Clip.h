// A wave clip read whole into memory: its format and its samples, ready to be written to a sound
// server as they are.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "sound/WaveHeader.h"

struct Clip {
    WaveClip format;
    QByteArray samples;  // little-endian, interleaved, as they stand in the file
};

// The clip at path, or nothing when it is not one the player can play (see readWaveHeader).
std::optional<Clip> readClip(const QString &path);
