#pragma once

#include <QString>
#include <QStringList>

// Folder listings on drive-letter paths, as the system's file and folder list controls give them.
namespace platform::files {

// The names (without folder) of a folder's files that match the wildcard pattern ("*.mp3";
// "*.*" is every file), compared without regard to case and sorted by name. Hidden and system
// files are left out; characters a Windows name cannot hold show as "?".
QStringList listFiles(const QString& winFolder, const QString& pattern);
// The names of a folder's sub-folders, sorted, by the same rules.
QStringList listFolders(const QString& winFolder);

}  // namespace platform::files
