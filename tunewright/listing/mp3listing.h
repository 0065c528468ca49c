#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Every *.mp3 file below a drive-letter folder, as full paths in the order of the command
// interpreter's bare recursive listing: a folder's matching files sorted by name, then each of
// its sub-folders the same way, depth first. Hidden and system entries, links to folders and
// names with "?" (characters a Windows name cannot hold) are left out; "*.mp3" matches the
// long name only, without regard to case.
class Mp3Listing {
public:
    // Nothing when the folder cannot be read.
    static std::optional<QStringList> list(const QString& folder);
};
