/*
 * Reads a file's last write time through a handle opened for reading, and shifts it by the
 * machine's time-zone bias. It also compares two times at FAT's two-second grain. GetFileWriteTime
 * and OpenableFileWriteTime share one fallback, the shifted 1601 time, which is used when fstat
 * fails; GetFileWriteTime also uses it when the file does not open.
 */
#include "tunewright/device/getfilewritetime.h"

#include <sys/stat.h>

#include <QFile>
#include <memory>

#include "platform/files/winfiles.h"
#include "platform/machine/machine.h"

namespace {

// 1 January 1601 lies before the Unix epoch, so this count of seconds is negative.
const qint64 Year1601 = QDateTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();

qint64 evenSecond(const QDateTime& time) {
    const qint64 seconds = time.toSecsSinceEpoch();
    // The double modulo keeps the remainder at 0 or 1 for negative seconds too: 7 gives 6, and -3
    // gives (-1 + 2) % 2 = 1, so -4, still rounded down.
    return seconds - (seconds % 2 + 2) % 2;
}

// The stored seconds as this machine reads them.
QDateTime biased(qint64 seconds) {
    const qint64 bias = platform::Machine::current().timeZoneBias();
    // The bias is in minutes and is subtracted: a bias of -60 adds 3600 seconds.
    return QDateTime::fromSecsSinceEpoch(seconds - bias * 60, Qt::UTC);
}

}  // namespace

std::optional<QDateTime> OpenableFileWriteTime(const QString& winPath) {
    const std::unique_ptr<QFile> file = platform::files::openRead(winPath);
    if (!file) {
        return std::nullopt;
    }
    struct stat status {};
    // When fstat fails the 1601 time is used, shifted like any other.
    return biased(fstat(file->handle(), &status) == 0 ? status.st_mtim.tv_sec : Year1601);
}

QDateTime GetFileWriteTime(const QString& winPath) {
    return OpenableFileWriteTime(winPath).value_or(biased(Year1601));
}

bool WrittenLater(const QDateTime& a, const QDateTime& b) {
    return evenSecond(a) > evenSecond(b);
}
