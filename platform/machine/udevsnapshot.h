#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace platform {

// What udev tells every user of the host's block devices: each device's properties (DEVPATH,
// DEVNAME, DEVTYPE, ID_BUS, ID_PART_ENTRY_OFFSET, ID_FS_UUID, ...). Read from udev, or from a
// recorded text, so what the layer makes of it can be tried without the hardware.
class UdevSnapshot {
public:
    using Device = QMap<QString, QString>;

    UdevSnapshot() = default;
    explicit UdevSnapshot(QList<Device> devices) : devices_(std::move(devices)) {}

    // The form "udevadm info --export-db" prints: per device "P: devpath", "N: node" and
    // "E: KEY=value" lines, a blank line between devices.
    static UdevSnapshot parse(const QByteArray& text);
    // The block devices of this host now; none when udev cannot be asked.
    static UdevSnapshot system();

    const QList<Device>& devices() const { return devices_; }

private:
    QList<Device> devices_;
};

}  // namespace platform
