#include "platform/format/udisksjobwatch.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

#include "platform/storage/udisksobjects.h"

namespace platform {

namespace {

const QString kUdisksJob = QStringLiteral("org.freedesktop.UDisks2.Job");
constexpr int kLookMs = 200;

}  // namespace

UdisksJobWatch::UdisksJobWatch(const QDBusConnection& bus, const QString& object, qint64 total,
                               DiskFormat::Progress progress)
    : bus_(bus), object_(object), total_(total), progress_(std::move(progress)) {}

QString UdisksJobWatch::wait(const QDBusPendingCall& call) {
    QDBusPendingCallWatcher watcher(call);
    QEventLoop loop;
    QTimer timer;
    // Single shot, started again after each look: the callback may turn the event loop itself.
    timer.setSingleShot(true);
    timer.setInterval(kLookMs);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        look();
        timer.start();
    });
    // Emitted from the event loop even when the answer is already in.
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (progress_) {
        timer.start();
    }
    loop.exec();
    const QDBusMessage reply = watcher.reply();
    return reply.type() == QDBusMessage::ReplyMessage ? QString() : reply.errorMessage();
}

// Finds the job on the object whose progress is known in the service's object list, and
// follows it from now on; its properties, none when there is no such job.
QVariantMap UdisksJobWatch::findJob() {
    const UdisksObjects objects = udisksObjects(bus_);
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        const QVariantMap job = object->value(kUdisksJob);
        if (job.value(QStringLiteral("Objects")).toStringList().contains(object_) &&
            job.value(QStringLiteral("ProgressValid")).toBool()) {
            job_ = object.key();
            return job;
        }
    }
    job_.clear();
    return {};
}

void UdisksJobWatch::look() {
    if (cancelled_) {
        return;
    }
    // The whole object list is read only until the job is found, then the job's own
    // properties while it lasts.
    QVariantMap job = job_.isEmpty() ? QVariantMap() : udisksProperties(bus_, job_, kUdisksJob);
    if (job.isEmpty()) {
        job = findJob();
    }
    if (!job.value(QStringLiteral("ProgressValid")).toBool()) {
        return;
    }
    const double share = job.value(QStringLiteral("Progress")).toDouble();
    if (progress_(qint64(share * double(total_)), total_) ||
        !job.value(QStringLiteral("Cancelable")).toBool()) {
        return;
    }
    QDBusMessage cancel =
        QDBusMessage::createMethodCall(kUdisksService, job_, kUdisksJob, QStringLiteral("Cancel"));
    cancel << QVariantMap();
    cancelled_ = bus_.call(cancel, QDBus::Block, 30000).type() == QDBusMessage::ReplyMessage;
}

}  // namespace platform
