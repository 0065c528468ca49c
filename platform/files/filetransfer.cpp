/*
 * Copies or moves files one after another. A move first tries a rename in place; across file
 * systems (EXDEV), or for a copy, the content goes to a staged file through copyContent, carrying
 * over the read-only and hidden attributes. A copy then waits in pending_ and takes its name
 * later, in order: when the queue says it is due, before any question or failure, and whenever a
 * later file might make, replace or take the same name as a waiting one. A moved file's staged
 * copy takes its name at once, before the source is removed. replacedIn_ gathers the folders where
 * files were replaced and is flushed once at the end.
 */
#include "platform/files/filetransfer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/filecontent.h"
#include "platform/files/fileslot.h"
#include "platform/files/readonlyfile.h"
#include "platform/files/shfileopstruct.h"
#include "platform/files/stagedfile.h"
#include "platform/files/winfiles.h"
#include "platform/files/winfolders.h"
#include "platform/files/winwrite.h"
#include "platform/paths/winpath.h"

namespace platform {

namespace {

// Only these attributes pass from the source to the copy; the copy's other attributes are left as
// they are.
constexpr unsigned kKeptAttributes = files::ReadOnly | files::Hidden;

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString lastError() {
    return qt_error_string(errno);
}

// Set on the name the file has at last: some FAT drivers stamp an entry with the time of the
// rename that put it there, and a later sync would take the copy for a newer file.
bool keepWriteTime(const struct stat& source, const FileSlot& slot) {
    // Access time first, then modification time, in the order that utimensat takes them.
    const timespec times[2] = {source.st_atim, source.st_mtim};
    return utimensat(slot.folder(), slot.name().constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace

FileTransfer::FileTransfer(bool move, quint16 flags)
    : FileOperationRun(move ? QStringLiteral("Moving Files") : QStringLiteral("Copying Files"),
                       flags),
      move_(move) {}

void FileTransfer::run(const QStringList& sources, const QStringList& destinations) {
    for (qsizetype i = 0; i < sources.size(); ++i) {
        progress().beginFile(int(i + 1), int(sources.size()), sources.at(i), destinations.at(i));
        // Skipped files return true and the loop goes on; the first false ends it.
        if (!transfer(sources.at(i), destinations.at(i))) {
            break;
        }
    }
    // After a stop, including a cancelled question, the waiting copies still take their names.
    settle();
    // A folder returned by flush becomes the operation's error, with errno, only when no earlier
    // error has set the result.
    if (const std::optional<QString> folder = replacedIn_.flush(); folder && result() == 0) {
        fail(ERRORONDEST,
             QStringLiteral("Cannot %1 to %2: %3").arg(verb(), quoted(*folder), lastError()));
    }
}

QString FileTransfer::verb() const {
    return move_ ? QStringLiteral("move") : QStringLiteral("copy");
}

QString FileTransfer::cannot(const QString& from, const QString& to, const QString& reason) const {
    return QStringLiteral("Cannot %1 %2 to %3: %4").arg(verb(), quoted(from), quoted(to), reason);
}

bool FileTransfer::failFile(int error, const QString& text) {
    // The waiting copies take their names before the message; if one of them fails, that failure
    // is reported and this message is not shown.
    return settle() && fail(error, text);
}

bool FileTransfer::settle() {
    while (!pending_.empty()) {
        if (!commitOldest()) {
            return false;
        }
    }
    return true;
}

bool FileTransfer::commitOldest() {
    std::unique_ptr<PendingCopy> copy;
    // Success needs the commit, the recording of a replaced file's folder, and the write time, in
    // that order; errno is read before the queue is cleared so the reason is that of the failed
    // step, and all waiting copies are dropped.
    if (pending_.commitOldest(copy) &&
        (!copy->replaced || replacedIn_.add(copy->slot.folder(), winpath::folderPart(copy->to))) &&
        keepWriteTime(copy->sourceStatus, copy->slot)) {
        return true;
    }
    const QString reason = lastError();
    pending_.clear();
    return fail(ERRORONDEST, cannot(copy->from, copy->to, reason));
}

bool FileTransfer::transfer(const QString& from, const QString& to) {
    std::optional<ReadOnlyFile> source;
    struct stat status {};
    // Kept as a lambda so the source can be opened again after the waiting copies take their
    // names, since one may have made or replaced it.
    const auto open = [&] {
        source = ReadOnlyFile::open(from);
        return source && fstat(source->handle(), &status) == 0;
    };
    bool readable = open();
    // A copy waiting may make the source or replace it: it takes its name first.
    if (!pending_.empty() && (!readable || pending_.replaces(status))) {
        if (!settle()) {
            return false;
        }
        readable = open();
    }
    if (!readable) {
        return failFile(DE_ACCESSDENIEDSRC,
                        cannot(from, to, QStringLiteral("the file cannot be read.")));
    }
    switch (folderFor(to)) {
        case Go::On:
            break;
        case Go::Skip:
            return true;
        case Go::Stop:
            return false;
    }
    std::optional<FileSlot> slot = FileSlot::at(to);
    // A copy waiting may take this name, perhaps spelled another way: it is looked up again
    // once there.
    if (!pending_.empty() && (!slot || pending_.names(*slot))) {
        if (!settle()) {
            return false;
        }
        slot = FileSlot::at(to);
    }
    if (!slot) {
        return failFile(DE_INVALIDFILES,
                        cannot(from, to, QStringLiteral("no file can be written there.")));
    }
    const std::optional<struct stat> there = slot->status();
    if (there && S_ISDIR(there->st_mode)) {
        return failFile(DE_FILEDESTISFLD,
                        cannot(from, to, QStringLiteral("a folder has that name.")));
    }
    // Compares device and inode, so two paths that reach one file are refused.
    if (there && sameFile(*there, status)) {
        return failFile(
            DE_SAMEFILE,
            cannot(from, to, QStringLiteral("the source and the destination are one file.")));
    }
    if (there && !has(FOF_NOCONFIRMATION)) {
        // A question comes once the files before it took their names.
        if (!allReplaced_ && !settle()) {
            return false;
        }
        const QString question =
            QStringLiteral("The file %1 is there already.\n\nReplace it with %2?")
                .arg(quoted(to), quoted(from));
        switch (confirm(question, allReplaced_)) {
            case Answer::Yes:
                break;
            case Answer::No:
                // No skips this file, though confirm has still marked the operation as stopped by
                // the user.
                return true;
            case Answer::Cancel:
                return false;
        }
    }
    std::optional<FileSlot> sourceSlot;
    if (move_) {
        sourceSlot = FileSlot::at(from);
        if (!sourceSlot) {
            return failFile(DE_ACCESSDENIEDSRC,
                            cannot(from, to, QStringLiteral("the file cannot be removed.")));
        }
        // A move reports the full size at once; false means the user stopped the operation.
        if (!progress().advance(0, status.st_size)) {
            abort();
            return false;
        }
        if (sourceSlot->renameTo(*slot)) {
            return keepWriteTime(status, *slot) ||
                   failFile(ERRORONDEST, cannot(from, to, lastError()));
        }
        // Only a rename across file systems falls back to a copy; sourceSlot stays set so the
        // source is removed afterwards.
        if (errno != EXDEV) {
            return failFile(ERRORONDEST, cannot(from, to, lastError()));
        }
    }
    if (!copy(*source, status, from, to, std::move(*slot), there)) {
        return false;
    }
    if (sourceSlot && !sourceSlot->remove()) {
        return failFile(DE_ACCESSDENIEDSRC,
                        QStringLiteral("%1 was copied to %2 but cannot be removed: %3")
                            .arg(quoted(from), quoted(to), lastError()));
    }
    return true;
}

FileTransfer::Go FileTransfer::folderFor(const QString& to) {
    const QString folder = winpath::folderPart(to);
    if (files::folderExists(folder)) {
        return Go::On;
    }
    // A copy waiting may stand where the folder would be made; and a question or a failure
    // comes after the files before it took their names.
    if (!settle()) {
        return Go::Stop;
    }
    // An empty folder part, or a missing drive root (its first three characters), stops the
    // operation instead of making folders.
    if (folder.isEmpty() || !files::folderExists(folder.first(3))) {
        fail(DE_INVALIDFILES,
             QStringLiteral("Cannot %1 to %2: the drive is not there.").arg(verb(), quoted(to)));
        return Go::Stop;
    }
    // Declined folders are kept in upper case, so later files for the same folder in any case are
    // skipped unasked.
    if (foldersDeclined_.contains(folder.toUpper())) {
        return Go::Skip;
    }
    // Either flag makes the folders without asking.
    if (!has(FOF_NOCONFIRMMKDIR | FOF_NOCONFIRMATION)) {
        const QString question =
            QStringLiteral("The folder %1 is not there.\n\nMake it?").arg(quoted(folder));
        switch (confirm(question, allFoldersMade_)) {
            case Answer::Yes:
                break;
            case Answer::No:
                foldersDeclined_.insert(folder.toUpper());
                return Go::Skip;
            case Answer::Cancel:
                return Go::Stop;
        }
    }
    if (!files::makeFolders(folder)) {
        fail(ERRORONDEST,
             QStringLiteral("Cannot make the folder %1: %2").arg(quoted(folder), lastError()));
        return Go::Stop;
    }
    return Go::On;
}

bool FileTransfer::copy(const ReadOnlyFile& source, const struct stat& status, const QString& from,
                        const QString& to, FileSlot slot,
                        const std::optional<struct stat>& replaced) {
    // The staged file is made with the pending copy; an empty one means making it failed, with
    // errno set.
    auto copy = std::make_unique<PendingCopy>(from, to, status, replaced, std::move(slot));
    if (!copy->staged) {
        return failFile(ERRORONDEST, cannot(from, to, lastError()));
    }
    // Progress shows the bytes copied against the source's size.
    const CopyEnd end = copyContent(source.handle(), copy->staged->handle(), [&](qint64 done) {
        return progress().advance(done, status.st_size);
    });
    if (end == CopyEnd::Stopped) {
        // The copies before this one were done as far as the user saw: they take their names.
        if (settle()) {
            abort();
        }
        return false;
    }
    if (end == CopyEnd::Failed) {
        return failFile(ERRORONDEST, cannot(from, to, lastError()));
    }
    const unsigned kept =
        files::attributes(files::hostPath(from).value_or(QString())) & kKeptAttributes;
    if (kept != 0 && !files::setAttributes(copy->staged->handle(), kept, kKeptAttributes)) {
        return failFile(ERRORONDEST, cannot(from, to, lastError()));
    }
    if (move_) {
        // The source goes next: the file and its name are on the disk first.
        if (copy->staged->commit(true) && keepWriteTime(status, copy->slot)) {
            return true;
        }
        return failFile(ERRORONDEST, cannot(from, to, lastError()));
    }
    pending_.add(std::move(copy));
    // Commits the oldest copies for as long as the queue reports one due.
    while (pending_.due()) {
        if (!commitOldest()) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
