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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathFromRowKey(QString::fromLatin1(c.key)), QString::fromLatin1(c.path)) << c.key;
    }
}
