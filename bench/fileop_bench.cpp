// Times the copy of a player's worth of songs (300 files of 3 MB by default) by the file
// operation engine against cp --preserve=timestamps of the same files, with a warm cache: on
// one file system (the build folder) and across two (the build folder to /dev/shm), into an
// empty folder and over the files already there, each run starting from a settled disk. Run by
// hand:
// build/bench/fileop_bench [files] [megabytes]
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/bestofthree.h"
#include "platform/files/shfileoperation.h"
#include "tests/support/machinefixture.h"
#include "tests/support/scriptedprompts.h"

namespace {

struct Songs {
    QStringList names;
    QString from;  // NUL-separated, as the engine takes them
    QString to;
};

Songs makeSongs(const QString& folder, int count, qsizetype size) {
    Songs songs;
    QDir().mkpath(folder);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("song%1.mp3").arg(i, 3, 10, QChar(u'0'));
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                              bytes.size() / 4);
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write the songs");
        }
        songs.names.append(folder + u'/' + name);
        songs.from += QStringLiteral("C:\\Music\\") + name + QChar(0);
        songs.to += QStringLiteral("E:\\Music\\") + name + QChar(0);
    }
    return songs;
}

void copyWithCp(const Songs& songs, const QString& destination) {
    if (QProcess::execute(QStringLiteral("cp"),
                          QStringList{QStringLiteral("--preserve=timestamps")} + songs.names +
                              QStringList{destination}) != 0) {
        qFatal("cp failed");
    }
}

void copyWithEngine(const Songs& songs, quint16 flags) {
    platform::SHFILEOPSTRUCT operation;
    operation.wFunc = platform::FO_COPY;
    operation.pFrom = songs.from + QChar(0);
    operation.pTo = songs.to + QChar(0);
    operation.fFlags = flags;
    if (platform::SHFileOperation(operation) != 0) {
        qFatal("the engine failed");
    }
}

void emptyFolder(const QString& folder) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// Before each timed run the disk holds what the cache holds, as it does for a user's files: a
// run neither writes back nor frees what the run before it left.
void settle() {
    sync();
}

void compare(const char* where, MachineFixture& machine, const Songs& songs,
             const QString& playerFolder) {
    machine.mapDrive('E', playerFolder);
    const QString music = playerFolder + QStringLiteral("/Music");
    const auto empty = [&] {
        emptyFolder(music);
        settle();
    };
    // The first copy warms the cache; the runs after it are timed.
    empty();
    copyWithCp(songs, music);
    const double cpNew = bestOfThree([&] { copyWithCp(songs, music); }, empty);
    const double engineNew = bestOfThree(
        [&] { copyWithEngine(songs, platform::FOF_MULTIDESTFILES | platform::FOF_NOCONFIRMMKDIR); },
        empty);
    const double cpOver = bestOfThree([&] { copyWithCp(songs, music); }, settle);
    const double engineOver = bestOfThree(
        [&] { copyWithEngine(songs, platform::FOF_MULTIDESTFILES | platform::FOF_NOCONFIRMATION); },
        settle);
    emptyFolder(playerFolder);
    std::printf("%s\n", where);
    std::printf(
        "  into an empty folder: cp %8.1f ms, engine %8.1f ms  (%.2f x, target at most "
        "1.15; %.3f ms a file)\n",
        cpNew, engineNew, engineNew / cpNew, engineNew / double(songs.names.size()));
    std::printf(
        "  over the same files:  cp %8.1f ms, engine %8.1f ms  (%.2f x, target at most 2; "
        "each replaced file is flushed first)\n",
        cpOver, engineOver, engineOver / cpOver);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 300;
    const qsizetype size = (argc > 2 ? QByteArray(argv[2]).toInt() : 3) * 1024 * 1024;

    const QString here = QCoreApplication::applicationDirPath();
    QTemporaryDir pc(here + QStringLiteral("/fileop-pc-XXXXXX"));
    QTemporaryDir sameDisk(here + QStringLiteral("/fileop-player-XXXXXX"));
    QTemporaryDir otherDisk(QStringLiteral("/dev/shm/fileop-player-XXXXXX"));
    MachineFixture machine;
    ScriptedPrompts prompts;
    machine.mapDrive('C', pc.path());
    const Songs songs = makeSongs(pc.path() + QStringLiteral("/Music"), count, size);

    std::printf("%d files of %lld bytes, best of three\n", count, static_cast<long long>(size));
    compare("one file system (the build folder)", machine, songs, sameDisk.path());
    if (otherDisk.isValid()) {
        compare("two file systems (the build folder to /dev/shm)", machine, songs,
                otherDisk.path());
    }
    return 0;
}
