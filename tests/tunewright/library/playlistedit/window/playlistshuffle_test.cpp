#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTreeWidget>
#include <algorithm>

#include "platform/machine/userlocale.h"
#include "tests/tunewright/library/playlistedit/window/playlistwindowtest.h"
#include "tunewright/library/playlistedit/shufflegenerator.h"
#include "tunewright/library/songs/listtexts.h"

namespace {

class ShuffleTest : public PlayListWindowTest {
protected:
    // The rows in the order drawn: row i of the result is row order[i] of the rows.
    static QList<QStringList> drawn(const QList<QStringList>& rows, const QList<int>& order) {
        QList<QStringList> result;
        for (const int row : order) {
            result.append(rows.at(row));
        }
        return result;
    }
    // Each row's file name, time, title, artist, album and genre.
    QList<QStringList> carried() const {
        QList<QStringList> rows;
        for (int row = 0; row < list().count(); ++row) {
            rows.append(cells(row).mid(1, 6));
        }
        return rows;
    }
    QString sizeText(int number) const {
        return SizeNumberText(QFileInfo(machine.host(music(number))).size(),
                              platform::userLocale()) +
               "MB";
    }
};

}  // namespace

TEST_F(ShuffleTest, AnEmptyListStaysEmptyAndOneRowIsRebuiltInPlace) {
    press("Random");
    EXPECT_EQ(list().count(), 0);
    collectSongs(1);
    press("Random");
    EXPECT_EQ(rows(window.ListView2), QStringList({"01 " + music(1)}));
}

TEST_F(ShuffleTest, RowsAreRebuiltInTheDrawnOrderUnderTheirBarePaths) {
    collectSongs(6, 40);
    const QList<QStringList> before = carried();
    const QString panels = panel(1) + panel(2) + panel(4);
    const QString tree = window.tvMp3List->topLevelItem(0)->child(27)->text(0);
    ShuffleGenerator fresh;
    const QList<int> first = fresh.drawOrder(6);
    const QList<int> second = fresh.drawOrder(6);
    ASSERT_NE(first, second);

    press("Random");
    const QList<QStringList> once = drawn(before, first);
    EXPECT_EQ(carried(), once);
    for (int row = 0; row < 6; ++row) {
        const int song = list().subItem(row, 1).mid(1, 2).toInt();
        EXPECT_EQ(list().text(row), QStringLiteral("0%1").arg(row + 1));
        EXPECT_EQ(list().key(row), music(song));
        EXPECT_EQ(list().subItem(row, 7), sizeText(song));
    }
    // The generator goes on from where it stopped: nothing else drew from it.
    press("Random");
    EXPECT_EQ(carried(), drawn(once, second));
    EXPECT_EQ(panel(1) + panel(2) + panel(4), panels);
    EXPECT_EQ(Songs.record(1).fullPath(), music(1));
    EXPECT_EQ(window.tvMp3List->topLevelItem(0)->child(27)->text(0), tree);
}

TEST_F(ShuffleTest, TwoRowsOfOneFileBothStayUnderUniqueKeys) {
    collectSongs(2);
    collectAgain("C:\\Music");
    ASSERT_EQ(list().count(), 4);
    press("Random");
    QStringList found;
    for (int row = 0; row < 4; ++row) {
        const QString path = PathFromRowKey(list().key(row));
        // The first row of a path has the bare path; the later one its position before it.
        EXPECT_EQ(list().key(row), found.contains(path) ? RowKey(row + 1, path) : path);
        EXPECT_EQ(list().indexOfKey(list().key(row)), row);
        found.append(path);
    }
    found.sort();
    EXPECT_EQ(found, QStringList({music(1), music(1), music(2), music(2)}));
}

TEST_F(ShuffleTest, TheThreeColumnViewCarriesNameAndTimeAndWritesNoSize) {
    collectSongs(3, 40);
    run("mnuColumn");
    ASSERT_EQ(list().columnCount(), 3);
    QList<QStringList> before;
    for (int row = 0; row < 3; ++row) {
        before.append(cells(row).mid(1, 2));
    }
    press("Random");
    const QList<int> order = ShuffleGenerator().drawOrder(3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cells(row).mid(1, 2), before.at(order.at(row)));
        EXPECT_EQ(cells(row).mid(3, 5), QStringList(5, QString())) << row;
    }
}

TEST_F(ShuffleTest, ASortedListDrawsOverTheOrderShownAndSortsTheNewNumbers) {
    collectSongs(6);
    // "By Number" twice: the rows shown from 06 down to 01, and the list kept so.
    run("mnuNumber");
    run("mnuNumber");
    ASSERT_EQ(list().text(0), "06");
    const QList<QStringList> shown = carried();
    press("Random");
    // The rows take 01 to 06 in the drawn order; the list shows them from 06 down.
    QList<QStringList> expected = drawn(shown, ShuffleGenerator().drawOrder(6));
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(carried(), expected);
    EXPECT_EQ(list().text(0), "06");
    // Still sorted: a row moved down keeps its number, so the moved song shows.
    makeCurrent(1);
    press("MoveDown");
    EXPECT_EQ(carried().at(2), expected.at(1));
    EXPECT_EQ(list().text(2), "04");
}
