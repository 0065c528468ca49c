/*
 * Runs the play time pass over a song list whose files sit on a mapped test drive. The pass reads
 * the file each row names, writes its rounded time into column 2 and writes the total into status
 * panel 4. Several tests use zero-delay timers to run commands while the pass lets events run.
 * Those commands clear, shrink, delete or sort the list, or rewrite a file, and each test checks
 * the rows and the panel afterwards. Panel 4 starts with a sentinel text, so a test can see
 * whether the pass wrote to it.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/library/songs/listpanels.h"
#include "tunewright/library/songs/rowkey.h"

namespace {

class PlayTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine.mapDrive('E');
        // Sentinel text: a test that expects the pass to give up checks that this text is still
        // there.
        status.setText(4, "untouched");
    }

    // Adds a row for the file, as the fillers do: the key names the file.
    void addRow(const QString& winPath) {
        // Key numbers start at 1 and grow with the row count, so keys stay distinct even when the
        // same path is added more than once.
        list.rows().addRow(RowKey(list.rows().count() + 1, winPath), winPath);
    }
    // Songs of 2.61 s each, E:\0.mp3 onwards, one row each.
    void addShortSongs(int count) {
        for (int i = 0; i < count; ++i) {
            const QString path = QStringLiteral("E:\\%1.mp3").arg(i);
            Mp3Builder().frames(100).writeTo(machine.host(path));
            addRow(path);
        }
    }
    QString timeOf(int row) const { return list.rows().subItem(row, 2); }
    void showCountAndTime() {
        ShowFileCount(status, list);
        ShowListPlayTime(status, list);
    }

    MachineFixture machine;
    QWidget window;
    StatusPanels status{&window};
    // Column 2 is the time column that timeOf reads.
    SongListView list{"ListView2", {"#", "File Name", "Time"}, &window};
};

}  // namespace

TEST_F(PlayTimeTest, EachRowShowsItsTimeAndThePanelTheTotal) {
    const Mp3Builder almostMinute = Mp3Builder().frames(2286);                  // 59.71 s
    Mp3Builder fourMinutes = Mp3Builder().frames(9388).bitRate(192);            // 245.34 s
    const Mp3Builder variable = Mp3Builder().vbr({96, 128, 320}).frames(1000);  // 26.12 s
    almostMinute.writeTo(machine.host("E:\\a.mp3"));
    fourMinutes.id3v1("t", "a", "b", "2001", "c", 1, 17).writeTo(machine.host("E:\\Music\\b.mp3"));
    variable.writeTo(machine.host("E:\\Music\\vbr.mp3"));
    addRow("E:\\a.mp3");
    // The case differs from the file written above, yet the row still gets that file's time, so
    // the file look-up ignores case.
    addRow("E:\\MUSIC\\B.MP3");
    addRow("E:\\Music\\vbr.mp3");

    showCountAndTime();

    // Each row is rounded on its own: 59.71 gives 60 s, shown as 1 : 0. 245.34 gives 4 : 5 and
    // 26.12 gives 0 : 26. The total of 331.17 rounds to 331 s, which is 5 minutes 31 seconds.
    EXPECT_EQ(timeOf(0), "1 : 0 ");
    EXPECT_EQ(timeOf(1), "4 : 5 ");
    EXPECT_EQ(timeOf(2), "0 : 26 ");
    // 59.71 + 245.34 + 26.12 = 331.17 s
    EXPECT_EQ(status.text(4), "Total: 3 Files/Totol Time: 5 Mins: 31 Sec");
    // A second pass starts from zero.
    showCountAndTime();
    EXPECT_EQ(status.text(4), "Total: 3 Files/Totol Time: 5 Mins: 31 Sec");
}

// A long list is read many files at a time: every row still gets its own file's time.
TEST_F(PlayTimeTest, EveryRowOfALongListGetsItsOwnTime) {
    Mp3Builder().frames(2286).writeTo(machine.host("E:\\minute.mp3"));                 // 59.71 s
    Mp3Builder().vbr({96, 128, 320}).frames(1000).writeTo(machine.host("E:\\v.mp3"));  // 26.12 s
    Mp3Builder().frames(100).writeTo(machine.host("E:\\short.mp3"));                   // 2.61 s
    const QString paths[] = {"E:\\minute.mp3", "E:\\v.mp3", "E:\\short.mp3", "E:\\gone.mp3"};
    const QString times[] = {"1 : 0 ", "0 : 26 ", "0 : 3 ", ""};
    // The 300 rows cycle through the four paths, 75 rows each. Every fourth row names a missing
    // file and must get an empty time.
    for (int i = 0; i < 300; ++i) {
        addRow(paths[i % 4]);
    }

    showCountAndTime();

    for (int row = 0; row < 300; ++row) {
        EXPECT_EQ(timeOf(row), times[row % 4]) << "row " << row;
    }
    // 75 * (59.7159 + 26.1224 + 2.6122) = 6633.80 s
    EXPECT_EQ(status.text(4), "Total: 300 Files/Totol Time: 110 Mins: 34 Sec");
}

TEST_F(PlayTimeTest, UnreadableFilesGetNoTimeAndAddNothing) {
    Mp3Builder().frames(2286).writeTo(machine.host("E:\\a.mp3"));
    machine.writeFile("E:\\notes.mp3", "not an mp3 at all");
    addRow("E:\\a.mp3");
    addRow("E:\\notes.mp3");
    addRow("E:\\gone.mp3");
    addRow("Q:\\unmapped.mp3");

    showCountAndTime();

    // A file that is not an MP3, a missing file and a file on an unmapped drive all get an empty
    // time and add nothing to the total. The file count still counts all four rows.
    EXPECT_EQ(timeOf(0), "1 : 0 ");
    EXPECT_EQ(timeOf(1), "");
    EXPECT_EQ(timeOf(2), "");
    EXPECT_EQ(timeOf(3), "");
    EXPECT_EQ(status.text(4), "Total: 4 Files/Totol Time: 1 Mins: 0 Sec");
}

TEST_F(PlayTimeTest, EmptyListShowsZeroTotal) {
    showCountAndTime();
    EXPECT_EQ(status.text(4), "Total: 0 Files/Totol Time: 0 Mins: 0 Sec");
}

TEST_F(PlayTimeTest, PanelIsBuiltFromTheRowCountNotFromWhatItHeld) {
    Mp3Builder().frames(2286).writeTo(machine.host("E:\\a.mp3"));
    addRow("E:\\a.mp3");
    // Called without ShowFileCount first, so the whole panel text is built here with the count
    // taken from the rows.
    ShowListPlayTime(status, list);
    EXPECT_EQ(status.text(4), "Total: 1 Files/Totol Time: 1 Mins: 0 Sec");
}

TEST_F(PlayTimeTest, ListClearedDuringThePassStopsItCleanly) {
    addShortSongs(5);
    // A command that runs while the pass lets window messages run: it empties the list and
    // writes its own count.
    QTimer::singleShot(0, &list, [this] {
        list.rows().clear();
        ShowFileCount(status, list);
    });
    // The timer fires only once the pass lets events run, so the list is emptied mid-pass. The
    // pass must then stop without writing its total over the count text.
    ShowListPlayTime(status, list);
    EXPECT_EQ(list.rows().count(), 0);
    EXPECT_EQ(status.text(4), "0 Files");
}

TEST_F(PlayTimeTest, RowRemovedDuringThePassIsNeverTouched) {
    addShortSongs(3);
    // Removes the last of three rows when the pass first yields. Afterwards only the first row has
    // a time, the second stays empty and the panel keeps its sentinel.
    QTimer::singleShot(0, &list, [this] { list.rows().removeRowAt(2); });
    ShowListPlayTime(status, list);
    ASSERT_EQ(list.rows().count(), 2);
    EXPECT_EQ(timeOf(0), "0 : 3 ");
    EXPECT_EQ(timeOf(1), "");
    EXPECT_EQ(status.text(4), "untouched");
}

TEST_F(PlayTimeTest, ASongReplacedDuringThePassIsTimedAsItIsNow) {
    addShortSongs(2);
    // A command that runs while the pass lets window messages run: it writes a longer song
    // over the second one.
    QTimer::singleShot(0, &list, [this] {
        // This runs before the pass reads the second row's file, so the pass sees 59.71 s. The
        // total of 62.33 rounds to 62 s, which is 1 minute 2 seconds.
        Mp3Builder().frames(2286).writeTo(machine.host("E:\\1.mp3"));  // 59.71 s
    });
    showCountAndTime();
    EXPECT_EQ(timeOf(0), "0 : 3 ");
    EXPECT_EQ(timeOf(1), "1 : 0 ");
    // 2.61 + 59.71 = 62.33 s
    EXPECT_EQ(status.text(4), "Total: 2 Files/Totol Time: 1 Mins: 2 Sec");
}

TEST_F(PlayTimeTest, ListDeletedDuringThePassEndsIt) {
    Mp3Builder().frames(100).writeTo(machine.host("E:\\a.mp3"));
    auto* doomed = new SongListView("ListView2", {"#", "File Name", "Time"}, &window);
    doomed->rows().addRow(RowKey(1, "E:\\a.mp3"), "a");
    doomed->rows().addRow(RowKey(2, "E:\\a.mp3"), "b");
    // Deletes the view the pass is working on. The pass must notice and leave the panel alone.
    QTimer::singleShot(0, &window, [doomed] { delete doomed; });
    ShowListPlayTime(status, *doomed);
    EXPECT_EQ(status.text(4), "untouched");
}

TEST_F(PlayTimeTest, AListSortedByTimeGetsEveryTimeAndEndsInTimeOrder) {
    Mp3Builder().frames(9388).bitRate(192).writeTo(machine.host("E:\\long.mp3"));  // 245.34 s
    Mp3Builder().frames(100).writeTo(machine.host("E:\\short.mp3"));               // 2.61 s
    Mp3Builder().frames(2286).writeTo(machine.host("E:\\minute.mp3"));             // 59.71 s
    for (const char* path : {"E:\\long.mp3", "E:\\short.mp3", "E:\\minute.mp3"}) {
        addRow(QString::fromLatin1(path));
    }
    // A user sort by time before the pass: each timed row moves while the pass goes on.
    list.rows().setSortOrder(Qt::AscendingOrder);
    // Row positions change under the pass as times are written, yet each row must still get its
    // own file's time. The total of 307.66 rounds to 308 s, which is 5 minutes 8 seconds.
    list.rows().sortBy(2);

    showCountAndTime();

    EXPECT_EQ(list.rows().text(0), "E:\\short.mp3");
    EXPECT_EQ(list.rows().text(1), "E:\\minute.mp3");
    EXPECT_EQ(list.rows().text(2), "E:\\long.mp3");
    EXPECT_EQ(timeOf(0), "0 : 3 ");
    EXPECT_EQ(timeOf(1), "1 : 0 ");
    EXPECT_EQ(timeOf(2), "4 : 5 ");
    // 245.34 + 2.61 + 59.71 = 307.66 s
    EXPECT_EQ(status.text(4), "Total: 3 Files/Totol Time: 5 Mins: 8 Sec");
}
