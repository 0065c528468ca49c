/*
 * Checks the two steps of writing a playlist. PlayListPaths turns each row of a list model into
 * the path to write, taking it from the row key or from the path the row was read with.
 * EncodePlaylist turns those paths into CRLF-ended bytes in a given ANSI code page and reports, by
 * index, the paths it could not encode.
 */
#include "tunewright/library/playlists/playlistwriter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PlaylistWriterTest, EachRowGivesThePathOfItsKeyOrTheOneItWasReadWith) {
    ListRowModel list({u"#"_s, u"File Name"_s});
    list.addRow(u"12C:\\Music\\b.mp3"_s, u"1"_s);
    // This key runs the row number into a relative path, so the read path set here is what the row
    // gives.
    list.setReadPath(list.addRow(u"22019\\a.mp3"_s, u"2"_s), u"2019\\a.mp3"_s);
    // With no drive in the key and no read path, the row gives an empty path.
    list.addRow(u"3\\a.mp3"_s, u"3"_s);
    list.addRow(u"7D:\\x.mp3"_s, u"4"_s);
    EXPECT_EQ(PlayListPaths(list),
              QStringList({u"C:\\Music\\b.mp3"_s, u"2019\\a.mp3"_s, QString(), u"D:\\x.mp3"_s}));
    // A sort moves the read path with its row.
    list.setSortOrder(Qt::DescendingOrder);
    list.sortBy(0);
    EXPECT_EQ(PlayListPaths(list),
              QStringList({u"D:\\x.mp3"_s, QString(), u"2019\\a.mp3"_s, u"C:\\Music\\b.mp3"_s}));
}

TEST(PlaylistWriterTest, LinesEndInCrLfAndPathsThePageCannotHoldAreLeftOut) {
    const QStringList paths = {u"C:\\Music\\Café.mp3"_s, u"C:\\日本\\歌.mp3"_s, QString(),
                               u"2019\\a.mp3"_s};
    const PlaylistBytes western = EncodePlaylist(paths, platform::AnsiCodec(1252));
    EXPECT_EQ(western.bytes, "C:\\Music\\Caf\xe9.mp3\r\n2019\\a.mp3\r\n");
    // Index 1 is skipped because the Japanese path does not fit code page 1252, and the empty path
    // at index 2 is left out too.
    EXPECT_EQ(western.leftOut, QList<qsizetype>({1, 2}));
    const PlaylistBytes japanese = EncodePlaylist(paths, platform::AnsiCodec(932));
    EXPECT_EQ(japanese.bytes, "C:\\\x93\xfa\x96\x7b\\\x89\xcc.mp3\r\n2019\\a.mp3\r\n");
    // Under 932 it is the accented name at index 0 that cannot be held, while the Japanese one now
    // encodes.
    EXPECT_EQ(japanese.leftOut, QList<qsizetype>({0, 2}));
    EXPECT_TRUE(EncodePlaylist({}, platform::AnsiCodec(1252)).bytes.isEmpty());
}
