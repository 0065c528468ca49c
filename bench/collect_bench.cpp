// Times "Add Directory" of a folder tree of MP3 files through the rules alone (walk, ID3v1
// blocks into the song list, song tree by title, play list as "AllFiles" fills it) against the
// least any collection must do: open each file and read its last 128 bytes. The play-time
// pass over the filled play list is timed apart. Run by hand: build/bench/collect_bench [files]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <array>
#include <cstdio>
#include <functional>

#include "bench/bestofthree.h"
#include "platform/readonlyfile.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/library/collection/folderwalker.h"
#include "tunewright/library/collection/songcollection.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/playtimepass.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/library/tree/songtree.h"

namespace {

const QStringList PlayListColumns = {"#",      "File Name", "Time",  "Title",
                                     "Artist", "Album",     "Genre", "Size"};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int files = argc > 1 ? QByteArray(argv[1]).toInt() : SongTable::Capacity;

    MachineFixture machine;
    machine.mapDrive('C');
    QStringList hostPaths;
    for (int i = 0; i < files; ++i) {
        const QString path = QStringLiteral("C:\\Music\\Album %1\\song%2.mp3").arg(i / 100).arg(i);
        const QByteArray title = "Song " + QByteArray::number(i);
        hostPaths.append(machine.host(path));
        Mp3Builder()
            .frames(40)
            .id3v1(title, "Artist " + QByteArray::number(i % 40), "Album", "2001", "", 1, i % 116)
            .writeTo(hostPaths.last());
    }

    const double plain = bestOfThree([&] {
        char block[128];
        for (const QString& host : hostPaths) {
            QFile file(host);
            if (file.open(QIODevice::ReadOnly) && file.seek(file.size() - 128)) {
                file.read(block, sizeof block);
            }
        }
    });

    // The same through the drive map, as every reader of a drive-letter path opens files.
    QStringList winPaths;
    for (int i = 0; i < files; ++i) {
        winPaths.append(QStringLiteral("C:\\Music\\Album %1\\song%2.mp3").arg(i / 100).arg(i));
    }
    const double mapped = bestOfThree([&] {
        for (const QString& path : winPaths) {
            if (const auto file = platform::ReadOnlyFile::open(path)) {
                file->read(file->size() - 128, 128);
            }
        }
    });

    ListRowModel playList(PlayListColumns);
    const SongTreeNode allFiles{SongTreeNode::Grouping::Title, SongTreeNode::Role::AllFiles,
                                QStringLiteral("AllFiles")};
    int treeNodes = 0;
    // The phases of the best run: walk, collect, tree and play list.
    std::array<qint64, 3> phases{};
    const auto emptyLists = [&] {
        Songs.clearAll();
        playList.clear();
    };
    const double collect = bestOfThree(
        [&] {
            QElapsedTimer phase;
            phase.start();
            FolderWalker walker;
            walker.setStartFolder(QStringLiteral("C:\\Music"));
            walker.setSubFolders(true);
            const qint64 walked = phase.nsecsElapsed();
            CollectFolderSongs(walker, [](int) {});
            const qint64 collected = phase.nsecsElapsed();
            treeNodes = int(SongTreeNodes(SongTreeNode::Grouping::Title).size());
            ListNodeSongs(allFiles, playList);
            RenumberListItems(playList);
            const qint64 listed = phase.nsecsElapsed();
            if (phases[2] == 0 || listed < phases[2]) {
                phases = {walked, collected, listed};
            }
        },
        emptyLists);
    const double playTime = bestOfThree([&] { TimeListRows(playList); });

    std::printf("files: %d, songs: %d, tree nodes: %d, play-list rows: %d\n", files,
                Songs.usedCount(), treeNodes, playList.count());
    std::printf("open + read last 128 bytes each: %8.1f ms\n", plain);
    std::printf("the same through the drive map:  %8.1f ms  (%.2f x)\n", mapped, mapped / plain);
    std::printf("Add Directory (no play times):   %8.1f ms  (%.2f x)\n", collect, collect / plain);
    std::printf("  walk %.1f ms, songs and ID3v1 %.1f ms, tree and play list %.1f ms\n",
                double(phases[0]) / 1e6, double(phases[1] - phases[0]) / 1e6,
                double(phases[2] - phases[1]) / 1e6);
    std::printf("play-time pass, apart:           %8.1f ms\n", playTime);
    return 0;
}
