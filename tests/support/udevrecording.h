#pragma once

#include <QByteArray>
#include <QString>

#include "platform/machine/udevsnapshot.h"

// A desktop's block devices as "udevadm info --export-db" prints them: a SATA system disk (GPT,
// ext4), an optical drive and a loop device, plus the USB disks a case plugs in. The device
// nodes are what the case names: a disk image, or a path that is not there (a node the user
// may not read).
class UdevRecording {
public:
    struct Stick {
        QString vendor = QStringLiteral("Zelkova");
        QString model = QStringLiteral("Pocket_Stick");
        QString revision = QStringLiteral("1.00");
        QString serial = QStringLiteral("4C530001230509115442");
        int lun = 0;
        QString table = QStringLiteral("dos");  // empty: a file system on the whole disk
        QString partitionType = QStringLiteral("0xc");
        qint64 offset = 2048;
        QString fsType = QStringLiteral("vfat");
        QString fsVersion = QStringLiteral("FAT32");
        QString uuid = QStringLiteral("1A2B-3C4D");
    };

    UdevRecording();
    // A USB disk at the node (its first partition at the node + "1").
    UdevRecording& usbDisk(const QString& node, const Stick& stick);
    // A card reader's slot with no card in it.
    UdevRecording& emptyReader(const QString& node, int lun);

    QByteArray text() const { return text_; }
    platform::UdevSnapshot snapshot() const { return platform::UdevSnapshot::parse(text_); }

private:
    QByteArray text_;
    int port_ = 1;
};
