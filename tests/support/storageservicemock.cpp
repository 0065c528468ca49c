/*
 * Runs a private dbus-daemon and a python-dbusmock process serving a UDisks2 template, and uses
 * them as the system bus while the object lives. The constructor exports the daemon's address to
 * this process and to the mock, opens a named connection and waits for the service. It records
 * failure in error_ instead of throwing. Each helper makes one blocking call on the mock's control
 * interface at the root path, and a failed reply fails the current test. The destructor stops both
 * processes and restores the old address.
 */
#include "tests/support/storageservicemock.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>

namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kRoot = QStringLiteral("/org/freedesktop/UDisks2");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
// TW_SUPPORT_DIR is a string given at build time; it holds privatebus.conf and
// udisks2_template.py.
const QString kSupport = QStringLiteral(TW_SUPPORT_DIR);

}  // namespace

StorageServiceMock::StorageServiceMock()
    : previousAddress_(qgetenv("DBUS_SYSTEM_BUS_ADDRESS")),
      connectionName_(QStringLiteral("storage-mock-%1").arg(quintptr(this))) {
    // --print-address=1 writes the bus address to standard output, read below as its first line.
    // --nofork keeps the daemon as this child, so terminate reaches it.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + kSupport + QStringLiteral("/privatebus.conf"),
                   QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    QString address;
    if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000)) {
        address = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    // Empty when the daemon did not start or printed nothing within 5 s. The mock is then never
    // started.
    if (address.isEmpty()) {
        error_ = QStringLiteral("dbus-daemon did not start: ") + daemon_.errorString();
        return;
    }
    // Exported for this process so that code under test reaches the private daemon. The mock gets
    // it in its own environment and, with --system, serves on that bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
    mock_.setProcessEnvironment(environment);
    // The mock's error output goes to the test's own output.
    mock_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock_.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                 QStringLiteral("-t"), kSupport + QStringLiteral("/udisks2_template.py")});
    QDBusConnection::connectToBus(address, connectionName_);
    if (!waitForService()) {
        error_ = QStringLiteral("the mocked service did not come up");
    }
}

StorageServiceMock::~StorageServiceMock() {
    QDBusConnection::disconnectFromBus(connectionName_);
    // The mock is stopped before the daemon whose bus it uses. Each gets terminate and up to 3 s,
    // then kill and another 3 s.
    for (QProcess* process : {&mock_, &daemon_}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", previousAddress_);
}

// Polls every 50 ms for up to 15 s. It stops early when the mock process has exited, and succeeds
// once the UDisks2 name is registered on the bus.
bool StorageServiceMock::waitForService() {
    QDBusConnection bus(connectionName_);
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && mock_.state() != QProcess::NotRunning) {
        if (bus.isConnected() && bus.interface()->isServiceRegistered(kService).value()) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

QVariantList StorageServiceMock::call(const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kRoot, kMock, method);
    message.setArguments(arguments);
    // Blocks for up to 10 s.
    const QDBusMessage reply = QDBusConnection(connectionName_).call(message, QDBus::Block, 10000);
    // EXPECT rather than ASSERT, so the test goes on after a failed call. The reply's arguments
    // are returned whatever its type.
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
        << method.toStdString() << ": " << reply.errorMessage().toStdString();
    return reply.arguments();
}

// The arguments are passed in this order to the template's PlugDrive.
void StorageServiceMock::plugDrive(const QString& name, const QString& bus, const QString& id,
                                   const QString& vendor, const QString& model,
                                   const QString& serial, bool canPowerOff) {
    call(QStringLiteral("PlugDrive"), {name, bus, id, vendor, model, serial, canPowerOff});
}

void StorageServiceMock::addFilesystem(const QString& name, const QString& drive, uint number,
                                       const QString& mountPoint) {
    call(QStringLiteral("AddFilesystem"), {name, drive, number, mountPoint});
}

void StorageServiceMock::setMountPoint(const QString& name, const QString& mountPoint) {
    call(QStringLiteral("SetMountPoint"), {name, mountPoint});
}

void StorageServiceMock::unplug(const QString& name) {
    call(QStringLiteral("Unplug"), {name});
}

// Makes the template's next call to method fail with that error.
void StorageServiceMock::failNext(const QString& method, const QString& error) {
    call(QStringLiteral("FailNext"), {method, error});
}

QStringList StorageServiceMock::calls() {
    const QVariantList reply = call(QStringLiteral("CallLog"));
    // CallLog's first argument as a string list. A reply with no arguments gives an empty list.
    return reply.isEmpty() ? QStringList() : reply.first().toStringList();
}
