// Times the play-time pass over a full song list of MP3 files against the least any pass must
// do: open each file and read its first 4 KB. Run by hand: build/bench/playtime_bench [files]
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/bestofthree.h"
#include "bench/readfirstbytes.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/library/songs/listpanels.h"
#include "tunewright/library/songs/rowkey.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const int files = argc > 1 ? QByteArray(argv[1]).toInt() : 3000;

    MachineFixture machine;
    machine.mapDrive('E');
    QWidget window;
    StatusPanels status(&window);
    SongListView list(QStringLiteral("ListView2"), {"#", "File Name", "Time"}, &window);
    QStringList hostPaths;
    // Songs as they come: tagged, CBR and VBR, about 170 KB each.
    const Mp3Builder cbr = Mp3Builder()
                               .frames(400)
                               .id3v2Frame("TIT2", Mp3Builder::textFrameBody("A title"))
                               .id3v1("Title", "Artist", "Album", "2001", "", 1, 17);
    const Mp3Builder vbr = Mp3Builder().vbr({96, 128, 192}).frames(400);
    for (int i = 0; i < files; ++i) {
        const QString path = QStringLiteral("E:\\Music\\%1\\song%2.mp3").arg(i / 100).arg(i);
        hostPaths.append(machine.host(path));
        (i % 2 ? vbr : cbr).writeTo(hostPaths.last());
        list.rows().addRow(RowKey(i + 1, path), QString::number(i + 1));
    }

    const double openRead = bestOfThree([&] { ReadFirstBytes(hostPaths); });
    const double pass = bestOfThree([&] { ShowListPlayTime(status, list); });

    std::printf("files: %d\n", files);
    std::printf("open + read 4 KB each: %8.1f ms\n", openRead);
    std::printf("play-time pass:        %8.1f ms  (%.2f x, target at most 1.4)\n", pass,
                pass / openRead);
    std::printf("panel: %s\n", qPrintable(status.text(4)));
    return 0;
}
