/*
 * Tests the ID3 frame viewer and the modal MPEG file information window. Frame viewer rows are
 * compared cell by cell with the frames each test builds, and the frame titles come from
 * ID3FrameInfo so the test does not repeat them. The info window is modal, so each info test
 * queues a zero-delay timer before triggering the entry. The timer reads the boxes while the
 * window runs and then closes it, which lets the trigger return.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "tests/tunewright/tageditor/window/editorwindowtest.h"
#include "tunewright/tageditor/frmframeview.h"
#include "tunewright/tags/currenttag.h"
#include "tunewright/tags/id3frameinfo.h"

namespace {

// The row's main text plus its six sub-items, seven cells in column order: position, frame kind
// number, id, title, description, text, language.
QStringList rowOf(const ListRowModel& rows, int row) {
    QStringList cells = {rows.text(row)};
    for (int sub = 1; sub <= 6; ++sub) {
        cells.append(rows.subItem(row, sub));
    }
    return cells;
}

// The text ID3FrameInfo gives for the kind with 2 as its second argument, or an empty string when
// it gives none.
QString titleOf(qint32 kind) {
    return ID3FrameInfo(kind, 2).value_or(QString());
}

}  // namespace

TEST_F(EditorWindowTest, TheFrameViewerListsEveryFrameOfTheSelectedFile) {
    song("frames.mp3", Mp3Builder()
                           .frames(2)
                           .id3v2Frame("TIT2", Mp3Builder::textFrameBody("A Title"))
                           .id3v2Frame("COMM", QByteArray("\0deu\0", 5) + "Kommentar")
                           .id3v2Frame("TXXX", QByteArray("\0Mood\0", 6) + "Calm")
                           .id3v2Frame("TCON", Mp3Builder::textFrameBody("(17)")));
    clickInFolder("frames.mp3");
    window.tagEditor().Editor().cmdShowFrame->click();

    const frmframeview& viewer = window.tagEditor().frameView();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle(), "ID3 Frame Viewer");
    const ListRowModel& rows = viewer.lvID3v2->rows();
    ASSERT_EQ(rows.count(), 4);
    EXPECT_EQ(rowOf(rows, 0), QStringList({"1", "36", "TIT2", titleOf(36), "", "A Title", ""}));
    EXPECT_EQ(rowOf(rows, 1), QStringList({"2", "3", "COMM", titleOf(3), "", "Kommentar", "deu"}));
    EXPECT_EQ(rowOf(rows, 2), QStringList({"3", "61", "TXXX", titleOf(61), "Mood", "Calm", ""}));
    // The genre as the tag object holds it after loading.
    EXPECT_EQ(rowOf(rows, 3), QStringList({"4", "27", "TCON", titleOf(27), "", "Rock", ""}));
    // All seven columns share the first column's width.
    const int width = viewer.lvID3v2->columnWidth(0);
    for (int column = 1; column < 7; ++column) {
        EXPECT_EQ(viewer.lvID3v2->columnWidth(column), width);
    }

    // Pressed again, the one window lists the frames afresh.
    window.tagEditor().Editor().cmdShowFrame->click();
    // A second click reuses the one viewer instead of creating another, and the row count stays 4
    // instead of doubling.
    EXPECT_EQ(window.findChildren<frmframeview*>().size(), 1);
    EXPECT_EQ(rows.count(), 4);
    viewer.OKButton->click();
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(EditorWindowTest, TheFrameViewerWithoutASelectedFileIsEmpty) {
    const QString path = song(
        "one.mp3", Mp3Builder().frames(2).id3v2Frame("TIT2", Mp3Builder::textFrameBody("One")));
    song("other.mp3", Mp3Builder().frames(2));
    listMusicFolder();
    // The play list click makes the song the current tag, as the last check shows, yet with no
    // folder row selected the viewer lists nothing.
    clickInPlayList(path);
    window.tagEditor().Editor().cmdShowFrame->click();
    EXPECT_EQ(window.tagEditor().frameView().lvID3v2->rows().count(), 0);
    EXPECT_EQ(CurrentTag().filename(), path);
}

namespace {

// One song for the info window with the texts expected in its length, bit rate, channels,
// version-and-mode and checksum boxes; the size box is checked against the built bytes.
struct InfoCase {
    const char* name;
    Mp3Builder song;
    const char* length;
    const char* bitRate;
    const char* channels;
    const char* type;
    const char* checksum;
};

// 2488 frames of 1152 samples at 44100 Hz, or of 576 at 22050 Hz, play 64.99 seconds.
const InfoCase InfoCases[] = {
    {"cbr.mp3", Mp3Builder().frames(2488).channelMode(Mp3Builder::Stereo), "1 Mins :5 Secs",
     "128000", "Stereo", "Version:1/ Mode0", "No"},
    {"monocrc.mp3", Mp3Builder().frames(2488).sampleRate(22050).bitRate(64).mono().crc(),
     "1 Mins :5 Secs", "64000", "Mono", "Version:2/ Mode3", "Yes"},
    {"vbr.mp3", Mp3Builder().frames(2488).vbr({128, 320}), "1 Mins :5 Secs", "224000", "Stereo",
     "Version:1/ Mode1", "No"},
    {"vbrmonocrc.mp3", Mp3Builder().frames(20).sampleRate(8000).vbr({8, 16}).mono().crc(),
     "0 Mins :1 Secs", "12000", "Mono", "Version:2.5/ Mode3", "Yes"},
    // An hour's frames as the VBR header counts them; the few frames there are make the
    // average bit rate over that hour.
    {"long.mp3", Mp3Builder().frames(10).vbr({128}).headerFrameCount(142598), "62 Mins :5 Secs",
     "9", "Stereo", "Version:1/ Mode1", "No"},
};

}  // namespace

TEST_F(EditorWindowTest, FileInfoShowsTheCurrentSongsMpegFacts) {
    for (const InfoCase& c : InfoCases) {
        const QString path = song(c.name, c.song);
        clickInFolder(c.name);
        QStringList shown;
        bool modal = false;
        // The entry opens the window modally and returns only after it closes, so the boxes are
        // read and the window is closed from a timer that fires inside that modal loop.
        QTimer::singleShot(0, &window, [&] {
            const frminfo& info = window.tagEditor().info();
            modal = info.isModal() && info.isVisible();
            shown = {info.Text1->text(), info.Text7->text(), info.Text2->text(), info.Text3->text(),
                     info.Text4->text(), info.Text5->text(), info.Text6->text()};
            window.tagEditor().info().close();
        });
        run("fileinfo");
        EXPECT_TRUE(modal) << c.name;
        // The VBR averages are the means of the listed rates: 128 and 320 give 224000, and 8 and
        // 16 give 12000. Twenty frames of 576 samples at 8000 Hz last 1.44 s, shown as 1 second.
        // long.mp3's 142598 frames times 1152 over 44100 come to about 3725 s, shown as 62 minutes
        // and 5 seconds.
        EXPECT_EQ(shown, QStringList({panel(1), c.length, QString::number(c.song.bytes().size()),
                                      c.bitRate, c.channels, c.type, c.checksum}))
            << c.name;
    }
    // The title is checked once after the loop, since the same window serves every case.
    EXPECT_EQ(window.tagEditor().info().windowTitle(), "MPEG File Informations");
}

TEST_F(EditorWindowTest, FileInfoWithoutACurrentSongShowsNothing) {
    bool shown = false;
    QTimer::singleShot(0, &window, [&] {
        shown = window.tagEditor().info().isVisible();
        window.tagEditor().info().close();
    });
    run("fileinfo");
    // The toolbar's Info action must do nothing either; processEvents lets the queued timer fire,
    // so shown is read only after it ran.
    window.Toolbar2->findChild<QAction*>(QStringLiteral("Info"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST_F(EditorWindowTest, FileInfoOfAFileWithoutAudioShowsItsPathAndSizeOnly) {
    machine.writeFile("C:\\Music\\text.mp3", QByteArray(300, 'x'));
    clickInFolder("text.mp3");
    QStringList shown;
    QTimer::singleShot(0, &window, [&] {
        const frminfo& info = window.tagEditor().info();
        shown = {info.Text1->text(), info.Text7->text(), info.Text2->text(), info.Text3->text(),
                 info.Text4->text(), info.Text5->text(), info.Text6->text()};
        window.tagEditor().info().close();
    });
    window.Toolbar2->findChild<QAction*>(QStringLiteral("Info"))->trigger();
    // A file of 300 x bytes has no MPEG frames, so only the path and the size 300 are filled.
    EXPECT_EQ(shown, QStringList({panel(1), "", "300", "", "", "", ""}));
}
