/*
 * Reads the list files that the listing writes, and picks the files of one side to copy to the
 * other. The choice follows the replace mode. By Date matches files across sides by case-folded
 * file name. The other side is reduced to the latest write time for each name. An own file is kept
 * when it has no namesake or was written later.
 */
#include "tunewright/device/comparesynclists.h"

#include <QHash>
#include <memory>

#include "platform/files/winfiles.h"
#include "platform/paths/winpath.h"
#include "tunewright/device/getfilewritetime.h"
#include "tunewright/device/synclistentry.h"
#include "tunewright/device/syncoptions.h"

namespace {

bool canOpen(const QString& path) {
    return platform::files::openRead(path) != nullptr;
}

// Every listed file that can be opened, with its write time.
QList<SyncListEntry> entries(const QStringList& list) {
    QList<SyncListEntry> table;
    for (const QString& path : list) {
        // OpenableFileWriteTime gives nothing for a file that cannot be opened, so such a file
        // never enters the table.
        if (const std::optional<QDateTime> written = OpenableFileWriteTime(path)) {
            table.append({path, *written, true});
        }
    }
    return table;
}

QString nameKey(const QString& path) {
    return platform::winpath::namePart(path).toCaseFolded();
}

// The latest write time of each name of the other side, so each file is looked up once.
QHash<QString, QDateTime> latestByName(const QList<SyncListEntry>& table) {
    QHash<QString, QDateTime> latest;
    for (const SyncListEntry& entry : table) {
        // operator[] inserts an invalid QDateTime for a new name, and the isValid check replaces
        // it with the first write time seen.
        QDateTime& time = latest[nameKey(entry.Path)];
        if (!time.isValid() || WrittenLater(entry.WriteTime, time)) {
            time = entry.WriteTime;
        }
    }
    return latest;
}

}  // namespace

std::optional<QStringList> ReadSyncList(const QString& winPath) {
    const std::unique_ptr<QFile> file = platform::files::openRead(winPath);
    if (!file) {
        return std::nullopt;
    }
    // A final CR LF leaves one empty piece, which is dropped; an empty file also splits into one
    // empty piece, so it yields an empty list.
    QStringList lines = QString::fromUtf8(file->readAll()).split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QStringList CompareSyncLists(const QString& side, int replaceMode, const QStringList& pcList,
                             const QStringList& playerList) {
    const bool pc = side == QStringLiteral("PC");
    const QStringList& own = pc ? pcList : playerList;
    QStringList chosen;
    if (replaceMode == AllFile || replaceMode == ByManual) {
        for (const QString& path : own) {
            if (canOpen(path)) {
                chosen.append(path);
            }
        }
    } else if (replaceMode == ByDate) {
        QList<SyncListEntry> table = entries(own);
        // Files on the other side that cannot be opened are left out of the latest times, so they
        // never hold back a copy.
        const QHash<QString, QDateTime> other = latestByName(entries(pc ? playerList : pcList));
        for (SyncListEntry& entry : table) {
            const auto namesake = other.constFind(nameKey(entry.Path));
            entry.Keep = namesake == other.constEnd() || WrittenLater(entry.WriteTime, *namesake);
            if (entry.Keep) {
                chosen.append(entry.Path);
            }
        }
    }
    return chosen;
}
