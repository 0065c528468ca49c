// Times twcmd's listing of a drive (a tree of 50,000 files in 2,500 folders, one file in five an
// MP3, warm cache) against find -iname '*.mp3' writing its paths into a file, and times
// CompareSyncLists "By Date" on the PC's list against a player list of half as many files.
// Run by hand: build/bench/listing_bench [runs]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "bench/medianrun.h"
#include "platform/files/winwrite.h"
#include "platform/process/hiddenprocess.h"
#include "tests/support/machinefixture.h"
#include "tunewright/device/comparesynclists.h"
#include "tunewright/device/listingline.h"
#include "tunewright/device/syncoptions.h"

namespace {

constexpr int Folders = 2500;
constexpr int FilesPerFolder = 20;
const QString Program = QStringLiteral("C:\\Tune");

// Each folder sits under a "Top" folder that holds 50 albums, both numbers padded to two digits:
// folder 1234 becomes "Top 24/Album 34". The files are created empty, so the listing's cost is in
// walking the folders, not in reading file contents.
void writeTree(const QString& hostRoot, int folders, int filesPerFolder, int mp3Every) {
    for (int folder = 0; folder < folders; ++folder) {
        const QString path = QStringLiteral("%1/Top %2/Album %3")
                                 .arg(hostRoot)
                                 .arg(folder / 50, 2, 10, QChar(u'0'))
                                 .arg(folder % 50, 2, 10, QChar(u'0'));
        QDir().mkpath(path);
        for (int file = 0; file < filesPerFolder; ++file) {
            // With mp3Every 5, files 0, 5, 10 and 15 of each folder of 20 are MP3s, and the rest
            // are JPGs.
            const bool mp3 = file % mp3Every == 0;
            QFile(QStringLiteral("%1/track %2.%3").arg(path).arg(file).arg(mp3 ? "mp3" : "jpg"))
                .open(QIODevice::WriteOnly);
        }
    }
}

// A failed run is only reported. Its time still counts in the results.
void run(const QStringList& arguments) {
    const std::unique_ptr<platform::HiddenProcess> process = platform::HiddenProcess::start(arguments);
    if (!process || !process->wait(-1) || process->exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(arguments.first()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    MachineFixture machine;
    const QString pc = machine.mapDrive(u'C');
    const QString player = machine.mapDrive(u'E');
    machine.set(QStringLiteral("Folders"), QStringLiteral("Program"), Program);
    // The host folder behind C:\Tune must exist before the batch and the list file can be written
    // into it.
    QDir().mkpath(pc + QStringLiteral("/Tune"));
    writeTree(pc, Folders, FilesPerFolder, 5);
    writeTree(player, Folders / 2, FilesPerFolder, 5);

    const QString batch = Program + QStringLiteral("\\findmp3.bat");
    const QString list = Program + QStringLiteral("\\sPCFiles.txt");
    // The batch holds a single listing line for drive C into sPCFiles.txt, ended with CRLF and
    // stored as Latin-1.
    platform::files::writeWhole(
        batch, (ListingLine(u'C', list).text() + QStringLiteral("\r\n")).toLatin1());
    const QString findList = machine.folder() + QStringLiteral("/find.txt");
    // The list is removed untimed before each twcmd pass, so every pass writes it anew instead of
    // finding it already there.
    const TimedPass twcmd{[&] { run({QStringLiteral(TW_TWCMD), batch}); },
                          [&] { platform::files::remove(list); }};
    const TimedPass find{
        [&] { run({QStringLiteral("find"), pc, QStringLiteral("-iname"), QStringLiteral("*.mp3"),
                   QStringLiteral("-fprint"), findList}); }};
    // The times of this first round are dropped.
    timesOf(1, {twcmd, find});  // the cache warmed
    const QList<QList<double>> times = timesOf(runs, {twcmd, find});
    std::printf("listing of %d files in %d folders: twcmd %.1f ms, find %.1f ms, %.2f times "
                "(target at most 1.5)\n",
                Folders * FilesPerFolder, Folders, median(times[0]), median(times[1]),
                medianRatio(times[0], times[1]));

    // The list read here is the one the last twcmd pass left. If it cannot be read, the list is
    // empty.
    const QStringList pcList = ReadSyncList(list).value_or(QStringList());
    QStringList playerList;
    // The player list takes the first half of the PC lines and swaps their first two characters
    // for the player's drive: "C:\Top 00\..." becomes "E:\Top 00\...".
    for (const QString& path : pcList.mid(0, pcList.size() / 2)) {
        playerList.append(QStringLiteral("E:") + path.mid(2));
    }
    QElapsedTimer timer;
    // CompareSyncLists is timed once, not as a median over the runs.
    timer.start();
    const QStringList chosen = CompareSyncLists(QStringLiteral("PC"), ByDate, pcList, playerList);
    std::printf("CompareSyncLists By Date: %lld PC and %lld player lines, %lld chosen, %.1f ms\n",
                static_cast<long long>(pcList.size()), static_cast<long long>(playerList.size()),
                static_cast<long long>(chosen.size()), static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}
