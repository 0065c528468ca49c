/*
 * Checks that RenumberListItems rewrites every row number to one zero-padded width, one digit
 * wider than the row count. Also checks the mask CountSongsMask builds from the global song table.
 */
#include <gtest/gtest.h>

#include "tunewright/library/songs/listrows.h"
#include "tunewright/library/songs/rownumbers.h"
#include "tunewright/library/songs/songs.h"

namespace {

// The rows come numbered in other widths: wider, as before rows were removed, or without zeros.
QStringList renumbered(int rows) {
    ListRowModel list({"#", "File Name", "Time"});
    // Even rows start padded to six digits and odd rows unpadded, so the result cannot come from
    // the old texts.
    for (int i = 0; i < rows; ++i) {
        list.addRow(QStringLiteral("%1C:\\%1.mp3").arg(i),
                    QStringLiteral("%1").arg(i + 1, i % 2 == 0 ? 6 : 0, 10, QLatin1Char('0')));
    }
    RenumberListItems(list);
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts.append(list.text(i));
    }
    return texts;
}

}  // namespace

TEST(RowNumbersTest, RenumberingWritesOneWidthForTheWholeList) {
    // Worked: 9 rows is one digit, so width 2, giving 01 to 09. 10 rows is two digits, so width 3.
    // 150 rows gets width 4.
    const struct {
        int rows;
        const char* first;
        const char* last;
    } cases[] = {
        {5, "01", "05"},    {9, "01", "09"},       {10, "001", "010"},
        {12, "001", "012"}, {150, "0001", "0150"},
    };
    for (const auto& c : cases) {
        const QStringList texts = renumbered(c.rows);
        ASSERT_EQ(texts.size(), c.rows);
        EXPECT_EQ(texts.first(), c.first) << c.rows;
        EXPECT_EQ(texts.last(), c.last) << c.rows;
    }
    EXPECT_TRUE(renumbered(0).isEmpty());
}

TEST(RowNumbersTest, SongsMaskCountsTheFirstUnusedRecord) {
    Songs.clearAll();
    // The mask is 0 followed by one # per digit of the first unused record. None used gives 1, so
    // 0#. 9 used gives 10, so 0##. 99 used gives 100, so 0###.
    const struct {
        int used;
        const char* mask;
    } cases[] = {{0, "0#"}, {5, "0#"}, {9, "0##"}, {99, "0###"}};
    for (const auto& c : cases) {
        Songs.clearAll();
        for (int n = 1; n <= c.used; ++n) {
            Songs.record(n).FileName = QStringLiteral("%1.mp3").arg(n);
        }
        EXPECT_EQ(CountSongsMask(), c.mask) << c.used;
    }
    // Empties the global table again, since other tests read it.
    Songs.clearAll();
}
