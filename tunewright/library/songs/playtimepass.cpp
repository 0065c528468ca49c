#include "tunewright/library/songs/playtimepass.h"

#include <QElapsedTimer>
#include <QPointer>

#include "platform/machine/drivemap.h"
#include "platform/media/mpegfacts.h"
#include "platform/process/messagepump.h"
#include "tunewright/library/songs/listtexts.h"
#include "tunewright/library/songs/rowkey.h"

namespace {

constexpr int TimeItem = 2;
constexpr qint64 PumpInterval = 50;  // milliseconds

std::optional<double> playLength(const QString& winPath) {
    const std::optional<platform::ReadOnlyFile> file = platform::ReadOnlyFile::open(winPath);
    if (!file) {
        return std::nullopt;
    }
    return platform::readPlayLength(*file);
}

}  // namespace

std::optional<QString> TimeListRows(ListRowModel& list) {
    const platform::KeepDrivesOpen keep;
    const QPointer<ListRowModel> guard(&list);
    const quint64 generation = list.generation();
    // A list sorted by its times moves each row as it is timed: rows are found by their keys.
    QStringList keys;
    for (int row = 0; row < list.count(); ++row) {
        keys.append(list.key(row));
    }
    double total = 0;
    QElapsedTimer sincePump;
    for (const QString& key : keys) {
        const auto length = playLength(PathFromRowKey(key));
        if (const int row = list.indexOfKey(key); row >= 0) {
            list.setSubItem(row, TimeItem, length ? PlayTimeText(*length) : QString(), length);
        }
        total += length.value_or(0);
        // Messages run after the first row, then every PumpInterval: often enough for the
        // window to answer, seldom enough to cost little beside the files.
        if (sincePump.isValid() && !sincePump.hasExpired(PumpInterval)) {
            continue;
        }
        platform::pumpMessages();
        sincePump.start();
        if (!guard || list.generation() != generation) {
            return std::nullopt;
        }
    }
    return TotalPlayTimeText(list.count(), total);
}
