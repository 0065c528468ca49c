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

constexpr unsigned kKeptAttributes = files::ReadOnly | files::Hidden;

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString lastError() {
    return qt_error_string(errno);
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FileTransfer::FileTransfer(bool move, quint16 flags)
    : FileOperationRun(move ? QStringLiteral("Moving Files") : QStringLiteral("Copying Files"),
                       flags),
      move_(move) {}

void FileTransfer::run(const QStringList& sources, const QStringList& destinations) {
    for (qsizetype i = 0; i < sources.size(); ++i) {
        progress().beginFile(int(i + 1), int(sources.size()), sources.at(i), destinations.at(i));
        if (!transfer(sources.at(i), destinations.at(i))) {
            return;
        }
    }
}

QString FileTransfer::verb() const {
    return move_ ? QStringLiteral("move") : QStringLiteral("copy");
}

QString FileTransfer::cannot(const QString& from, const QString& to, const QString& reason) const {
    return QStringLiteral("Cannot %1 %2 to %3: %4").arg(verb(), quoted(from), quoted(to), reason);
}

bool FileTransfer::transfer(const QString& from, const QString& to) {
    const std::optional<ReadOnlyFile> source = ReadOnlyFile::open(from);
    struct stat status {};
    if (!source || fstat(source->handle(), &status) != 0) {
        return fail(DE_ACCESSDENIEDSRC,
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
    const std::optional<FileSlot> slot = FileSlot::at(to);
    if (!slot) {
        return fail(DE_INVALIDFILES,
                    cannot(from, to, QStringLiteral("no file can be written there.")));
    }
    const std::optional<struct stat> there = slot->status();
    if (there && S_ISDIR(there->st_mode)) {
        return fail(DE_FILEDESTISFLD, cannot(from, to, QStringLiteral("a folder has that name.")));
    }
    if (there && sameFile(*there, status)) {
        return fail(
            DE_SAMEFILE,
            cannot(from, to, QStringLiteral("the source and the destination are one file.")));
    }
    if (there && !has(FOF_NOCONFIRMATION)) {
        const QString question =
            QStringLiteral("The file %1 is there already.\n\nReplace it with %2?")
                .arg(quoted(to), quoted(from));
        switch (confirm(question, allReplaced_)) {
            case Answer::Yes:
                break;
            case Answer::No:
                return true;
            case Answer::Cancel:
                return false;
        }
    }
    std::optional<FileSlot> sourceSlot;
    if (move_) {
        sourceSlot = FileSlot::at(from);
        if (!sourceSlot) {
            return fail(DE_ACCESSDENIEDSRC,
                        cannot(from, to, QStringLiteral("the file cannot be removed.")));
        }
        if (!progress().advance(0, status.st_size)) {
            abort();
            return false;
        }
        if (sourceSlot->renameTo(*slot)) {
            return keepWriteTime(status, from, to, *slot);
        }
        if (errno != EXDEV) {
            return fail(ERRORONDEST, cannot(from, to, lastError()));
        }
    }
    // A file that replaces another, or whose source goes next, is on the disk before either.
    if (!copy(*source, status, from, to, *slot, there.has_value() || move_)) {
        return false;
    }
    if (sourceSlot && !sourceSlot->remove()) {
        return fail(DE_ACCESSDENIEDSRC,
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
    if (folder.isEmpty() || !files::folderExists(folder.first(3))) {
        fail(DE_INVALIDFILES,
             QStringLiteral("Cannot %1 to %2: the drive is not there.").arg(verb(), quoted(to)));
        return Go::Stop;
    }
    if (foldersDeclined_.contains(folder.toUpper())) {
        return Go::Skip;
    }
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
                        const QString& to, const FileSlot& slot, bool flush) {
    std::optional<StagedFile> staged = StagedFile::create(slot);
    if (!staged) {
        return fail(ERRORONDEST, cannot(from, to, lastError()));
    }
    const CopyEnd end = copyContent(source.handle(), staged->handle(), [&](qint64 done) {
        return progress().advance(done, status.st_size);
    });
    if (end == CopyEnd::Stopped) {
        abort();
        return false;
    }
    if (end == CopyEnd::Failed) {
        return fail(ERRORONDEST, cannot(from, to, lastError()));
    }
    const unsigned kept =
        files::attributes(files::hostPath(from).value_or(QString())) & kKeptAttributes;
    if ((kept != 0 && !files::setAttributes(staged->handle(), kept, kKeptAttributes)) ||
        !staged->commit(flush)) {
        return fail(ERRORONDEST, cannot(from, to, lastError()));
    }
    return keepWriteTime(status, from, to, slot);
}

// Set on the name the file has at last: some FAT drivers stamp an entry with the time of the
// rename that put it there, and a later sync would take the copy for a newer file.
bool FileTransfer::keepWriteTime(const struct stat& status, const QString& from, const QString& to,
                                 const FileSlot& slot) {
    const timespec times[2] = {status.st_atim, status.st_mtim};
    if (utimensat(slot.folder(), slot.name().constData(), times, AT_SYMLINK_NOFOLLOW) != 0) {
        return fail(ERRORONDEST, cannot(from, to, lastError()));
    }
    return true;
}

}  // namespace platform
