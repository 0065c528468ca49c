#include "tunewright/library/songs/playtimepass.h"

#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/files/readonlyfile.h"
#include "platform/machine/drivemap.h"
#include "platform/media/playlengths.h"
#include "platform/process/messagepump.h"
#include "tunewright/library/songs/listtexts.h"
#include "tunewright/library/songs/rowkey.h"

namespace {

constexpr int TimeItem = 2;
constexpr qint64 PumpInterval = 50;  // milliseconds
constexpr qsizetype BatchSize = 128; // files open at once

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
    for (qsizetype first = 0; first < keys.size();) {
        // The first row alone, so that messages run right after it; then a batch of files is
        // opened here and read together.
        const qsizetype count =
            sincePump.isValid() ? std::min(BatchSize, keys.size() - first) : qsizetype(1);
        std::vector<std::optional<platform::ReadOnlyFile>> files;
        files.reserve(std::size_t(count));
        std::vector<const platform::ReadOnlyFile*> opened;
        for (qsizetype i = 0; i < count; ++i) {
            files.push_back(platform::ReadOnlyFile::open(PathFromRowKey(keys[first + i])));
            opened.push_back(files.back() ? &*files.back() : nullptr);
        }
        const std::vector<std::optional<double>> lengths = platform::readPlayLengths(opened);
        for (qsizetype i = 0; i < count; ++i) {
            const std::optional<double>& length = lengths[std::size_t(i)];
            if (const int row = list.indexOfKey(keys[first + i]); row >= 0) {
                list.setSubItem(row, TimeItem, length ? PlayTimeText(*length) : QString(), length);
            }
            total += length.value_or(0);
        }
        first += count;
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
