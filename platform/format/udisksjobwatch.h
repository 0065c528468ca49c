#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QString>

#include "platform/format/diskformat.h"

namespace platform {

// Waits for a long call of the desktop's removable-storage service with the event loop turning,
// and follows the job the service runs for it on one object: its progress goes to the callback
// as a share of the total, and a false from the callback asks the job to stop.
class UdisksJobWatch {
public:
    UdisksJobWatch(const QDBusConnection& bus, const QString& object, qint64 total,
                   DiskFormat::Progress progress);

    // Empty when the call was answered, else the service's error.
    QString wait(const QDBusPendingCall& call);
    // Whether the job was asked to stop.
    bool cancelled() const { return cancelled_; }

private:
    QVariantMap findJob();
    void look();

    QDBusConnection bus_;
    QString object_;
    QString job_;  // the job followed; empty until it is found
    qint64 total_;
    DiskFormat::Progress progress_;
    bool cancelled_ = false;
};

}  // namespace platform
