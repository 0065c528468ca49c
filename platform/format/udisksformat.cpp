/*
 * Formats a recorded removable volume through the udisks service, over a bus connection opened for
 * this one call. The block object is looked up again and checked against the drive recorded for
 * the volume. A mounted file system is unmounted first. The service's Format call then makes a
 * vfat file system while UdisksJobWatch keeps the event loop turning. Only a full format hands the
 * callback on, so only its zeroing reports progress and can be stopped, and a stopped one is
 * followed by a quick format of the same block.
 */
#include "platform/format/udisksformat.h"

#include <QDBusMessage>

#include "platform/format/udisksjobwatch.h"
#include "platform/storage/udisksobjects.h"

namespace platform {

namespace {

// A full format zeros the stick: long, but the service reports when it is done.
constexpr int kFormatTimeoutMs = 4 * 3600 * 1000;

QDBusMessage formatCall(const QString& block, const QString& label, bool erase) {
    QVariantMap options{{QStringLiteral("update-partition-type"), true}};
    // An empty label sends no label option at all.
    if (!label.isEmpty()) {
        options.insert(QStringLiteral("label"), label);
    }
    // Zeroing is asked for only on a full format, since run passes !quick here.
    if (erase) {
        options.insert(QStringLiteral("erase"), QStringLiteral("zero"));
    }
    QDBusMessage request = QDBusMessage::createMethodCall(kUdisksService, block, kUdisksBlock,
                                                          QStringLiteral("Format"));
    request << QStringLiteral("vfat") << options;
    return request;
}

QString run(const QDBusConnection& bus, const UdisksVolume& volume, const QString& label,
            bool quick, const DiskFormat::Progress& progress) {
    const UdisksObjects objects = udisksObjects(bus);
    const auto object = objects.constFind(volume.block);
    // A block path can name another disk after re-plugging, so the recorded drive must still own
    // this block before anything is touched.
    if (object == objects.cend() ||
        object->value(kUdisksBlock).value(QStringLiteral("Drive")).toString() != volume.drive) {
        return QStringLiteral(
            "the disk there now is not the one found when the program started, "
            "or it was taken out. Nothing was formatted.");
    }
    if (!udisksMountPoints(object->value(kUdisksFilesystem)).isEmpty()) {
        QDBusMessage unmount = QDBusMessage::createMethodCall(
            kUdisksService, volume.block, kUdisksFilesystem, QStringLiteral("Unmount"));
        unmount << QVariantMap();
        // This waits at most 30 seconds, and the service's error text becomes the failure
        // returned.
        const QDBusMessage reply = bus.call(unmount, QDBus::Block, 30000);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            return reply.errorMessage();
        }
    }
    const qint64 size = object->value(kUdisksBlock).value(QStringLiteral("Size")).toLongLong();
    // A quick format gets an empty callback, so wait never starts its polling timer and nothing
    // can be cancelled.
    UdisksJobWatch erasing(bus, volume.block, size, quick ? DiskFormat::Progress() : progress);
    const QString error =
        erasing.wait(bus.asyncCall(formatCall(volume.block, label, !quick), kFormatTimeoutMs));
    // Any error from a watch that did not cancel the job is returned as it stands.
    if (error.isEmpty() || !erasing.cancelled()) {
        return error;
    }
    // A stopped erase leaves the stick part zeroed with no file system at all; like a stopped
    // format of an image it is still given its empty one.
    return UdisksJobWatch(bus, volume.block, size, {})
        .wait(bus.asyncCall(formatCall(volume.block, label, false), kFormatTimeoutMs));
}

}  // namespace

QString UdisksFormat::format(const UdisksVolume& volume, const QString& label, bool quick,
                             const DiskFormat::Progress& progress) {
    const QString name = QStringLiteral("tunewright-format");
    QString result;
    {
        // The connection lives only in this scope, so it is destroyed before disconnectFromBus
        // drops the name.
        const QDBusConnection bus = QDBusConnection::connectToBus(udisksBusAddress(), name);
        result = run(bus, volume, label, quick, progress);
    }
    QDBusConnection::disconnectFromBus(name);
    return result;
}

}  // namespace platform
