/*
 * Formats the block device under a mounted folder as FAT through the UDisks2 service. It finds the
 * block whose Filesystem mount points include the folder, unmounts it, then calls Format on it
 * with vfat. Each run opens its own named system-bus connection and releases it at the end. The
 * result is nullopt when no block is mounted there, an empty string when both calls succeed, or
 * the error text of the first call that fails.
 */
#include "platform/udisksformat.h"

#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>

#include "platform/udisksobjects.h"

namespace platform {

namespace {

// A full format zeros the stick: long, but the service reports when it is done.
constexpr int kFormatTimeoutMs = 4 * 3600 * 1000;

// A folder that exists is resolved through its symlinks. A missing one has no canonical path, so
// it is only cleaned.
QString canonical(const QString& folder) {
    const QString path = QFileInfo(folder).canonicalFilePath();
    return path.isEmpty() ? QDir::cleanPath(folder) : path;
}

// The block device whose file system is mounted at the folder.
QString blockMountedAt(const UdisksObjects& objects, const QString& folder) {
    const QString wanted = canonical(folder);
    for (auto object = objects.begin(); object != objects.end(); ++object) {
        const QByteArrayList points =
            object->value(kUdisksFilesystem).value(QStringLiteral("MountPoints")).value<QByteArrayList>();
        for (QByteArray point : points) {
            // A mount point may end in a NUL byte; it is dropped before decoding so the comparison
            // can match.
            if (point.endsWith('\0')) {
                point.chop(1);
            }
            if (canonical(QFile::decodeName(point)) == wanted) {
                return object.key();
            }
        }
    }
    return {};
}

// Empty when the call was answered, else the service's error.
QString call(const QDBusConnection& bus, QDBusMessage request, int timeoutMs) {
    const QDBusMessage reply = bus.call(request, QDBus::Block, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage ? QString() : reply.errorMessage();
}

}  // namespace

std::optional<QString> UdisksFormat::format(const QString& mountPoint, const QString& label,
                                            bool quick) {
    const QString name = QStringLiteral("tunewright-format");
    std::optional<QString> result;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(udisksBusAddress(), name);
        const QString block = blockMountedAt(udisksObjects(bus), mountPoint);
        if (!block.isEmpty()) {
            QDBusMessage unmount = QDBusMessage::createMethodCall(
                kUdisksService, block, kUdisksFilesystem, QStringLiteral("Unmount"));
            unmount << QVariantMap();
            // The unmount may take up to thirty seconds. Its error text leaves result non-empty,
            // which skips the format.
            result = call(bus, unmount, 30000);
        }
        if (result && result->isEmpty()) {
            // update-partition-type asks the service to set the partition's type to suit the new
            // file system.
            QVariantMap options{{QStringLiteral("update-partition-type"), true}};
            if (!label.isEmpty()) {
                options.insert(QStringLiteral("label"), label);
            }
            if (!quick) {
                options.insert(QStringLiteral("erase"), QStringLiteral("zero"));
            }
            QDBusMessage request = QDBusMessage::createMethodCall(kUdisksService, block, kUdisksBlock,
                                                                  QStringLiteral("Format"));
            request << QStringLiteral("vfat") << options;
            result = call(bus, request, kFormatTimeoutMs);
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return result;
}

}  // namespace platform
