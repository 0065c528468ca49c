/*
 * Opens the disk behind a drive and works out which sectors a format replaces. open resolves the
 * drive's [DriveDisks] value to a host file through RawDisk. It refuses when that disk, one of its
 * partitions or a loop device backed by it appears in the mount table. It then opens the disk
 * read-write, exclusively for a block device, and reads sector 0. A sector that is not a FAT boot
 * sector but carries the signature and a non-empty first entry makes that partition the target;
 * otherwise the whole disk is the target. Every refusal comes back as a message in place of a
 * target.
 */
#include "platform/format/formattarget.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

#include "platform/machine/bootsector.h"
#include "platform/machine/machine.h"
#include "platform/machine/rawdisk.h"

namespace platform {

namespace {

QString rootOf(QChar letter) {
    return QString(letter.toUpper()) + QStringLiteral(":\\");
}

// A loop device's backing file, as the kernel tells it; empty for any other device.
QString loopBackingFile(const QString& device) {
    // "/dev/loop3" and "/dev/loop3p1" both capture "loop3", because the backing file belongs to
    // the whole loop device.
    static const QRegularExpression loop(QStringLiteral("^/dev/(loop\\d+)(p\\d+)?$"));
    const QRegularExpressionMatch match = loop.match(device);
    if (!match.hasMatch()) {
        return {};
    }
    QFile backing(QStringLiteral("/sys/block/%1/loop/backing_file").arg(match.captured(1)));
    // The sysfs value ends in a line break, which trimmed removes.
    return backing.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(backing.readAll()).trimmed()
                                             : QString();
}

// mkfs.fat looks only at the device it is given: a partition of a whole disk, or an image
// mounted through a loop device, would slip past it.
bool isMounted(const Machine& machine, const QString& hostFile) {
    // The canonical path resolves links, so a device named through a symlink compares equal to the
    // node it points to.
    const QString disk = QFileInfo(hostFile).canonicalFilePath();
    if (disk.isEmpty()) {
        return false;  // not there: the open tells
    }
    // Matches the disk's partitions. For "/dev/sdb" that is "/dev/sdb1"; for "/dev/nvme0n1" it is
    // "/dev/nvme0n1p2", through the optional "p".
    const QRegularExpression partition(QStringLiteral("^%1p?\\d+$")
                                           .arg(QRegularExpression::escape(disk)));
    for (const MountTable::Mount& mount : machine.mounts().mounts()) {
        const QString device = QFileInfo(mount.device).canonicalFilePath();
        // A mount source that is not a path on disk has no canonical path and is compared by its
        // name as listed.
        const QString named = device.isEmpty() ? mount.device : device;
        const QString backing = loopBackingFile(named);
        // The drive counts as mounted when the mount is the disk itself, one of its partitions, or
        // a loop device whose backing file is the disk.
        if (named == disk || partition.match(named).hasMatch() ||
            (!backing.isEmpty() && QFileInfo(backing).canonicalFilePath() == disk)) {
            return true;
        }
    }
    return false;
}

QString mountedMessage(const QString& root) {
    return root + QStringLiteral(" is mounted: unmount it, then format it.");
}

qint64 diskBytes(int fd, const struct stat& st) {
    // A regular image file's size comes from stat. A block device's size comes from BLKGETSIZE64,
    // and is 0 when that ioctl fails.
    if (!S_ISBLK(st.st_mode)) {
        return st.st_size;
    }
    quint64 bytes = 0;
    return ::ioctl(fd, BLKGETSIZE64, &bytes) == 0 ? qint64(bytes) : 0;
}

}  // namespace

QString FormatTarget::folderMessage(QChar letter) {
    return rootOf(letter) + QStringLiteral(" is a folder, not a disk: it cannot be formatted.");
}

std::variant<FormatTarget, QString> FormatTarget::open(const Machine& machine, QChar letter) {
    const QString root = rootOf(letter);
    const QString devicePath =
        machine.value(QStringLiteral("DriveDisks"), QString(letter.toUpper()));
    // RawDisk may also give an empty name; both cases count as a drive that is only a folder.
    const QString hostFile = devicePath.isEmpty() ? QString() : RawDisk::diskFile(machine, devicePath);
    if (hostFile.isEmpty()) {
        return folderMessage(letter);
    }
    if (isMounted(machine, hostFile)) {
        return mountedMessage(root);
    }
    FormatTarget target;
    target.hostFile_ = hostFile;
    const QByteArray path = QFile::encodeName(hostFile);
    struct stat st {};
    // O_EXCL on a block device fails while the kernel has any part of it in use.
    const int exclusive = ::stat(path.constData(), &st) == 0 && S_ISBLK(st.st_mode) ? O_EXCL : 0;
    target.fd_ = UniqueFd(::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | exclusive));
    // EBUSY from the exclusive open means some part of the device is in use.
    if (!target.fd_.isOpen() && errno == EBUSY) {
        return mountedMessage(root);
    }
    // Anything other than a regular file or a block device, such as a folder or a character
    // device, is refused.
    if (!target.fd_.isOpen() || ::fstat(target.fd(), &st) != 0 ||
        !(S_ISREG(st.st_mode) || S_ISBLK(st.st_mode))) {
        return root + QStringLiteral(" cannot be written (%1: %2): it cannot be formatted.")
                          .arg(hostFile, QString::fromLocal8Bit(std::strerror(errno)));
    }
    target.blockDevice_ = S_ISBLK(st.st_mode);
    // Whole sectors only. 1,000,000,000 bytes give 1,953,125 sectors, and a trailing partial
    // sector is dropped.
    const qint64 sectors = diskBytes(target.fd(), st) / kSector;
    QByteArray mbr(kSector, '\0');
    // A short read leaves sector 0 as all zeros, so no table is found and the whole disk is used.
    if (::pread(target.fd(), mbr.data(), size_t(kSector), 0) != kSector) {
        mbr.fill('\0');
    }
    // In the MBR layout the first entry's starting sector is at 446 + 8 and its sector count at
    // 446 + 12.
    const quint32 start = BootSector::numberAt(mbr, 454);
    const quint32 count = BootSector::numberAt(mbr, 458);
    // A FAT boot sector also ends in the signature, so sector 0 counts as a partition table only
    // when it is not a FAT boot sector and its first entry has a type, a start and a length.
    const bool table = BootSector::fatKind(mbr) == BootSector::Fat::None &&
                       BootSector::hasSignature(mbr) && quint8(mbr[450]) != 0 && start != 0 &&
                       count != 0;
    // A GPT disk's protective entry spans the whole disk: formatting it would wipe the table.
    if (table && quint8(mbr[450]) == 0xEE) {
        return QStringLiteral("%1 has a GPT partition table: it cannot be formatted here.").arg(root);
    }
    // A first entry starting at 2048 with 204800 sectors gives an offset of 1,048,576 bytes and a
    // length of 104,857,600 bytes.
    target.firstSector_ = table ? start : 0;
    target.sectors_ = table ? count : sectors;
    // With those numbers, sectors must be at least 206,848.
    if (target.firstSector_ + target.sectors_ > sectors) {
        return QStringLiteral("The partition table of %1 names sectors its disk does not have.")
            .arg(root);
    }
    return target;
}

}  // namespace platform
