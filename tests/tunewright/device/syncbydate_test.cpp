// The choice "By Date" over every shape of the synchronisation: the MP3 files of whole drives
// (CompareSyncLists) and a user folder (BuildCopyList), both ways, under several time zones and
// in summer and winter. Each case is copied as the run copies it and then run again: the second
// run chooses nothing.
#include <gtest/gtest.h>

#include <optional>

#include "tests/tunewright/device/syncsides.h"
#include "tunewright/device/buildcopylist.h"
#include "tunewright/device/comparesynclists.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/rebasepathlist.h"
#include "tunewright/device/syncoptions.h"

using namespace Qt::StringLiterals;

namespace {

struct ByDateCase {
    const char* what;
    const char* pcName;
    std::optional<int> pcSecond;  // after the base time; nothing: no such file
    const char* playerName;
    std::optional<int> playerSecond;
    bool pcGoes;      // PC to player copies the PC's file
    bool playerGoes;  // player to PC copies the player's file
};

const QList<ByDateCase> Cases = {
    {"PC newer", "a.mp3", 10, "a.mp3", 0, true, false},
    {"player newer", "a.mp3", 0, "a.mp3", 10, false, true},
    {"same second", "a.mp3", 4, "a.mp3", 4, false, false},
    {"PC only, an odd second", "a.mp3", 1, "", std::nullopt, true, false},
    {"player only", "", std::nullopt, "a.mp3", 6, false, true},
    {"Song.mp3 beside a newer SONG.MP3", "Song.mp3", 0, "SONG.MP3", 10, false, true},
    {"SONG.MP3 newer beside Song.mp3", "SONG.MP3", 10, "Song.mp3", 0, true, false},
    {"1 s apart across an even second", "a.mp3", 2, "a.mp3", 1, true, false},
    {"1 s apart within a two-second step", "a.mp3", 1, "a.mp3", 0, false, false},
};

// Where the files of one shape lie.
struct Shape {
    const char* what;
    QString pcFolder;
    QString playerFolder;
    bool drives;  // whole drives, else a user folder
};

const QList<Shape> Shapes = {
    {"MP3 files of the drives", u"C:\\Music"_s, u"E:\\Music"_s, true},
    {"a user folder", u"C:\\WINDOWS\\Favorites"_s, u"E:\\Favorites"_s, false},
};

struct SyncRun {
    QStringList sources;
    QStringList destinations;
};

// One run of a direction, as the synchronisation builds it.
SyncRun choose(const SyncSides& sides, const Shape& shape, bool toPlayer) {
    SyncRun run;
    if (shape.drives) {
        run.sources = CompareSyncLists(toPlayer ? u"PC"_s : u"USB"_s, ByDate,
                                       sides.files(u"C:\\"_s), sides.files(u"E:\\"_s));
        run.destinations = RebasePathList(run.sources, toPlayer ? DeviceDrive : u"C:\\"_s, AllFile);
        return run;
    }
    const QString& from = toPlayer ? shape.pcFolder : shape.playerFolder;
    const QString& to = toPlayer ? shape.playerFolder : shape.pcFolder;
    run.sources = BuildCopyList(sides.files(from), from, to, ByDate);
    run.destinations = RebasePathList(run.sources, to, ByDate, from);
    return run;
}

QString inFolder(const QString& folder, const char* name) {
    return folder + u"\\Links\\"_s + QString::fromLatin1(name);
}

}  // namespace

TEST(SyncByDateTest, NewerSideGoesOverOnceWhateverTheZoneAndSeason) {
    const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0, 0), Qt::UTC);
    const QDateTime summer(QDate(2024, 7, 15), QTime(12, 0, 0), Qt::UTC);
    for (const Shape& shape : Shapes) {
        for (const bool toPlayer : {true, false}) {
            for (const int bias : {0, -60, 300}) {
                for (const QDateTime& base : {winter, summer}) {
                    for (const ByDateCase& c : Cases) {
                        SCOPED_TRACE(QStringLiteral("%1, %2, bias %3, %4: %5")
                                         .arg(QString::fromLatin1(shape.what),
                                              toPlayer ? u"PC to player"_s : u"player to PC"_s)
                                         .arg(bias)
                                         .arg(base.toString(Qt::ISODate), QString::fromLatin1(c.what))
                                         .toStdString());
                        SyncSides sides(bias);
                        const QString pcFile = inFolder(shape.pcFolder, c.pcName);
                        const QString playerFile = inFolder(shape.playerFolder, c.playerName);
                        if (c.pcSecond) {
                            sides.write(pcFile, "pc", base.addSecs(*c.pcSecond));
                        }
                        if (c.playerSecond) {
                            sides.write(playerFile, "player", base.addSecs(*c.playerSecond));
                        }
                        const bool goes = toPlayer ? c.pcGoes : c.playerGoes;

                        const SyncRun first = choose(sides, shape, toPlayer);
                        EXPECT_EQ(first.sources,
                                  goes ? QStringList{toPlayer ? pcFile : playerFile} : QStringList{});
                        sides.copy(first.sources, first.destinations);
                        if (goes) {
                            ASSERT_EQ(first.destinations.size(), 1);
                            EXPECT_EQ(sides.bytes(first.destinations[0]),
                                      toPlayer ? "pc" : "player");
                        }
                        // A file not chosen leaves the other side's namesake as it was.
                        if (!goes && toPlayer && c.playerSecond) {
                            EXPECT_EQ(sides.bytes(playerFile), "player");
                        }
                        if (!goes && !toPlayer && c.pcSecond) {
                            EXPECT_EQ(sides.bytes(pcFile), "pc");
                        }
                        EXPECT_EQ(choose(sides, shape, toPlayer).sources, QStringList{});
                    }
                }
            }
        }
    }
}
