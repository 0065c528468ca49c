#include "tunewright/library/collection/songcollection.h"

#include <QList>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/files/commandfacts.h"
#include "platform/files/winfiles.h"
#include "platform/machine/drivemap.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/library/songs/songtags.h"

namespace {

// "?" stands for characters that a Windows name cannot hold: no file opens by such a name.
bool opensByName(const QString& fileName) {
    return !fileName.contains(u'?');
}

// The record of a file of a folder, made whole before it is stored, so a failure never leaves
// half a record behind.
std::optional<SongRecord> folderSong(const QString& folder, const QString& fileName) {
    if (!opensByName(fileName)) {
        return std::nullopt;
    }
    SongRecord song;
    song.Folder = folder;
    song.FileName = fileName;
    if (TakeId3v1Fields(song)) {
        ++SongCount;
    }
    return song;
}

}  // namespace

int AddPickedFiles(const QStringList& winPaths) {
    int next = Songs.firstUnused();
    int leftOut = 0;
    for (const QString& path : winPaths) {
        if (!platform::files::openRead(path)) {
            continue;
        }
        if (next > SongTable::Capacity) {
            ++leftOut;
            continue;
        }
        const qsizetype cut = path.lastIndexOf(u'\\');
        SongRecord& song = Songs.record(next++);
        song.Folder = path.left(cut);
        song.FileName = path.sliced(cut + 1);
        ++SongCount;
    }
    return leftOut;
}

int CollectFolderSongs(const FolderWalker& walker, const std::function<void(int)>& progress) {
    const platform::KeepDrivesOpen keep;
    const platform::files::CommandFacts facts;
    const int first = Songs.firstUnused();
    // Once the files listed fill the free records, the other folders' names are only counted.
    const qsizetype room = SongTable::Capacity + 1 - first;
    QList<QStringList> listings;
    qsizetype files = 0;
    qsizetype takers = 0;
    int leftOut = 0;
    for (const QString& folder : walker.folders()) {
        if (takers < room) {
            listings.append(walker.files(folder));
            files += listings.last().size();
            takers += std::count_if(listings.last().begin(), listings.last().end(), opensByName);
        } else {
            const qsizetype names = walker.countFiles(folder);
            files += names;
            leftOut += int(names);
        }
    }
    int next = first;
    for (qsizetype i = 0; i < listings.size(); ++i) {
        const QString& folder = walker.folders().at(i);
        for (const QString& fileName : listings.at(i)) {
            if (next > SongTable::Capacity) {
                leftOut += opensByName(fileName) ? 1 : 0;
                continue;
            }
            if (std::optional<SongRecord> song = folderSong(folder, fileName)) {
                Songs.record(next++) = std::move(*song);
            } else {
                --files;
            }
            // The next record to fill over the one after the last there will be.
            progress(qRound(100.0 * next / double(first + files)));
        }
    }
    return leftOut;
}
