// Times opening a playlist of MP3 files through the rules alone (read and split the file, the
// songs and their ID3v1 blocks into the song list, the play list's rows) against the least any
// reader must do: open each file and read its last 128 bytes. The play-time pass over the
// filled play list is timed apart. Run by hand: build/bench/playlist_bench [songs]
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "bench/bestofthree.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/library/playlists/playlistlines.h"
#include "tunewright/library/playlists/playlistreader.h"
#include "tunewright/library/songs/playtimepass.h"
#include "tunewright/library/songs/songs.h"

namespace {

const QStringList PlayListColumns = {"#",      "File Name", "Time",  "Title",
                                     "Artist", "Album",     "Genre", "Size"};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int songs = argc > 1 ? QByteArray(argv[1]).toInt() : SongTable::Capacity;

    MachineFixture machine;
    machine.mapDrive('C');
    QStringList hostPaths;
    QByteArray playlist = "#EXTM3U\r\n";
    for (int i = 0; i < songs; ++i) {
        const QString path = QStringLiteral("C:\\Music\\Album %1\\song%2.mp3").arg(i / 100).arg(i);
        const QByteArray title = "Song " + QByteArray::number(i);
        hostPaths.append(machine.host(path));
        Mp3Builder()
            .frames(40)
            .id3v1(title, "Artist " + QByteArray::number(i % 40), "Album", "2001", "", 1, i % 116)
            .writeTo(hostPaths.last());
        playlist += "#EXTINF:1," + title + "\r\n" + path.toLatin1() + "\r\n";
    }
    machine.writeFile(QStringLiteral("C:\\Lists\\all.m3u"), playlist);

    const double plain = bestOfThree([&] {
        char block[128];
        for (const QString& host : hostPaths) {
            QFile file(host);
            if (file.open(QIODevice::ReadOnly) && file.seek(file.size() - 128)) {
                file.read(block, sizeof block);
            }
        }
    });

    ListRowModel playList(PlayListColumns);
    const double open = bestOfThree(
        [&] {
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
    std::printf("open playlist (no play times):    %8.1f ms  (%.2f x)\n", open, open / plain);
    std::printf("play-time pass, apart:            %8.1f ms\n", playTime);
    return 0;
}
