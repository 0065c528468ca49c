// Times opening a playlist of MP3 files through the rules alone (read and split the file, the
// songs and their ID3v1 blocks into the song list, the play list's rows) against the least any
// reader must do: open each file and read its last 128 bytes. The play-time pass over the
// filled play list is timed apart. Run by hand: build/bench/playlist_bench [songs]
#include <QCoreApplication>
#include <cstdio>

#include "bench/benchsongs.h"
#include "bench/bestofthree.h"
#include "platform/files/commandfacts.h"
#include "tunewright/library/playlists/playlistlines.h"
#include "tunewright/library/playlists/playlistreader.h"
#include "tunewright/library/songs/playtimepass.h"
#include "tunewright/library/songs/songs.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    BenchSongs bench(argc, argv);
    const int songs = int(bench.winPaths.size());
    const QStringList& winPaths = bench.winPaths;
    QByteArray playlist = "#EXTM3U\r\n";
    for (qsizetype i = 0; i < winPaths.size(); ++i) {
        playlist += "#EXTINF:1,Song " + QByteArray::number(i) + "\r\n" + winPaths.at(i).toLatin1() +
                    "\r\n";
    }
    bench.machine.writeFile(QStringLiteral("C:\\Lists\\all.m3u"), playlist);
    const double plain = bench.plainBlockReads();

    ListRowModel playList(PlayListColumns);
    const double open = bestOfThree(
        [&] {
            const platform::files::CommandFacts facts;
            const std::optional<QString> text =
                ReadPlaylistText(QStringLiteral("C:\\Lists\\all.m3u"));
            const PlaylistSongs loaded =
                LoadPlaylistSongs(SplitPlaylistLines(text.value_or(QString())), [](int) {});
            ListPlaylistSongs(playList, loaded.lines);
        },
        [&] { playList.clear(); });
    const double playTime = bestOfThree([&] { TimeListRows(playList); });

    std::printf("songs: %d, records: %d, play-list rows: %d\n", songs, Songs.usedCount(),
                playList.count());
    std::printf("open + read last 128 bytes each:  %8.1f ms\n", plain);
    std::printf("open playlist (no play times):    %8.1f ms  (%.2f x, target at most 1.5)\n", open,
                open / plain);
    std::printf("play-time pass, apart:            %8.1f ms\n", playTime);
    return 0;
}
