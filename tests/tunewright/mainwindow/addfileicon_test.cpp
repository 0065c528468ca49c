/*
 * Tests that adding song rows asks for the song's picture only once. AddSongListItem works with
 * the shared IconAdded flag and the imgMp3Pic picture list, which are reset together with Songs
 * around each case. The first test checks which pictures the list holds after a refill, and
 * whether it was asked again. The second checks that rows in the play list and the find list carry
 * a decoration icon.
 */
#include <gtest/gtest.h>

#include <QIcon>

#include "tests/support/machinefixture.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/library/browser/mdlgeticon.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

const QString SongPath = "C:\\Music\\Song.mp3";

class AddFileIconTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        Songs.clearAll();
        imgMp3Pic.clear();
        IconAdded = false;
    }
    // No songs but record 1, on a new drive C:, and the picture list empty and not asked.
    void reset() {
        // reset runs from SetUp and again at the start of each loop case, so every case starts
        // from one song record, no pictures and IconAdded false.
        Songs.clearAll();
        imgMp3Pic.clear();
        IconAdded = false;
        machine.mapDrive('C');
        SongRecord song;
        song.Folder = "C:\\Music";
        song.FileName = "Song.mp3";
        Songs.append(song);
    }
    void addRows(ListRowModel& list, int count) {
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(AddSongListItem(list, RowKey(i, SongPath), SongPath, 1, i, "0#"));
        }
    }

    MachineFixture machine;
};

}  // namespace

TEST_F(AddFileIconTest, TheFirstRowAsksForTheSongsPictureOnce) {
    const struct {
        const char* name;
        bool fileThere;
        bool laidOut;
        QStringList pictures;
        bool asked;
    } cases[] = {
        {"shell knows the file", true, true, {"laid out", "audio/mpeg"}, true},
        {"file gone", false, true, {"laid out"}, true},
        {"list without its picture", true, false, {}, false},
    };
    for (const auto& c : cases) {
        reset();
        if (c.fileThere) {
            // Without this file the song counts as gone, and only the laid-out picture is
            // expected.
            machine.writeFile(SongPath, QByteArray(1000, 'x'));
        }
        if (c.laidOut) {
            imgMp3Pic.add("laid out");
        }
        ListRowModel list({"#", "File Name", "Time"});
        addRows(list, 2);
        EXPECT_EQ(list.count(), 2) << c.name;
        // The song tree fills the list again: asked again, and still two pictures at most.
        list.clear();
        // Clearing the flag by hand stands for a fresh fill, so the next first row asks again; the
        // expected lists still hold at most two pictures.
        IconAdded = false;
        addRows(list, 1);
        QStringList pictures;
        for (int i = 1; i <= imgMp3Pic.count(); ++i) {
            pictures.append(imgMp3Pic.picture(i));
        }
        EXPECT_EQ(pictures, c.pictures) << c.name;
        EXPECT_EQ(IconAdded, c.asked) << c.name;
    }
}

TEST_F(AddFileIconTest, PlayAndFindRowsShowTheSongsPicture) {
    ScriptedPrompts prompts;
    frmMain window;
    machine.writeFile(SongPath, QByteArray(1000, 'x'));
    for (SongListView* list : {window.ListView2, window.lvFindFile}) {
        addRows(list->rows(), 1);
        const QVariant picture = list->rows().data(list->rows().index(0, 0), Qt::DecorationRole);
        EXPECT_FALSE(picture.value<QIcon>().isNull()) << list->objectName().toStdString();
    }
}
