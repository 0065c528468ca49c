#include "tunewright/device/getfilewritetime.h"

#include <sys/stat.h>

#include <QFile>
#include <memory>

#include "platform/machine.h"
#include "platform/winfiles.h"

namespace {

const qint64 Year1601 = QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();

qint64 evenSecond(const QDateTime& time) {
    const qint64 seconds = time.toSecsSinceEpoch();
    return seconds - (seconds % 2 + 2) % 2;
}

}  // namespace

QDateTime GetFileWriteTime(const QString& winPath) {
    qint64 seconds = Year1601;
    if (const std::unique_ptr<QFile> file = platform::files::openRead(winPath)) {
        struct stat status {};
        if (fstat(file->handle(), &status) == 0) {
            seconds = status.st_mtim.tv_sec;
        }
    }
    const qint64 bias = platform::Machine::current().timeZoneBias();
    return QDateTime::fromSecsSinceEpoch(seconds - bias * 60, Qt::UTC);
}

bool WrittenLater(const QDateTime& a, const QDateTime& b) {
    return evenSecond(a) > evenSecond(b);
}
