#pragma once

#include <QString>
#include <QStringList>

// Folder listings on drive-letter paths, as the system's file and folder list controls give them.
namespace platform::files {

// The names (without folder) of a folder's files that match the wildcard pattern ("*.mp3";
// "*.*" is every file), compared without regard to case and sorted by name. Hidden and system
// files are left out; characters a Windows name cannot hold show as "?". While a command holds
// facts, it keeps that each file listed is there.
QStringList listFiles(const QString& winFolder, const QString& pattern);
// How many names of a folder's entries match the pattern and may be files that a look-up by
// name reaches (no "?" in them), told by the listing alone: folders and names that the host hides
// are left out, but nothing is asked of each entry, so a file hidden by its attributes, or a
// link, counts too.
qsizetype countFileNames(const QString& winFolder, const QString& pattern);
// The names of a folder's sub-folders, sorted, by the same rules.
QStringList listFolders(const QString& winFolder);

}  // namespace platform::files
