#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/files/folderentries.h"

namespace platform::files {

// What is known of one file on a drive-letter path.
struct FileFacts {
    std::optional<bool> visible;  // a plain look-up finds it: a file, neither hidden nor system
    std::optional<qint64> size;   // its length, from a look-up or an open
};

// While one lives on a thread, what the layer learns about files is kept: whether a plain
// look-up finds a file, its length and host path, a folder's entries, whether a volume keeps FAT
// attributes and whether a folder's entries carry stored ones. So the later steps of a command ask
// the disk nothing new. The next command asks afresh, and so does a command after letting window
// messages run, since anything may have happened meanwhile. Scopes nest: the outermost one holds
// the facts. A command that changes files holds none.
class CommandFacts {
public:
    CommandFacts();
    ~CommandFacts();
    CommandFacts(const CommandFacts&) = delete;
    CommandFacts& operator=(const CommandFacts&) = delete;

    // Whether a command holds facts now.
    static bool held();
    // The facts of the file at the path, to read or to complete, valid until the next call;
    // nothing while no command holds facts.
    static FileFacts* file(const QString& winPath);
    // The host path that the file's path resolved to, when the command learned it.
    static std::optional<QString> host(const QString& winPath);
    // Keeps the host path, given as the bytes the system takes, and returns the file's facts,
    // valid as file's; nothing while no command holds facts.
    static FileFacts* learnHost(const QString& winPath, const QByteArray& host);
    // Keeps that a plain look-up finds each of the named files of the folder (names without
    // separators, as a listing gives them).
    static void learnListed(const QString& winFolder, const QStringList& names);
    // Keeps the length of a regular file that was just opened or looked at.
    static void learnSize(const QString& winPath, qint64 size);
    // Whether the host folder's entries may carry stored attributes, and whether a device holds
    // a FAT volume: nothing while no command holds facts.
    static std::optional<bool>* markedFolder(const QByteArray& hostFolder);
    static std::optional<bool>* fatDevice(dev_t device);
    // The entries of the host folder, to read or to fill: nothing while no command holds facts.
    static std::optional<FolderEntries>* folder(const QByteArray& hostFolder);
    // Forgets what was learned; the command goes on learning.
    static void forget();
};

}  // namespace platform::files
