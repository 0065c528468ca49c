#pragma once

#include <QFile>
#include <QStringList>

#include "bench/bestofthree.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/library/songs/songtable.h"

// The columns of the play list the benchmarks fill.
inline const QStringList PlayListColumns = {"#",      "File Name", "Time",  "Title",
                                            "Artist", "Album",     "Genre", "Size"};

// The songs a benchmark reads, on a machine of their own with C: mapped: as many as the
// command line says (as the song list holds by default), C:\Music\Album <i / 100>\song<i>.mp3,
// 40 frames each with an ID3v1 block.
class BenchSongs {
public:
    BenchSongs(int argc, char** argv) {
        const int count = argc > 1 ? QByteArray(argv[1]).toInt() : SongTable::Capacity;
        machine.mapDrive('C');
        for (int i = 0; i < count; ++i) {
            winPaths.append(QStringLiteral("C:\\Music\\Album %1\\song%2.mp3").arg(i / 100).arg(i));
            Mp3Builder()
                .frames(40)
                .id3v1("Song " + QByteArray::number(i), "Artist " + QByteArray::number(i % 40),
                       "Album", "2001", "", 1, i % 116)
                .writeTo(machine.host(winPaths.last()));
        }
    }

    // The least any reader of ID3v1 blocks must do: open each file by its host path and read
    // its last 128 bytes. The best of three runs, in milliseconds.
    double plainBlockReads() const {
        QStringList hostPaths;
        for (const QString& path : winPaths) {
            hostPaths.append(machine.host(path));
        }
        return bestOfThree([&] {
            char block[128];
            for (const QString& host : hostPaths) {
                QFile file(host);
                if (file.open(QIODevice::ReadOnly) && file.seek(file.size() - 128)) {
                    file.read(block, sizeof block);
                }
            }
        });
    }

    MachineFixture machine;
    QStringList winPaths;
};
