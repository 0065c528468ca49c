#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/files/uniquefd.h"

namespace platform {

// Whether the two statuses are of one file.
inline bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The place of a file on a drive: the folder that holds it, opened in the walk that keeps it
// beneath the drive's folder, and the entry's name there. What is made, replaced or removed
// through it stays in that folder, whatever links lie on the way.
class FileSlot {
public:
    // Nothing when the folder is not there or the path names no place for a file: a drive's
    // root, a name Windows could not hold, one that matches two entries differing in case
    // alone, or an entry that is a link leading out of the drive.
    static std::optional<FileSlot> at(const QString& winPath);

    int folder() const { return folder_.get(); }
    // The entry's host name: the one that matches without regard to case, else as written.
    const QByteArray& name() const { return name_; }
    // Nothing when the path no longer resolves.
    std::optional<QString> hostPath() const;
    // The entry's status, a link not followed; nothing when no entry has the name.
    std::optional<struct stat> status() const;
    // Removes the entry (not a folder); false with errno set when it cannot be.
    bool remove() const;
    // Gives the entry the other slot's place, replacing what is there; false with errno set
    // (EXDEV when the two lie on different file systems).
    bool renameTo(const FileSlot& other) const;

private:
    FileSlot(UniqueFd folder, QByteArray name, QString winPath)
        : folder_(std::move(folder)), name_(std::move(name)), winPath_(std::move(winPath)) {}

    UniqueFd folder_;
    QByteArray name_;
    QString winPath_;
};

}  // namespace platform
