// Times "Add Directory" of a folder tree of MP3 files through the rules alone (walk, ID3v1
// blocks into the song list, song tree by title, play list as "AllFiles" fills it) against the
// least any collection must do: open each file that becomes a song and read its last 128 bytes,
// and list the names of the folders whose files no longer fit. Counts the system calls of both
// with strace. The play-time pass over the filled play list is timed apart.
// Run by hand: build/bench/collect_bench [files] [runs]
#include <dirent.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

#include "bench/benchsongs.h"
#include "bench/medianrun.h"
#include "bench/syscallcount.h"
#include "platform/files/commandfacts.h"
#include "platform/files/readonlyfile.h"
#include "platform/machine/machine.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/library/collection/folderwalker.h"
#include "tunewright/library/collection/songcollection.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/playtimepass.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/library/tree/songtree.h"

namespace {

constexpr int FilesPerFolder = 100;
const QString Start = QStringLiteral("C:\\Music");

// Folders numbered so that their name order is the order the files were made in.
QString folderOf(int file) {
    return QStringLiteral("%1\\Album %2").arg(Start).arg(file / FilesPerFolder, 4, 10, QChar(u'0'));
}

QString winPathOf(int file) {
    return QStringLiteral("%1\\song%2.mp3").arg(folderOf(file)).arg(file, 6, 10, QChar(u'0'));
}

QString hostOf(const QString& winPath) {
    return platform::Machine::current().drives().toHost(winPath).value_or(QString());
}

// The files and the folders of the tree: those whose files become songs, and the others.
struct Tree {
    explicit Tree(int count) : files(count), songs(std::min(count, SongTable::Capacity)) {
        for (int i = 0; i < songs; ++i) {
            songHosts.append(hostOf(winPathOf(i)));
            songWinPaths.append(winPathOf(i));
        }
        for (int i = songs; i < files; i += FilesPerFolder) {
            otherFolders.append(QFile::encodeName(hostOf(folderOf(i))));
        }
    }

