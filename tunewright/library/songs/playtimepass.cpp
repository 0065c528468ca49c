#include "tunewright/library/songs/playtimepass.h"

#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/files/readonlyfile.h"
#include "platform/machine/drivemap.h"
#include "platform/media/playlengths.h"
#include "platform/process/messagepump.h"
#include "tunewright/library/songs/listtexts.h"
#include "tunewright/library/songs/rowkey.h"

namespace {

constexpr int TimeItem = 2;
constexpr qint64 PumpInterval = 50;   // milliseconds
constexpr qsizetype BatchSize = 128;  // files open at once, in each of two batches

// Opens the files of the keys from first on and starts reading their lengths.
std::unique_ptr<platform::PlayLengthReads> startBatch(const QStringList& keys, qsizetype first,
                                                      qsizetype count) {
    std::vector<std::optional<platform::ReadOnlyFile>> files;
    for (qsizetype i = first; i < first + count; ++i) {
        files.push_back(platform::ReadOnlyFile::open(PathFromRowKey(keys[i])));
    }
    return std::make_unique<platform::PlayLengthReads>(std::move(files));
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
    // Messages run after the first row, then every PumpInterval: often enough for the window to
    // answer, seldom enough to cost little beside the files.
    const auto pumpDue = [&] { return !sincePump.isValid() || sincePump.hasExpired(PumpInterval); };
    // The files of a batch are read while the next batch is opened, but none is opened ahead of
    // letting messages run, as a command run meanwhile may change them.
    std::unique_ptr<platform::PlayLengthReads> reading;
    qsizetype readingFirst = 0;
    for (qsizetype first = 0; first < keys.size() || reading;) {
        std::unique_ptr<platform::PlayLengthReads> opened;
        const qsizetype openedFirst = first;
        if (first < keys.size() && !(reading && pumpDue())) {
            const qsizetype count =
                sincePump.isValid() ? std::min(BatchSize, keys.size() - first) : qsizetype(1);
            opened = startBatch(keys, first, count);
            first += count;
        }
        if (reading) {
            const std::vector<std::optional<double>>& lengths = reading->lengths();
            for (std::size_t i = 0; i < lengths.size(); ++i) {
                const QString& key = keys[readingFirst + qsizetype(i)];
                if (const int row = list.indexOfKey(key); row >= 0) {
                    list.setSubItem(row, TimeItem,
                                    lengths[i] ? PlayTimeText(*lengths[i]) : QString(), lengths[i]);
                }
                total += lengths[i].value_or(0);
            }
            if (!opened && pumpDue()) {
                platform::pumpMessages();
                sincePump.start();
                if (!guard || list.generation() != generation) {
                    return std::nullopt;
                }
            }
        }
        reading = std::move(opened);
        readingFirst = openedFirst;
    }
    return TotalPlayTimeText(list.count(), total);
}
