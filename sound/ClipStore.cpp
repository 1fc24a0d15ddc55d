// The clips read once and kept ready in memory, on the sound thread.
#include "sound/ClipStore.h"

#include "sound/ServerLink.h"
#include "sound/SoundThread.h"
#include "sound/WaveFolder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QThread>

namespace sound {
namespace {

struct Kept {
    QDateTime modified;
    qint64 size = 0;
    std::shared_ptr<const Clip> clip;
};

// Only ever touched on the sound thread.
QHash<QString, Kept> &kept()
{
    static QHash<QString, Kept> clips;
    return clips;
}

}  // namespace

void prepare(const QStringList &names)
{
    // The folders are worked out here, where the application object lives; the files are read on
    // the sound thread.
    post([folders = waves::folders(), names] {
        ServerLink::instance().reach();
        for (const QString &name : names) {
            const QString path = waves::find(folders, name);
            if (!path.isEmpty())
                clipAt(path);
        }
    });
}

std::shared_ptr<const Clip> clipAt(const QString &path)
{
    Q_ASSERT(QThread::currentThread() == thread());
    const QFileInfo file(path);
    const Kept &known = kept().value(path);
    if (known.clip && file.lastModified() == known.modified && file.size() == known.size)
        return known.clip;
    std::optional<Clip> read = readClip(path);
    if (!read) {
        kept().remove(path);
        return nullptr;
    }
    auto clip = std::make_shared<const Clip>(std::move(*read));
    kept().insert(path, Kept{file.lastModified(), file.size(), clip});
    return clip;
}

}  // namespace sound
