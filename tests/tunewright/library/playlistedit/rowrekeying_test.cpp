/*
 * Checks that shuffling and deleting rows in a ListRowModel keep each row's key, read path and key
 * lookup consistent. The fixture adds rows whose keys are a number followed by a path, and
 * keysAndFiles reports every row as "key > file path". A shuffle rebuilds rows that have a drive
 * under their bare paths, while a relative row keeps both its numbered key and its read path.
 */
#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"
#include "tunewright/library/playlistedit/listrowremoval.h"
#include "tunewright/library/playlistedit/shufflerows.h"
#include "tunewright/library/songs/rowfilepath.h"
#include "tunewright/library/songs/songs.h"

namespace {

// A three-column play list; a key without a drive stands for a relative playlist line, whose
// row carries the path its file is read from.
class RowRekeyingTest : public ::testing::Test {
protected:
    // Songs is global, so it is emptied before each test.
    void SetUp() override { Songs.clearAll(); }
    void add(const QString& key, const QString& readPath = {}) {
        ListRowModel::SubItemCells cells;
        // Cell 0 gets the text after the last backslash: "1C:\\Music\\a.mp3" gives "a.mp3", and
        // "2b.mp3" stays "2b.mp3".
        cells.at(0).text = key.section(u'\\', -1);
        const int row = list.addRow(key, QString::number(list.count() + 1), cells);
        list.setReadPath(row, readPath);
    }
    QStringList keysAndFiles() const {
        QStringList rows;
        for (int row = 0; row < list.count(); ++row) {
            rows.append(list.key(row) + " > " + RowFilePath(list, row));
            // Every key must find its own row again, so two rows sharing a key would fail here.
            EXPECT_EQ(list.indexOfKey(list.key(row)), row);
        }
        return rows;
    }

    MachineFixture machine;
    ListRowModel list{{"#", "File Name", "Time"}};
};

}  // namespace

TEST_F(RowRekeyingTest, ARelativeLineKeepsItsKeyAndReadPathThroughAShuffle) {
    add("1C:\\Music\\a.mp3");
    add("2b.mp3", "C:\\Lists\\b.mp3");
    add("3C:\\Music\\c.mp3");
    ShuffleGenerator generator;
    ShuffleRows(list, generator);
    QStringList rows = keysAndFiles();
    // The shuffle order is not checked here, only what each row carries.
    rows.sort();
    EXPECT_EQ(rows, QStringList({"2b.mp3 > C:\\Lists\\b.mp3", "C:\\Music\\a.mp3 > C:\\Music\\a.mp3",
                                 "C:\\Music\\c.mp3 > C:\\Music\\c.mp3"}));
}

TEST_F(RowRekeyingTest, DeleteItemGivesAKeyThatARowAboveHoldsAnotherNumber) {
    add("2C:\\Music\\q.mp3");
    add("5C:\\Music\\x.mp3");
    add("7C:\\Music\\q.mp3");
    add("9r.mp3", "C:\\Lists\\r.mp3");
    DeleteListRow(list, 1);
    EXPECT_EQ(keysAndFiles(),
              QStringList({"2C:\\Music\\q.mp3 > C:\\Music\\q.mp3",
                           "5C:\\Music\\q.mp3 > C:\\Music\\q.mp3", "9r.mp3 > C:\\Lists\\r.mp3"}));
    // Row 0 already holds q.mp3, so the q.mp3 row moved up to row 1 keeps a numbered key. Row 2 is
    // renumbered "03".
    EXPECT_EQ(list.text(2), "03");
}
