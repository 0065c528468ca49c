#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantList>

// A system bus of the test's own (dbus-daemon with our configuration, its address exported as
// DBUS_SYSTEM_BUS_ADDRESS) with the removable-storage service mocked on it by dbusmock and
// our template. Ends both when it goes.
class StorageServiceMock {
public:
    StorageServiceMock();
    ~StorageServiceMock();
    StorageServiceMock(const StorageServiceMock&) = delete;
    StorageServiceMock& operator=(const StorageServiceMock&) = delete;

    // Both run and the service has its name; error() tells why not.
    bool started() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    void plugDrive(const QString& name, const QString& bus, const QString& id,
                   const QString& vendor = QStringLiteral("ZEL"),
                   const QString& model = QStringLiteral("Flash Disk"),
                   const QString& serial = QStringLiteral("0001"), bool canPowerOff = true);
    // A file system on the drive; number 0 is the whole disk; an empty mount point: unmounted.
    void addFilesystem(const QString& name, const QString& drive, uint number,
                       const QString& mountPoint);
    void setMountPoint(const QString& name, const QString& mountPoint);
    void unplug(const QString& name);
    // The next call of the method fails with the error.
    void failNext(const QString& method, const QString& error);
    // "Unmount PATH", "PowerOff PATH", "Eject PATH", "Format PATH TYPE OPTION=VALUE...",
    // "Cancel JOBPATH" in the order called. A format with erase runs as a job of about a second.
    QStringList calls();

private:
    QVariantList call(const QString& method, const QVariantList& arguments = {});
    bool waitForService();

    QString error_;
    QByteArray previousAddress_;
    QProcess daemon_;
    QProcess mock_;
    QString connectionName_;
};
