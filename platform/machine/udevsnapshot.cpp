/*
 * Builds a snapshot of block devices either from udevadm export text or from libudev directly.
 * parse() collects one device's E: properties and its P: and N: values until a blank line.
 * addDevice() then fills in DEVPATH and DEVNAME where no E: line gave them, and drops a device
 * with no properties. system() enumerates the block subsystem and copies each device's property
 * list into a map, releasing every libudev object it took.
 */
#include "platform/machine/udevsnapshot.h"

#include <libudev.h>

namespace platform {

namespace {

// "P:" and "N:" stand in for DEVPATH and DEVNAME where no "E:" line gives them.
void addDevice(QList<UdevSnapshot::Device>& devices, UdevSnapshot::Device device,
               const QString& path, const QString& node) {
    // An E: line naming DEVPATH or DEVNAME takes precedence over P: and N:.
    if (!path.isEmpty() && !device.contains(QStringLiteral("DEVPATH"))) {
        device.insert(QStringLiteral("DEVPATH"), path);
    }
    if (!node.isEmpty() && !device.contains(QStringLiteral("DEVNAME"))) {
        // "N: sda1" becomes DEVNAME "/dev/sda1".
        device.insert(QStringLiteral("DEVNAME"), QStringLiteral("/dev/") + node);
    }
    // Several blank lines in a row give empty devices, which are skipped.
    if (!device.isEmpty()) {
        devices.append(std::move(device));
    }
}

}  // namespace

UdevSnapshot UdevSnapshot::parse(const QByteArray& text) {
    QList<Device> devices;
    Device device;
    QString path;
    QString node;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty()) {
            // exchange hands over the gathered device and resets the state for the next one.
            addDevice(devices, std::exchange(device, {}), std::exchange(path, {}),
                      std::exchange(node, {}));
            continue;
        }
        // The min keeps the slice in range for a one-character line; "E: ID_BUS=usb" gives the
        // field "ID_BUS=usb".
        const QString field = line.sliced(std::min<qsizetype>(2, line.size())).trimmed();
        if (line.startsWith(u"P:")) {
            path = field;
        } else if (line.startsWith(u"N:")) {
            node = field;
        } else if (line.startsWith(u"E:") && field.indexOf(u'=') > 0) {
            // The split is at the first '=', so a value may itself contain '='. The key must be
            // non-empty, and a repeated key keeps its last value.
            const qsizetype equals = field.indexOf(u'=');
            device.insert(field.first(equals), field.sliced(equals + 1));
        }
    }
    // The last device counts even without a closing blank line.
    addDevice(devices, device, path, node);
    return UdevSnapshot(std::move(devices));
}

UdevSnapshot UdevSnapshot::system() {
    udev* context = udev_new();
    if (context == nullptr) {
        // No udev context gives a snapshot with no devices.
        return {};
    }
    QList<Device> devices;
    udev_enumerate* enumerate = udev_enumerate_new(context);
    if (enumerate != nullptr && udev_enumerate_add_match_subsystem(enumerate, "block") >= 0 &&
        udev_enumerate_scan_devices(enumerate) >= 0) {
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate)) {
            udev_device* device =
                udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
            if (device == nullptr) {
                continue;
            }
            Device properties;
            udev_list_entry* property = nullptr;
            udev_list_entry_foreach(property, udev_device_get_properties_list_entry(device)) {
                properties.insert(QString::fromUtf8(udev_list_entry_get_name(property)),
                                  QString::fromUtf8(udev_list_entry_get_value(property)));
            }
            // The properties are copied into QStrings, so nothing points into the device after it
            // is released.
            devices.append(std::move(properties));
            udev_device_unref(device);
        }
    }
    udev_enumerate_unref(enumerate);
    udev_unref(context);
    return UdevSnapshot(std::move(devices));
}

}  // namespace platform
