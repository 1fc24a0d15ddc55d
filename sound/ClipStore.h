// The clips read once and kept ready in memory, on the sound thread, and the way to get them and the
// sound server ready before the first cue: no cue reads or decodes a clip.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "sound/Clip.h"

namespace sound {

// Reads the clips called names in the wave folders and connects to the sound server, on the sound
// thread; returns at once. Called while the title window shows, so that start-up is not slowed and
// the first cue finds all of it ready.
void prepare(const QStringList &names);

// On the sound thread: the clip at path, as read before if the file is unchanged since, else read
// now and kept; nothing when it is not a clip the player can play.
std::shared_ptr<const Clip> clipAt(const QString &path);

}  // namespace sound
