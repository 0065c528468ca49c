/*
 * Formats a drive's volume and tells its size. format takes one of two paths. A drive with no
 * [DriveDisks] value goes to UdisksFormat when the storage service serves it, and is otherwise
 * refused as a folder. A drive with such a value gets a FormatTarget. mkfs.fat then tries the size
 * on a scratch file, the volume is zeroed unless the format is quick, and the disk handle is
 * released. After that mkfs.fat runs on the target, and for a partition the first MBR entry's type
 * byte is rewritten. Each failure returns a message; an empty string means success.
 */
#include "platform/format/diskformat.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>
#include <variant>

#include "platform/files/uniquefd.h"
#include "platform/format/formattarget.h"
#include "platform/format/mkfsfat.h"
#include "platform/format/udisksformat.h"
#include "platform/machine/machine.h"

namespace platform {

namespace {

// Zeros are written 1 MiB at a time.
constexpr qint64 kChunk = 1 << 20;
// In the MBR layout the partition table starts at byte 446. The type byte is the fifth byte of an
// entry, so 446 + 4 = 450.
constexpr qint64 kTypeByte = 450;  // the first partition entry's type

QString failed(const QString& root, const QString& why) {
    return QStringLiteral("Formatting %1 failed: %2").arg(root, why);
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Zeros over the volume; a stop leaves the rest as it was. Empty unless a write failed.
QString zero(const FormatTarget& target, const DiskFormat::Progress& progress) {
    const QByteArray zeros(kChunk, '\0');
    // done advances by what each pwrite actually wrote, so a short write is continued from there.
    for (qint64 done = 0; done < target.length();) {
        // The last chunk is shorter. A 2.5 MiB volume gets 1 MiB, 1 MiB, then 0.5 MiB.
        const qint64 n = std::min(kChunk, target.length() - done);
        const ssize_t written = ::pwrite(target.fd(), zeros.constData(), size_t(n),
                                         off_t(target.offset() + done));
        // An interrupted write is retried at the same offset.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes would never advance done, so it is treated as a failure.
        if (written <= 0) {
            return systemError();
        }
        done += written;
        // Stopping only ends the zeroing. fsync still runs, and format goes on to make the file
        // system.
        if (progress && !progress(done, target.length())) {
            break;
        }
    }
    // The zeros must reach the disk before mkfs.fat opens the same file on its own.
    return ::fsync(target.fd()) == 0 ? QString() : systemError();
}

// The type the search reads the serial by: FAT16 below 32 MB is 0x04.
quint8 partitionType(DiskFormat::Fat fat, qint64 sectors) {
    if (fat == DiskFormat::Fat::Fat32) {
        return 0x0C;
    }
    // 65536 sectors of 512 bytes make 32 MiB. A 40000-sector volume gets 0x04, and one of 65536
    // sectors or more gets 0x06.
    return sectors < 65536 ? 0x04 : 0x06;
}

QString setPartitionType(const QString& hostFile, quint8 type) {
    const UniqueFd fd(::open(QFile::encodeName(hostFile).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    const char byte = char(type);
    // One byte at offset 450, then fsync. Any failure, starting with the open, returns strerror of
    // the current errno.
    if (!fd.isOpen() || ::pwrite(fd.get(), &byte, 1, kTypeByte) != 1 || ::fsync(fd.get()) != 0) {
        return systemError();
    }
    return {};
}

}  // namespace

QString DiskFormat::format(const Machine& machine, const Request& request) {
    const QString root = QString(request.letter.toUpper()) + QStringLiteral(":\\");
    // An empty [DriveDisks] value means the drive is not a disk of its own. Only a volume the
    // storage service serves can then be formatted.
    if (machine.value(QStringLiteral("DriveDisks"), QString(request.letter.toUpper())).isEmpty()) {
        const std::optional<UdisksVolume> served = machine.servedVolume(request.letter);
        if (!served) {
            return FormatTarget::folderMessage(request.letter);
        }
        const QString error =
            UdisksFormat::format(*served, request.label, request.quick, request.progress);
        return error.isEmpty() ? QString() : failed(root, error);
    }
    std::variant<FormatTarget, QString> opened = FormatTarget::open(machine, request.letter);
    // FormatTarget's messages are already complete and are returned unwrapped.
    if (const QString* message = std::get_if<QString>(&opened)) {
        return *message;
    }
    FormatTarget& target = std::get<FormatTarget>(opened);
    const bool fat32 = request.fat == Fat::Fat32;
    const MkfsFat mkfs(fat32 ? 32 : 16, request.label);
    // The trial runs before anything is written, so a size the FAT type refuses leaves the disk
    // untouched. Integer division makes a 20.5 MB volume read "(20 MB)".
    if (const QString refused = mkfs.trial(target.length()); !refused.isEmpty()) {
        return QStringLiteral("A %1 file system cannot be made on %2 (%3 MB): %4")
            .arg(fat32 ? QStringLiteral("FAT32") : QStringLiteral("FAT"), root)
            .arg(target.length() / (1024 * 1024))
            .arg(refused);
    }
    if (!request.quick) {
        if (const QString error = zero(target, request.progress); !error.isEmpty()) {
            return failed(root, error);
        }
    }
    // The handle is closed before mkfs.fat starts, because a block device opened with O_EXCL would
    // refuse mkfs.fat's own open. hostFile, sectors and offset stay usable.
    target.release();
    if (const QString error = mkfs.make(target); !error.isEmpty()) {
        return failed(root, error);
    }
    // Only a partition has an MBR entry to retype; a whole-disk target has none.
    if (!target.isWholeDisk()) {
        if (const QString error =
                setPartitionType(target.hostFile(), partitionType(request.fat, target.sectors()));
            !error.isEmpty()) {
            return failed(root, error);
        }
    }
    return {};
}

qint64 DiskFormat::capacity(const Machine& machine, QChar letter) {
    // For a disk, the target's length is returned, or -1 when open refused it, for instance
    // because it is mounted.
    if (!machine.value(QStringLiteral("DriveDisks"), QString(letter.toUpper())).isEmpty()) {
        const std::variant<FormatTarget, QString> opened = FormatTarget::open(machine, letter);
        const FormatTarget* target = std::get_if<FormatTarget>(&opened);
        return target != nullptr ? target->length() : -1;
    }
    const QString folder = machine.drives().hostFolder(letter);
    const QStorageInfo volume(folder);
    // The size is given only when the drive's folder is itself the root of a mounted volume. A
    // folder inside a larger volume yields -1 rather than that volume's size.
    return !folder.isEmpty() && volume.isValid() &&
                   volume.rootPath() == QFileInfo(folder).canonicalFilePath()
               ? volume.bytesTotal()
               : -1;
}

}  // namespace platform
