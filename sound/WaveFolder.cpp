// Where the game's wave clips live: the waves/ folder of the program's data directory.
#include "sound/WaveFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace waves {

QStringList foldersFor(const QString &programDir, const QStringList &dataFolders)
{
    // For programDir "/usr/bin", cleanPath turns the second entry into
    // "/usr/share/scallywise/waves".
    QStringList found{programDir + "/waves", QDir::cleanPath(programDir + "/../share/scallywise/waves")};
    for (const QString &dataFolder : dataFolders)
        found << dataFolder + "/scallywise/waves";
    // Keeps the first copy of each path, so the best-first order stands when a data folder repeats
    // an earlier entry.
    found.removeDuplicates();
    return found;
}

QStringList folders()
{
    // A variable that is set but empty counts as unset.
    const QString override = qEnvironmentVariable(overrideVariable);
    if (!override.isEmpty())
        return {override};
    return foldersFor(QCoreApplication::applicationDirPath(),
                      QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

QString find(const QStringList &folders, const QString &name)
{
    for (const QString &folder : folders) {
        const QFileInfo clip(folder + "/" + name);
        // isFile skips directories and missing paths, so the earliest folder holding a real file
        // wins.
        if (clip.isFile())
            return clip.filePath();
    }
    return {};
}

} // namespace waves
