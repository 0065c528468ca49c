#pragma once

#include <QList>
#include <QString>
#include <optional>

// A sub-folder as the folder tree shows it. Keys are full paths that end in a backslash.
struct SubFolder {
    QString name;
    QString key;
    // It holds MP3 files or sub-folders of its own, so its node offers to be expanded.
    bool hasContent = false;
};

// The sub-folders of the folder with the key, in the folder list's order; nothing when the
// folder cannot be read (a drive without its medium, a folder that has gone). A sub-folder that
// cannot be read itself, such as one whose name holds "?", is listed without content.
std::optional<QList<SubFolder>> ReadSubFolders(const QString& key);
