/*
 * Filters copy pairs by the write times of their files. LatestPerDestination keeps one pair per
 * destination, and LaterCopies keeps the pairs whose destination is absent or older. AddPairs puts
 * the result into PathLists for the shell copy. Both filters drop each pair whose source cannot be
 * opened for reading.
 */
#include "tunewright/device/latercopies.h"

#include <QDateTime>
#include <QHash>

#include "platform/files/winfiles.h"
#include "tunewright/device/getfilewritetime.h"

QList<CopyPair> LatestPerDestination(const QList<CopyPair>& pairs) {
    struct Chosen {
        qsizetype at;
        QDateTime written;
    };
    // For each case-folded destination, this holds the index in kept of the pair chosen so far and
    // that pair's write time.
    QHash<QString, Chosen> chosen;
    QList<CopyPair> kept;
    for (const CopyPair& pair : pairs) {
        const std::optional<QDateTime> written = OpenableFileWriteTime(pair.source);
        if (!written) {
            continue;
        }
        const QString key = pair.destination.toCaseFolded();
        const auto before = chosen.constFind(key);
        if (before == chosen.constEnd()) {
            chosen.insert(key, {kept.size(), *written});
            kept.append(pair);
        } else if (WrittenLater(*written, before->written)) {
            // The later pair takes the slot of the earlier one, so the order follows each
            // destination's first appearance. Sources a (10:00) then b (10:04) to the same file
            // leave b at a's place; on equal even seconds a stays.
            kept[before->at] = pair;
            chosen[key].written = *written;
        }
    }
    return kept;
}

QList<CopyPair> LaterCopies(const QList<CopyPair>& pairs) {
    QList<CopyPair> later;
    for (const CopyPair& pair : pairs) {
        const std::optional<QDateTime> written = OpenableFileWriteTime(pair.source);
        // The size look-up finds hidden and system files too.
        if (written && (!platform::files::size(pair.destination) ||
                        WrittenLater(*written, GetFileWriteTime(pair.destination)))) {
            // A destination that has no size counts as absent, so its pair is copied without
            // comparing times.
            later.append(pair);
        }
    }
    return later;
}

void AddPairs(PathLists& paths, const QList<CopyPair>& pairs) {
    for (const CopyPair& pair : pairs) {
        paths.add(pair.source, pair.destination);
    }
}
