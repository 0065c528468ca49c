// Times the find and the play list's "Remove select" over a full song list of MP3 files, through
// the rules alone: (a) matching four criteria rows against a plain loop that searches the same
// fields for the same texts; (b) "List" with every song matching (rows with their sizes, then
// the play-time pass) against opening each file and reading its first 4 KB; (c) taking out
// every other row of 3000 against building the 3000 rows. Run by hand:
// build/bench/find_bench [files, at most the song list's capacity]
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "bench/bestofthree.h"
#include "bench/readfirstbytes.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/library/find/foundsongs.h"
#include "tunewright/library/find/songmatching.h"
#include "tunewright/library/playlistedit/listrowremoval.h"
#include "tunewright/library/songs/playtimepass.h"
#include "tunewright/library/songs/songs.h"

namespace {

const QStringList PlayListColumns = {"#",      "File Name", "Time",  "Title",
                                     "Artist", "Album",     "Genre", "Size"};

// Four rows that look at four fields: titles "Song 1..", some artists, one album, a genre.
const QList<FindCriterion> FourRows = {{"Title", "Or", "song 1"},
                                       {"Artist", "Or", "artist 3"},
                                       {"Album", "And", "ALBUM"},
                                       {"Genre", "Or", "rock"}};

void report(const char* what, double ms, const char* against, double baseline, double target) {
    std::printf("%-42s %8.1f ms\n%-42s %8.1f ms  (%.2f x, target %.0f x)\n", against, baseline,
                what, ms, ms / baseline, target);
}

// Songs in Songs and as MP3 files on C:, a hundred to a folder; their host paths.
QStringList WriteSongs(MachineFixture& machine, int files) {
    QStringList hostPaths;
    for (int i = 0; i < files; ++i) {
        SongRecord song;
        song.Folder = QStringLiteral("C:\\Music\\Album %1").arg(i / 100);
        song.FileName = QStringLiteral("song%1.mp3").arg(i);
        song.Title = QStringLiteral("Song %1").arg(i);
        song.Artist = QStringLiteral("Artist %1").arg(i % 40);
        song.Album = QStringLiteral("Album %1").arg(i / 100);
        song.Genre = i % 3 ? QStringLiteral("Rock") : QStringLiteral("Jazz");
        Songs.append(song);
        hostPaths.append(machine.host(song.fullPath()));
        Mp3Builder()
            .frames(40)
            .id3v1(song.Title.toLatin1(), song.Artist.toLatin1(), song.Album.toLatin1(), "2001", "",
                   1, i % 3 ? 17 : 8)
            .writeTo(hostPaths.last());
    }
    return hostPaths;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    MachineFixture machine;
    machine.mapDrive('C');
    // The find works on the song list, which holds no more than its capacity.
    const int asked = argc > 1 ? QByteArray(argv[1]).toInt() : SongTable::Capacity;
    const int files = std::min(asked, SongTable::Capacity);
    if (files < asked) {
        std::printf("the song list holds %d songs: %d files asked for, %d made\n",
                    SongTable::Capacity, asked, files);
    }
    const QStringList hostPaths = WriteSongs(machine, files);

    // (a) The matching, beside the same searches with nothing kept.
    int hits = 0;
    const double plainSearch = bestOfThree([&] {
        hits = 0;
        for (const FindCriterion& row : FourRows) {
            QString SongRecord::*field = row.field == QLatin1String("Title") ? &SongRecord::Title
                                         : row.field == QLatin1String("Artist")
                                             ? &SongRecord::Artist
                                         : row.field == QLatin1String("Album") ? &SongRecord::Album
                                                                               : &SongRecord::Genre;
            for (int n = 1; n <= files; ++n) {
                hits += (Songs.record(n).*field).contains(row.text, Qt::CaseInsensitive) ? 1 : 0;
            }
        }
    });
    const double matching = bestOfThree([&] { MatchSongs(FourRows); });

    // (b) "List" with every song found, beside opening each file and reading 4 KB.
    const double openRead = bestOfThree([&] { ReadFirstBytes(hostPaths); });
    ListRowModel found(PlayListColumns);
    const double listing = bestOfThree(
        [&] {
            MatchSongs({{"FileName", "Or", "song"}});
            ListFoundSongs(found);
            TimeListRows(found);
        },
        [&] { found.clear(); });

    // (c) "Remove select" of every other row, beside building the rows.
    ListRowModel playList(PlayListColumns);
    const auto build = [&] {
        playList.clear();
        ListFoundSongs(playList);
    };
    const double building = bestOfThree(build);
    QList<int> everyOther;
    for (int row = 0; row < files; row += 2) {
        everyOther.append(row);
    }
    const auto unflag = [&] {
        for (int n = 1; n <= files; ++n) {
            Songs.record(n).Removed = 0;
        }
    };
    const double removing = bestOfThree([&] { RemoveListRows(playList, everyOther); },
                                        [&] {
                                            unflag();
                                            build();
                                        });

    std::printf("songs: %d, matches of the plain loop: %d, rows listed: %d, rows left: %d\n", files,
                hits, found.count(), playList.count());
    report("(a) matching four rows:", matching, "plain QString::contains loop:", plainSearch, 2);
    report("(b) List, rows with sizes and play times:", listing, "open + read 4 KB each:", openRead,
           3);
    report("(c) Remove select of every other row:", removing, "building the rows:", building, 2);
    return 0;
}