    int files;
    int songs;
    QStringList songHosts;
    QStringList songWinPaths;
    QList<QByteArray> otherFolders;
};

void makeFiles(MachineFixture& machine, int files) {
    for (int i = 0; i < files; ++i) {
        const QByteArray title = "Song " + QByteArray::number(i);
        // Files that never become songs are only listed: their length does not matter.
        Mp3Builder()
            .frames(i < SongTable::Capacity ? 40 : 2)
            .id3v1(title, "Artist " + QByteArray::number(i % 40), "Album", "2001", "", 1, i % 116)
            .writeTo(machine.host(winPathOf(i)));
    }
}

// The least a collection does: read the last 128 bytes of each song's file, count the names of
// the other folders.
qsizetype plainLoop(const Tree& tree) {
    char block[128];
    for (const QString& host : tree.songHosts) {
        QFile file(host);
        if (file.open(QIODevice::ReadOnly) && file.seek(file.size() - 128)) {
            file.read(block, sizeof block);
        }
    }
    qsizetype names = 0;
    for (const QByteArray& folder : tree.otherFolders) {
        if (DIR* dir = opendir(folder.constData())) {
            while (readdir(dir) != nullptr) {
                ++names;
            }
            closedir(dir);
        }
    }
    return names;
}

// The same reads through the drive map, as every reader of a drive-letter path opens files.
void mappedLoop(const Tree& tree) {
    for (const QString& path : tree.songWinPaths) {
        if (const auto file = platform::ReadOnlyFile::open(path)) {
            file->read(file->size() - 128, 128);
        }
    }
}

const SongTreeNode AllFiles{SongTreeNode::Grouping::Title, SongTreeNode::Role::AllFiles,
                            QStringLiteral("AllFiles")};

// "Add Directory" with sub-folders through the rules; the times at the end of its phases.
std::array<qint64, 3> addDirectory(ListRowModel& playList) {
    QElapsedTimer phase;
    phase.start();
    // As the command holds them: what the walk learns serves the play list.
    const platform::files::CommandFacts facts;
    FolderWalker walker;
    walker.setStartFolder(Start);
    walker.setSubFolders(true);
    const qint64 walked = phase.nsecsElapsed();
    CollectFolderSongs(walker, [](int) {});
    const qint64 collected = phase.nsecsElapsed();
    SongTreeNodes(SongTreeNode::Grouping::Title);
    ListNodeSongs(AllFiles, playList);
    RenumberListItems(playList);
    return {walked, collected, phase.nsecsElapsed()};
}

// Runs one pass and nothing else, so that strace counts its system calls.
int runPass(const QString& pass, int files) {
    const Tree tree(files);
    ListRowModel playList(PlayListColumns);
    if (pass == u"plain") {
        plainLoop(tree);
    } else if (pass == u"collect") {
        addDirectory(playList);
    }
    return 0;
}

// The system calls per file of a pass, less those of starting the program.
std::optional<double> callsPerFile(const QString& pass, int files) {
    const QString count = QString::number(files);
    const auto calls = countSystemCalls({QStringLiteral("--pass"), pass, count});
    const auto start = countSystemCalls({QStringLiteral("--pass"), QStringLiteral("none"), count});
    if (!calls || !start) {
        return std::nullopt;
    }
    return double(*calls - *start) / files;
}

void printCalls(const char* what, const std::optional<double>& calls) {
    if (calls) {
        std::printf("  %s %.1f", what, *calls);
    } else {
        std::printf("  %s (no strace)", what);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().sliced(1);
    if (arguments.size() == 3 && arguments.at(0) == u"--pass") {
        return runPass(arguments.at(1), arguments.at(2).toInt());
    }
    const int files = arguments.size() > 0 ? arguments.at(0).toInt() : SongTable::Capacity;
    const int runs = arguments.size() > 1 ? arguments.at(1).toInt() : 9;

    MachineFixture machine;
    machine.mapDrive('C');
    makeFiles(machine, files);
    const Tree tree(files);

    ListRowModel playList(PlayListColumns);
    QList<std::array<qint64, 3>> phases;
    const QList<QList<double>> times =
        timesOf(runs, {{[&] { plainLoop(tree); }},
                       {[&] { mappedLoop(tree); }},
                       {[&] { phases.append(addDirectory(playList)); },
                        [&] {
                            Songs.clearAll();
                            playList.clear();
                        }}});
    const double plain = median(times.at(0));
    const double mapped = median(times.at(1));
    const double collect = median(times.at(2));
    const double ratio = medianRatio(times.at(2), times.at(0));
    const double playTime =
        median(timesOf(std::min(runs, 5), {{[&] { TimeListRows(playList); }}}).at(0));
    const auto phase = [&phases](int i) {
        QList<double> spans;
        for (const auto& run : phases) {
            spans.append(double(run.at(i) - (i > 0 ? run.at(i - 1) : 0)) / 1e6);
        }
        return median(spans);
    };

    std::printf("files: %d in %d folders, songs: %d, play-list rows: %d, median of %d runs\n",
                files, (files + FilesPerFolder - 1) / FilesPerFolder, Songs.usedCount(),
                playList.count(), runs);
    std::printf("open + read last 128 bytes of %d files", tree.songs);
    if (!tree.otherFolders.isEmpty()) {
        std::printf(", list %d others", files - tree.songs);
    }
    std::printf(": %8.1f ms\n", plain);
    std::printf("the same reads through the drive map:  %8.1f ms\n", mapped);
    std::printf(
        "Add Directory (no play times):         %8.1f ms  (%.2f x the plain loop, median of "
        "the runs' ratios)\n",
        collect, ratio);
    std::printf("  walk %.1f ms, songs and ID3v1 %.1f ms, tree and play list %.1f ms\n", phase(0),
                phase(1), phase(2));
    std::printf("play-time pass, apart:                 %8.1f ms\n", playTime);
    std::printf("system calls per file:");
    printCalls("plain", callsPerFile(QStringLiteral("plain"), files));
    printCalls("Add Directory", callsPerFile(QStringLiteral("collect"), files));
    std::printf("\n");
    return 0;
}
