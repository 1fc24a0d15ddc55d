// A wave clip read whole into memory: its format and its samples.
#include "sound/Clip.h"

#include <QFile>

std::optional<Clip> readClip(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<WaveClip> format = readWaveHeader(file);
    if (!format || !file.seek(format->dataOffset))
        return std::nullopt;
    Clip clip{*format, file.read(format->dataBytes)};
    // The header promised these samples: a file that shrank since is not played half.
    if (clip.samples.size() != format->dataBytes)
        return std::nullopt;
    return clip;
}
