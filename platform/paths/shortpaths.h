#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace platform {

// The short (8.3) form of drive-letter paths, as the system's short-path service gives it. On a
// FAT volume each component takes the short name that the volume keeps for it, each folder read
// once for the life of the object (a save of 3000 songs of one folder reads it once); elsewhere
// a component keeps its long name, as Linux file systems keep no short names.
class ShortPaths {
public:
    // "C:\MUSIC\LONGNA~1.MP3" for an existing file or folder; nothing when it is not there.
    std::optional<QString> of(const QString& winPath);

private:
    // The short names of a host folder's entries by their case-folded long names; empty when
    // the folder is not on FAT.
    const QHash<QString, QString>& shortNames(const QString& hostFolder);

    QHash<QString, QHash<QString, QString>> folders_;
};

}  // namespace platform
