/*
 * Builds the simulated machine for the device search and clears the global DeviceDrive and Drives
 * table on construction and destruction, so each fixture starts and ends with no search result.
 * Every disk() or registryText() call rewrites the registry in full: the accumulated key list
 * first, then the accumulated extra text.
 */
#include "tests/tunewright/device/searchfixture.h"

#include "tests/support/playerdisk.h"

#include "tunewright/device/devicedrive.h"
#include "tunewright/device/drives.h"
#include "tunewright/device/findalllogicaldisk.h"

SearchFixture::SearchFixture() {
    DeviceDrive.clear();
    Drives.clear();
}

SearchFixture::~SearchFixture() {
    DeviceDrive.clear();
    Drives.clear();
}

void SearchFixture::drive(QChar letter, const QString& serial) {
    machine.mapDrive(letter);
    if (!serial.isEmpty()) {
        // Stored as "<serial> DISK", which the search reads back as the serial and the volume name
        // DISK.
        machine.set(QStringLiteral("Volumes"), QString(letter), serial + QStringLiteral(" DISK"));
    }
}

void SearchFixture::disk(const QString& keyName, const std::optional<DiskImageBuilder>& image) {
    keys_.append(keyName);
    // Rewrites the registry so the new key is listed; images are named disk1.img, disk2.img and so
    // on by key count.
    registryText({});
    if (image) {
        AddDiskImage(machine, keyName, *image, QStringLiteral("disk%1.img").arg(keys_.size()));
    }
}

void SearchFixture::usbDisk(const QString& serial, const std::optional<DiskImageBuilder>& image) {
    disk(UsbDiskKey(serial), image);
}

void SearchFixture::registryText(const QByteArray& text) {
    extra_ += text;
    machine.writeRegistry(DiskKeysText(keys_) + extra_);
}

QStringList SearchFixture::marked() {
    QStringList roots;
    for (int index = DriveTable::First; index <= DriveTable::Last; ++index) {
        if (Drives[index].DeviceMark == UsbDiskMark) {
            // A marked index without a drive appears as "(no root N)", for example "(no root 11)"
            // for K.
            roots.append(Drives[index].Root.isEmpty() ? QStringLiteral("(no root %1)").arg(index)
                                                      : Drives[index].Root);
        }
    }
    return roots;
}

QString SearchFixture::search() {
    FindAllLogicalDisk(formatDisk);
    return DeviceDrive;
}
