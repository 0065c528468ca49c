/*
 * Checks AddSongListItem, which adds a row for a song record to a list model. It fills the number
 * in the given format and the record's tags into whichever columns the list has. The file's size
 * in megabytes is added when the file can be found from the path. Nothing is added when the key is
 * already in the list.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/machinefixture.h"
#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/songs.h"

namespace {

const QStringList AllColumns = {"#",      "File Name", "Time",  "Title",
                                "Artist", "Album",     "Genre", "Size"};
const QStringList ThreeColumns = {"#", "File Name", "Time"};
const QString SongPath = "C:\\Music\\Song.mp3";

class AddSongListItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Songs.clearAll();
        machine.mapDrive('C');
        SongRecord r;
        r.Folder = "C:\\Music";
        r.FileName = "Song.mp3";
        r.Title = "A Title";
        r.Artist = "An Artist";
        r.Album = "An Album";
        r.Genre = "Rock";
        // number is the record number the rows are built from.
        number = Songs.append(r);
        // 3630000 bytes is 3630000 / 1048576 ≈ 3.46 MB.
        machine.writeFile("C:\\Music\\Song.mp3", QByteArray(3630000, 'x'));
    }
    void TearDown() override { Songs.clearAll(); }

    QStringList cells(const ListRowModel& list, int row) const {
        QStringList result{list.text(row)};
        for (int i = 1; i <= ListRowModel::SubItems; ++i) {
            result.append(list.subItem(row, i));
        }
        return result;
    }

    MachineFixture machine;
    int number = 0;
};

}  // namespace

TEST_F(AddSongListItemTest, AllColumnsShowTheRecordAndTheFileSize) {
    ListRowModel list(AllColumns);
    const auto row = AddSongListItem(list, RowKey(3, SongPath), SongPath, number, 3, "0#");
    ASSERT_TRUE(row);
    // The Time cell stays empty, and format 0# pads the number 3 to 03.
    EXPECT_EQ(cells(list, *row), QStringList({"03", "Song.mp3", "", "A Title", "An Artist",
                                              "An Album", "Rock", "3.46 MB"}));
}

TEST_F(AddSongListItemTest, ThreeColumnsShowOnlyNumberAndName) {
    ListRowModel list(ThreeColumns);
    const auto row = AddSongListItem(list, RowKey(1, SongPath), SongPath, number, 1, "0#");
    ASSERT_TRUE(row);
    // With three columns, the title and the other tags stay empty.
    EXPECT_EQ(cells(list, *row), QStringList({"01", "Song.mp3", "", "", "", "", "", ""}));
    // Showing all columns later does not fill the rows already there.
    for (const QString& caption : AllColumns.mid(ThreeColumns.size())) {
        list.addColumn(caption);
    }
    EXPECT_EQ(list.subItem(*row, 3), "");
}

TEST_F(AddSongListItemTest, MissingOrHiddenFileLeavesTheSizeEmpty) {
    ASSERT_TRUE(QFile::remove(machine.host("C:\\Music\\Song.mp3")));
    ListRowModel list(AllColumns);
    const auto row = AddSongListItem(list, RowKey(1, SongPath), SongPath, number, 1, "0#");
    ASSERT_TRUE(row);
    EXPECT_EQ(list.subItem(*row, 3), "A Title");
    EXPECT_EQ(list.subItem(*row, 7), "");
    // A key without a drive gives no path at all.
    const auto other = AddSongListItem(list, "12", "", number, 2, "0#");
    ASSERT_TRUE(other);
    EXPECT_EQ(list.subItem(*other, 7), "");
}

TEST_F(AddSongListItemTest, SizeFollowsTheUsersLocale) {
    machine.set("System", "UserLocale", "1031");
    ListRowModel list(AllColumns);
    const auto row = AddSongListItem(list, RowKey(1, SongPath), SongPath, number, 1, "0#");
    ASSERT_TRUE(row);
    // Under this user locale the decimal separator is a comma.
    EXPECT_EQ(list.subItem(*row, 7), "3,46 MB");
}

TEST_F(AddSongListItemTest, AKeyAlreadyInTheListAddsNothing) {
    ListRowModel list(AllColumns);
    const QString key = RowKey(1, SongPath);
    ASSERT_TRUE(AddSongListItem(list, key, SongPath, number, 1, "0#"));
    list.setSubItem(0, 1, "kept");
    // The second add returns nothing and leaves the first row's number and text as they were.
    EXPECT_FALSE(AddSongListItem(list, key, SongPath, number, 2, "0#"));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.text(0), "01");
    EXPECT_EQ(list.subItem(0, 1), "kept");
}
