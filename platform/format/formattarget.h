#pragma once

#include <QString>
#include <QtGlobal>
#include <variant>

#include "platform/files/uniquefd.h"

namespace platform {

class Machine;

// The disk behind a drive, opened for writing, and the volume on it that a format replaces:
// the first partition where the disk has a partition table, else the whole disk.
class FormatTarget {
public:
    static constexpr qint64 kSector = 512;

    // The target of the drive's [DriveDisks] line, or the message why there is none.
    static std::variant<FormatTarget, QString> open(const Machine& machine, QChar letter);
    // What a drive that is only a folder gets.
    static QString folderMessage(QChar letter);

    int fd() const { return fd_.get(); }
    // Lets another program open the disk (a block device is held exclusively while open).
    void release() { fd_ = UniqueFd(); }
    const QString& hostFile() const { return hostFile_; }
    bool isBlockDevice() const { return blockDevice_; }
    bool isWholeDisk() const { return firstSector_ == 0; }
    qint64 firstSector() const { return firstSector_; }
    qint64 sectors() const { return sectors_; }
    qint64 offset() const { return firstSector_ * kSector; }
    qint64 length() const { return sectors_ * kSector; }

private:
    FormatTarget() = default;

    UniqueFd fd_;
    QString hostFile_;
    bool blockDevice_ = false;
    qint64 firstSector_ = 0;
    qint64 sectors_ = 0;
};

}  // namespace platform
