/*
 * Checks ListRowModel's ordering and keys. Rows sort by a column's amount or text and take their
 * place when added or changed while a sort is on. Placing can be held back until settle. Every key
 * stays findable at its row through removals, key changes and swaps. The last test drives the
 * model under a SongListView with QAbstractItemModelTester and checks that rows appended inside
 * one Appending scope are announced once.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "tunewright/library/songs/listrowmodel.h"
#include "tunewright/library/songs/songlistview.h"

namespace {

const QStringList Columns = {"#", "File Name", "Size"};

// A three-column list of files: number, name, size in megabytes (the amount in bytes).
class SortedRowsTest : public ::testing::Test {
protected:
    // Cell 1 shows the size as text and carries megabytes × 1048576 bytes as its amount; for
    // example, 12.5 gives 13107200. The key is k plus the name.
    void add(const QString& number, const QString& name, double megabytes) {
        ListRowModel::SubItemCells cells;
        cells.at(0).text = name;
        cells.at(1) = {QString::number(megabytes) + " MB", megabytes * 1048576};
        list.addRow("k" + name, number, cells);
    }
    QStringList names() const {
        QStringList shown;
        for (int row = 0; row < list.count(); ++row) {
            shown.append(list.subItem(row, 1));
            // Each call also checks that every key is found at its own row.
            EXPECT_EQ(list.indexOfKey(list.key(row)), row);
        }
        return shown;
    }

    ListRowModel list{Columns};
};

}  // namespace

TEST_F(SortedRowsTest, SizesOrderByTheirAmountNotTheirCharacters) {
    add("1", "big", 12.5);
    add("2", "small", 3.4);
    add("3", "middle", 4);
    list.setSortOrder(Qt::AscendingOrder);
    // Column 2 sorts by amount; compared as text, 12.5 MB would come before 3.4 MB.
    list.sortBy(2);
    EXPECT_EQ(names(), QStringList({"small", "middle", "big"}));
    // Changing the order alone re-sorts the rows, with no new sortBy.
    list.setSortOrder(Qt::DescendingOrder);
    EXPECT_EQ(names(), QStringList({"big", "middle", "small"}));
}

TEST_F(SortedRowsTest, RowsAddedOrChangedWhileSortedTakeTheirPlace) {
    add("1", "beta", 1);
    add("2", "Delta", 1);
    list.setSortOrder(Qt::AscendingOrder);
    list.sortBy(1);
    add("3", "alpha", 1);
    add("4", "charlie", 1);
    // Delta comes last, so names compare without regard to case.
    EXPECT_EQ(names(), QStringList({"alpha", "beta", "charlie", "Delta"}));

    list.setSubItem(0, 1, "echo");
    // Renaming alpha to echo moves its row to the end.
    EXPECT_EQ(names(), QStringList({"beta", "charlie", "Delta", "echo"}));
    // Every text at once, then one sort: the numbers as written decide.
    list.sortBy(0);
    // Sorted by number, the rows are beta 1, Delta 2, echo 3 and charlie 4. setTexts gives them 4,
    // 3, 2 and 1 in that order, which yields charlie 1, echo 2, Delta 3 and beta 4.
    list.setTexts({"4", "3", "2", "1"});
    EXPECT_EQ(names(), QStringList({"charlie", "echo", "Delta", "beta"}));
}

TEST_F(SortedRowsTest, ASortOnceLeavesLaterRowsAtTheEnd) {
    add("1", "b", 1);
    add("2", "a", 1);
    list.setSortOrder(Qt::AscendingOrder);
    list.sortOnce(1);
    add("3", "0", 1);
    // sortOnce orders the rows once, and the row added after it goes to the end.
    EXPECT_EQ(names(), QStringList({"a", "b", "0"}));
}

TEST_F(SortedRowsTest, RemovingTheSortColumnEndsTheSortAndItsTexts) {
    add("1", "b", 2);
    add("2", "a", 1);
    list.setSortOrder(Qt::AscendingOrder);
    list.sortBy(2);
    list.removeColumn(2);
    // Its size would have put the new row first.
    add("3", "c", 0.5);
    list.addColumn("Size");
    EXPECT_EQ(names(), QStringList({"a", "b", "c"}));
    // The Size column added again starts with empty texts.
    EXPECT_EQ(list.subItem(0, 2), "");
}

TEST_F(SortedRowsTest, RowsHeldBackStayWhereTheyArePutUntilTheListSettles) {
    add("2", "b", 1);
    add("1", "a", 1);
    list.setSortOrder(Qt::AscendingOrder);
    list.sortBy(0);
    list.holdPlacing();
    add("0", "c", 1);
    // Both changes would move rows, but held placing leaves them where they are.
    list.setText(0, "9");
    EXPECT_EQ(names(), QStringList({"a", "b", "c"}));
    list.settle();
    // Settling sorts by the texts now held: c 0, b 2, a 9.
    EXPECT_EQ(names(), QStringList({"c", "b", "a"}));
    // Settled, the list places rows again as they come.
    add("5", "d", 1);
    EXPECT_EQ(names(), QStringList({"c", "b", "d", "a"}));
}

TEST_F(SortedRowsTest, RowsTakenOutTogetherLeaveEveryOtherKeyFindable) {
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
        add("1", name, 1);
    }
    // Indices count from before any removal and may repeat or come in any order, so rows 1, 2, 5
    // and 6 (b, c, f and g) go.
    list.removeRowsAt({5, 1, 2, 6, 1});
    EXPECT_EQ(names(), QStringList({"a", "d", "e"}));
    EXPECT_EQ(list.indexOfKey("kb"), -1);
    EXPECT_EQ(list.indexOfKey("kg"), -1);
}

TEST_F(SortedRowsTest, KeysChangeOnlyToKeysNoOtherRowHolds) {
    add("1", "a", 1);
    add("2", "b", 1);
    list.setReadPath(0, "C:\\Lists\\a.mp3");
    // kb is held by row 1, so the change is refused and ka stays.
    EXPECT_FALSE(list.setKey(0, "kb"));
    EXPECT_EQ(list.key(0), "ka");
    EXPECT_TRUE(list.setKey(0, ""));
    // An empty key may be held by more than one row.
    EXPECT_TRUE(list.setKey(1, ""));
    EXPECT_TRUE(list.setKey(0, "new"));
    EXPECT_EQ(list.indexOfKey("new"), 0);
    list.exchangeKeys(0, 1);
    EXPECT_EQ(list.key(1), "new");
    EXPECT_EQ(list.indexOfKey("new"), 1);
    // The read path stays with row 0; only the keys swapped.
    EXPECT_EQ(list.readPath(0), "C:\\Lists\\a.mp3");
}

TEST(AppendedRowsTest, AViewIsToldOfRowsAppendedTogetherOnceAndSeesEveryChange) {
    SongListView view("ListView2", Columns, nullptr);
    ListRowModel& list = view.rows();
    const QAbstractItemModelTester tester(&list,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    const auto add = [&list](const QString& name) {
        ListRowModel::SubItemCells cells;
        cells.at(0).text = name;
        return list.addRow("k" + name, "1", cells);
    };
    // The rows the view shows, top to bottom.
    const auto shown = [&view] {
        QStringList names;
        for (QModelIndex i = view.rows().index(0, 1); i.isValid();
             i = view.table()->indexBelow(i)) {
            names.append(i.data().toString());
        }
        return names;
    };
    {
        // Rows added while an Appending is in scope are announced together when it ends.
        const ListRowModel::Appending appending(list);
        EXPECT_EQ(add("a"), 0);
        EXPECT_EQ(add("b"), 1);
        EXPECT_EQ(add("c"), 2);
        // A second b has a key already held, so it is refused with -1, even inside the scope.
        EXPECT_EQ(add("b"), -1);
        EXPECT_EQ(list.indexOfKey("kc"), 2);
    }
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(shown(), QStringList({"a", "b", "c"}));

    // Whatever else changes meanwhile comes after the rows appended before it.
    {
        const ListRowModel::Appending appending(list);
        add("d");
        list.setSubItem(3, 1, "d2");
        add("x");
        // Removes a and x, which frees the key ka for the a added later.
        list.removeRowsAt({0, 4});
        add("y");
        list.removeRowAt(3);
        add("e");
        list.setTexts({"1", "2", "3", "4"});
        add("f");
        list.setRowDecoration(QStringLiteral("picture"));
        add("g");
        list.setSortOrder(Qt::AscendingOrder);
        list.sortBy(1);
        // While the rows are sorted by name, a goes in at the top.
        add("a");
        add("h");
        list.stopSorting();
        // After stopSorting, i is appended at the end.
        add("i");
    }
    EXPECT_EQ(shown(), QStringList({"a", "b", "c", "d2", "e", "f", "g", "h", "i"}));
    for (int row = 0; row < list.count(); ++row) {
        EXPECT_EQ(list.indexOfKey(list.key(row)), row);
    }
}
