#pragma once

#include <sys/stat.h>

#include <QSet>
#include <QStringList>
#include <optional>

#include "platform/files/fileoperationrun.h"
#include "platform/files/folderflushes.h"
#include "platform/files/pendingcopies.h"

namespace platform {

class ReadOnlyFile;

// Copies or moves files, each source to the destination of the same position. A copy is
// written beside its destination under a temporary name and takes the destination's name only
// once whole, with the source's times and its read-only and hidden attributes; one that
// replaces a file does so once on the disk, flushed while the next files are copied, so the
// user sees each file's question or failure only after those before it took their names. A
// move within one file system is a rename; across two, the source goes once its copy is on
// the disk.
class FileTransfer : public FileOperationRun {
public:
    FileTransfer(bool move, quint16 flags);
    void run(const QStringList& sources, const QStringList& destinations);

private:
    enum class Go { On, Skip, Stop };

    // false stops the operation.
    bool transfer(const QString& from, const QString& to);
    // Whether the file may go to its folder: there, or made with the user's leave.
    Go folderFor(const QString& to);
    bool copy(const ReadOnlyFile& source, const struct stat& status, const QString& from,
              const QString& to, FileSlot slot, const std::optional<struct stat>& replaced);
    // Lets every copy waiting take its name, in order; false when one could not, told as that
    // file's failure, with the copies behind it dropped.
    bool settle();
    bool commitOldest();
    // Tells why this file stops the operation, once the copies before it took their names: the
    // failure of one of them is told instead, being the first.
    bool failFile(int error, const QString& text);
    QString verb() const;  // "copy" or "move"
    // "Cannot copy "C:\a.mp3" to "E:\a.mp3": " and the reason.
    QString cannot(const QString& from, const QString& to, const QString& reason) const;

    bool move_;
    bool allReplaced_ = false;
    bool allFoldersMade_ = false;
    QSet<QString> foldersDeclined_;  // upper case
    PendingCopies pending_;
    FolderFlushes replacedIn_;  // the folders where files were replaced
};

}  // namespace platform
