#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

#include "platform/machine/volumeinfo.h"

namespace platform {

// The host's mounted file systems, with the UUIDs and labels udev gives their devices: where
// the removable volumes are and what serial and label Windows would show for them.
class MountTable {
public:
    struct Mount {
        QString root;  // the folder of the file system that is mounted ("/" for a whole volume)
        QString mountPoint;
        QString fsType;
        QString device;
    };

    // The mounts of a /proc/self/mountinfo text, in mount order.
    static QList<Mount> parseMountInfo(const QByteArray& text);
    // The label of a /dev/disk/by-label link name, which udev writes with \xNN escapes.
    static QString labelFromLinkName(const QString& name);
    // The volume serial of a file system's UUID: a FAT "ABCD-1234" is 0xABCD1234; NTFS (by the
    // file-system type) takes the low half of its 64-bit number, the last 8 hex digits; of
    // other UUIDs the first 8 hex digits.
    static quint32 serialFromUuid(QStringView uuid, QStringView fsType = {});

    // uuids and labels map a device path to its UUID and label.
    MountTable(QList<Mount> mounts, QMap<QString, QString> uuids, QMap<QString, QString> labels);
    // This host's table, read now.
    static MountTable system();

    const QList<Mount>& mounts() const { return mounts_; }
    // The mount points under /media, /run/media and /mnt, in mount order.
    QStringList removableMountPoints() const;
    // The volume whose root is mounted at the folder; nothing when no volume's root is there.
    std::optional<VolumeInfo> volumeAt(const QString& folder) const;
    // The file system holding an existing folder (given without links): the serial of its
    // UUID, or of the kernel's file-system id where it has none, and its label.
    VolumeInfo volumeHolding(const QString& folder) const;

private:
    QList<Mount> mounts_;
    QMap<QString, QString> uuids_;
    QMap<QString, QString> labels_;
};

}  // namespace platform
