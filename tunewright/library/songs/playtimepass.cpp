#include "tunewright/library/songs/playtimepass.h"

#include <QPointer>

#include "platform/machine/drivemap.h"
#include "platform/media/mpegfacts.h"
#include "platform/process/messagepump.h"
#include "tunewright/library/songs/listtexts.h"
#include "tunewright/library/songs/rowkey.h"

namespace {

constexpr int TimeItem = 2;

std::optional<double> playLength(const QString& winPath) {
    const std::optional<platform::ReadOnlyFile> file = platform::ReadOnlyFile::open(winPath);
    if (!file) {
        return std::nullopt;
    }
    const auto facts = platform::readMpegFacts(*file);
    if (!facts) {
        return std::nullopt;
    }
    return facts->lengthSeconds;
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
    for (const QString& key : keys) {
        const auto length = playLength(PathFromRowKey(key));
        if (const int row = list.indexOfKey(key); row >= 0) {
            list.setSubItem(row, TimeItem, length ? PlayTimeText(*length) : QString(), length);
        }
        total += length.value_or(0);
        platform::pumpMessages();
        if (!guard || list.generation() != generation) {
            return std::nullopt;
        }
    }
    return TotalPlayTimeText(list.count(), total);
}
