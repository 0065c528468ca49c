#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace platform {

class Machine;

// A disk opened by its device path for reading its sectors. A device path is only a name:
// the disk opens when machine.ini's [Disks] names it (a disk image or a block device), or when
// the layer found it on this desktop; no device path ever becomes a host path by itself.
class RawDisk {
public:
    static constexpr int kSectorSize = 512;

    // The disk of the device path on the machine, compared without regard to case; nothing
    // when no disk has that path or its file cannot be opened.
    static std::optional<RawDisk> open(const Machine& machine, const QString& devicePath);
    static std::optional<RawDisk> open(const QString& devicePath);  // on the current machine
    // The host file that machine.ini's [Disks] names for the device path; empty when none.
    static QString diskFile(const Machine& machine, const QString& devicePath);

    RawDisk(RawDisk&& other) noexcept;
    RawDisk& operator=(RawDisk&& other) noexcept;
    RawDisk(const RawDisk&) = delete;
    RawDisk& operator=(const RawDisk&) = delete;
    ~RawDisk();

    // The 512 bytes at the byte offset; what cannot be read there (past the end, a failed
    // read) reads as zeros.
    QByteArray read(qint64 offset) const;
    // Whether the sectors come from what udev told of the disk, the disk itself being closed
    // to this user.
    bool isRebuilt() const { return fd_ < 0; }

private:
    RawDisk(int fd, QMap<qint64, QByteArray> rebuilt) : fd_(fd), rebuilt_(std::move(rebuilt)) {}

    int fd_;
    QMap<qint64, QByteArray> rebuilt_;  // sectors by byte offset, for a disk not opened
};

}  // namespace platform
