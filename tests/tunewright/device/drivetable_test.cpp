/*
 * Checks the drive table type: letters map to slots 1 to 26 in either case and anything else to 0,
 * slots outside 1 to 26 throw, and clear() empties every slot.
 */
#include <gtest/gtest.h>

#include "tunewright/device/drives.h"

namespace {

struct LetterCase {
    char16_t letter;
    int index;
};

TEST(DriveTable, LettersIndexFromAWhateverTheirCase) {
    // The neighbours of the letter ranges, @ and [, and a non-ASCII letter all give 0, so only A
    // to Z count.
    const LetterCase cases[] = {{u'A', 1}, {u'a', 1}, {u'C', 3}, {u'c', 3}, {u'e', 5},
                                {u'Z', 26}, {u'z', 26}, {u'1', 0}, {u'@', 0}, {u'[', 0},
                                {u'\u00c4', 0}, {u':', 0}};
    for (const LetterCase& c : cases) {
        EXPECT_EQ(DriveTable::indexOf(QChar(c.letter)), c.index) << char(c.letter);
    }
}

TEST(DriveTable, HoldsAToZAndEmptiesWhole) {
    DriveTable table;
    table[DriveTable::First].Root = "A:\\";
    table[DriveTable::Last] = {"Z:\\", UsbDiskMark, 0x1234, "PLAYER"};
    EXPECT_EQ(table[26].Root, "Z:\\");
    EXPECT_THROW(table[0], std::out_of_range);
    EXPECT_THROW(table[27], std::out_of_range);

    table.clear();
    EXPECT_TRUE(table[1].Root.isEmpty());
    EXPECT_TRUE(table[26].DeviceMark.isEmpty());
    EXPECT_EQ(table[26].SerialNumber, 0u);
}

}  // namespace
