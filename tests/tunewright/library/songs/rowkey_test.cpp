#include <gtest/gtest.h>

#include "tunewright/library/songs/rowkey.h"

TEST(RowKeyTest, KeyIsTheNumberFollowedByThePath) {
    EXPECT_EQ(RowKey(12, "C:\\Music\\Song.mp3"), "12C:\\Music\\Song.mp3");
    EXPECT_EQ(RowKey(1212, "C:\\a.mp3"), "1212C:\\a.mp3");
}

TEST(RowKeyTest, PathStartsOneCharacterBeforeTheFirstColonBackslash) {
    const struct {
        const char* key;
        const char* path;
    } cases[] = {
        {"7C:\\A\\b.mp3", "C:\\A\\b.mp3"},
        {"123D:\\x.mp3", "D:\\x.mp3"},
        {"C:\\a.mp3", "C:\\a.mp3"},                     // the shuffle's keys carry no number
        {"5E:\\odd:\\name.mp3", "E:\\odd:\\name.mp3"},  // only the first ":\" counts
        {"12", ""},
        {":\\x.mp3", ""},
        {"12:\\x.mp3", "2:\\x.mp3"},  // a path starting ":\" takes the number's last digit
    };
    for (const auto& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(PathFromRowKey(key), QString::fromLatin1(c.path)) << c.key;
        // Told the path the key was made with, the same.
        qsizetype digits = 0;
        while (digits < key.size() && key.at(digits).isDigit()) {
            ++digits;
        }
        EXPECT_EQ(PathFromRowKey(key, key.sliced(digits)), QString::fromLatin1(c.path)) << c.key;
    }
}
