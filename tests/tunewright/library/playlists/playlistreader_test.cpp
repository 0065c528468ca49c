/*
 * Tests how playlist text becomes Songs records and list rows. open decodes the bytes in the
 * system code page, splits them into lines, and loads the songs with a callback that collects
 * progress percentages. records flattens each used record for comparison. The cases cover line
 * endings, #EXT lines, missing, "?" and relative files, overlong lines, the 3000-record limit,
 * reading in a code page, text that cannot be read, and how ListPlaylistSongs keys rows and fills
 * their sizes.
 */
#include "tunewright/library/playlists/playlistreader.h"

#include <gtest/gtest.h>

#include "platform/files/commandfacts.h"
#include "platform/machine/ansicodec.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/library/playlists/playlistlines.h"
#include "tunewright/library/songs/rowkey.h"
#include "tunewright/library/songs/songs.h"

using namespace Qt::StringLiterals;

namespace {

// Eight columns, so column 7 of a row is Size.
const QStringList PlayListColumns = {"#",      "File Name", "Time",  "Title",
                                     "Artist", "Album",     "Genre", "Size"};

class PlaylistReaderTest : public ::testing::Test {
protected:
    // The last ID3v1 argument is the genre: 8 gives "Jazz" in record a, and 200 gives an empty
    // genre in record b.
    void SetUp() override {
        Songs.clearAll();
        machine.mapDrive('C');
        machine.writeFile(u"C:\\Music\\a.mp3"_s,
                          Mp3Builder().frames(2).id3v1("Ay", "Band", "First", "", "", 1, 8).bytes());
        machine.writeFile(u"C:\\Music\\b.mp3"_s,
                          Mp3Builder().frames(2).id3v1("Bee", "Other", "", "", "", 2, 200).bytes());
    }
    // Cleared again so that these records do not reach later tests.
    void TearDown() override { Songs.clearAll(); }

    // Opens the playlist text as the reader does; the bar's values go to progress.
    PlaylistSongs open(const QByteArray& text) {
        const QString decoded = platform::AnsiCodec::system().decode(text);
        return LoadPlaylistSongs(SplitPlaylistLines(decoded),
                                 [this](int percent) { progress.append(percent); });
    }
    // Each used record as "Folder|FileName|Title|Artist|Album|Genre".
    static QStringList records() {
        QStringList result;
        for (int n = 1; n <= Songs.usedCount(); ++n) {
            const SongRecord& s = Songs.record(n);
            result.append(QStringList{s.Folder, s.FileName, s.Title, s.Artist, s.Album, s.Genre}
                              .join(u'|'));
        }
        return result;
    }

    MachineFixture machine;
    QList<int> progress;
};

}  // namespace

TEST_F(PlaylistReaderTest, EachSongLineTakesTheNextRecord) {
    struct Case {
        const char* name;
        QByteArray text;
        QStringList records;
    };
    // Song lines fill records in order from 1. Blank, folder-only and "#EXT" lines take no record.
    const QString a = u"C:\\Music\\|a.mp3|Ay|Band|First|Jazz"_s;
    const QString b = u"C:\\Music\\|b.mp3|Bee|Other||"_s;
    // A line is kept to 32767 characters: "C:\\Music\\" is 9, plus 32758 x's. The last line keeps
    // 32767 y's.
    const Case cases[] = {
        {"extended playlist", "#EXTM3U\r\n#EXTINF:245,Band - Ay\r\nC:\\Music\\a.mp3\r\n", {a}},
        {"no folder", "a.mp3\r\n", {u"|a.mp3||||"_s}},
        {"blank line takes no record", "C:\\Music\\a.mp3\r\n\r\nC:\\Music\\b.mp3\r\n", {a, b}},
        {"a folder line takes no record", "C:\\Music\\\r\nC:\\Music\\b.mp3", {b}},
        {"LF endings", "#EXTM3U\nC:\\Music\\a.mp3\nC:\\Music\\b.mp3\n", {a, b}},
        {"CR endings", "C:\\Music\\a.mp3\rC:\\Music\\b.mp3", {a, b}},
        {"mixed endings", "C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\n\r", {a, b}},
        {"\"#EXT\" anywhere", "x#EXTy\r\n#not an ext line\r\n", {u"|#not an ext line||||"_s}},
        {"missing file keeps its names", "C:\\Music\\gone.mp3", {u"C:\\Music\\|gone.mp3||||"_s}},
        // "?" names no file that could open, though a file of that name is there.
        {"a \"?\" line reads no tags", "C:\\Music\\?.mp3", {u"C:\\Music\\|?.mp3||||"_s}},
        {"relative line", "Music\\a.mp3", {u"Music\\|a.mp3||||"_s}},
        {"only #EXT lines", "#EXTM3U\r\n#EXTINF:1,x\r\n", {}},
        {"empty file", "", {}},
        // Read as far as the longest path Windows takes; the rest of the line is skipped.
        {"an overlong line",
         "C:\\Music\\" + QByteArray(100000, 'x') + ".mp3\r\nC:\\Music\\a.mp3",
         {u"C:\\Music\\|"_s + QString(32758, u'x') + u"||||"_s, a}},
        {"an overlong last line",
         "C:\\Music\\a.mp3\n" + QByteArray(50000, 'y'),
         {a, u"|"_s + QString(32767, u'y') + u"||||"_s}},
    };
    // A real "?.mp3" is written on the host, so the "?" case shows that its tags are still not
    // read.
    Mp3Builder().frames(2).id3v1("Q", "", "", "", "", 1, 1).writeTo(
        machine.host(u"C:\\Music"_s) + u"/?.mp3"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progress.clear();
        const PlaylistSongs loaded = open(c.text);
        EXPECT_EQ(records(), c.records);
        // Each record has one loaded line.
        EXPECT_EQ(loaded.lines.size(), c.records.size());
        EXPECT_EQ(loaded.leftOut, 0);
        for (const int percent : progress) {
            EXPECT_GE(percent, 0);
            EXPECT_LE(percent, 100);
        }
    }
}

// One value per line: the next record's number as a percent of the song lines, capped at 100. Four
// song lines give 2/4=50, 3/4=75, 4/4=100, then 100.
TEST_F(PlaylistReaderTest, TheBarCountsTheNextRecordOverTheSongLines) {
    // m = 1: the one song line; the bar shows 100 from it on.
    open("#EXTM3U\r\n#EXTINF:245,Band - Ay\r\nC:\\Music\\a.mp3\r\n");
    EXPECT_EQ(progress, QList<int>({100, 100, 100}));
    progress.clear();
    open("C:\\Music\\a.mp3\r\nC:\\Music\\b.mp3\r\nx.mp3\r\nC:\\Music\\a.mp3\r\n");
    EXPECT_EQ(progress, QList<int>({50, 75, 100, 100}));
    progress.clear();
    open("#EXTM3U\r\n");
    // With no song lines the single line still reports 100.
    EXPECT_EQ(progress, QList<int>({100}));
}

// Records 1 to 10 are filled first, so this checks that loading three lines overwrites records 1
// to 3 completely and leaves three used.
TEST_F(PlaylistReaderTest, ThreeSongsAfterTenLeaveExactlyThreeCleanRecords) {
    for (int n = 1; n <= 10; ++n) {
        SongRecord& old = Songs.record(n);
        old = {u"D:\\Old"_s, u"%1.mp3"_s.arg(n), u"T"_s, u"A"_s, u"L"_s, u"Rock"_s, -1, -1};
    }
    const qint32 songCount = SongCount;
    open("C:\\Music\\gone1.mp3\r\nC:\\Music\\gone2.mp3\r\nC:\\Music\\b.mp3\r\n");
    EXPECT_EQ(records(), QStringList({u"C:\\Music\\|gone1.mp3||||"_s, u"C:\\Music\\|gone2.mp3||||"_s,
                                      u"C:\\Music\\|b.mp3|Bee|Other||"_s}));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Songs.record(n).Matched, 0);
        EXPECT_EQ(Songs.record(n).Removed, 0);
    }
    // Loading the playlist leaves SongCount unchanged.
    EXPECT_EQ(SongCount, songCount);
}

// 3001 song lines fill 3000 records; the line that does not fit is counted in leftOut.
TEST_F(PlaylistReaderTest, LinesBeyondTheSongListAreCountedAsLeftOut) {
    QByteArray text;
    for (int n = 1; n <= 3001; ++n) {
        text += "C:\\Many\\" + QByteArray::number(n) + ".mp3\r\n";
    }
    const PlaylistSongs loaded = open(text);
    EXPECT_EQ(Songs.usedCount(), 3000);
    EXPECT_EQ(Songs.record(3000).FileName, "3000.mp3");
    EXPECT_EQ(loaded.leftOut, 1);
    EXPECT_EQ(progress.last(), 100);
}

// The code page comes from the machine's settings, so the file's bytes decode to Japanese
// characters. The tag's genre 0 gives "Blues".
TEST_F(PlaylistReaderTest, TheFileIsReadWholeInTheCodePage) {
    machine.set(u"System"_s, u"AnsiCodePage"_s, u"932"_s);
    machine.writeFile(u"C:\\日本\\歌.mp3"_s,
                      Mp3Builder().frames(2).id3v1("\x89\xcc", "", "", "", "", 1, 0).bytes());
    // Shift_JIS: 日本 93FA 967B, 歌 89CC (its second byte is no line end).
    const QByteArray bytes = "C:\\\x93\xfa\x96\x7b\\\x89\xcc.mp3\n";
    machine.writeFile(u"C:\\Lists\\jp.m3u"_s, bytes);
    const std::optional<QString> text = ReadPlaylistText(u"C:\\Lists\\jp.m3u"_s);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, u"C:\\日本\\歌.mp3\n"_s);
    LoadPlaylistSongs(SplitPlaylistLines(*text), [](int) {});
    EXPECT_EQ(records(), QStringList({u"C:\\日本\\|歌.mp3|歌|||Blues"_s}));
}

// A missing file, a folder and an unmapped drive give no text, while an empty file gives an empty
// string.
TEST_F(PlaylistReaderTest, WhatCannotBeReadGivesNoText) {
    EXPECT_FALSE(ReadPlaylistText(u"C:\\Lists\\none.m3u"_s));
    EXPECT_FALSE(ReadPlaylistText(u"C:\\Music"_s));
    EXPECT_FALSE(ReadPlaylistText(u"Q:\\a.m3u"_s));
    machine.writeFile(u"C:\\empty.m3u"_s, "");
    EXPECT_EQ(ReadPlaylistText(u"C:\\empty.m3u"_s), QString());
}

// An existing row "x" sits at index 0, so the playlist rows begin at 1.
TEST_F(PlaylistReaderTest, RowsFollowTheRecordsAndRelativeOnesKeepTheirLine) {
    const PlaylistSongs loaded = open("C:\\Music\\a.mp3\r\n2019\\a.mp3\r\na.mp3\r\n");
    ListRowModel list(PlayListColumns);
    list.addRow(u"x"_s, u"old"_s);
    ListPlaylistSongs(list, loaded.lines);
    ASSERT_EQ(list.count(), 4);
    // Keys join the record number and the path; the line "a.mp3" becomes "3\\a.mp3".
    const QString keys[] = {u"1C:\\Music\\a.mp3"_s, u"22019\\a.mp3"_s, u"3\\a.mp3"_s};
    // An absolute line has an empty read path, and a relative one keeps its line as written.
    const QString readPaths[] = {QString(), u"2019\\a.mp3"_s, u"a.mp3"_s};
    for (int row = 1; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.key(row), keys[row - 1]);
        // Rows already in the list count; the width is that of the first unused record, 4.
        EXPECT_EQ(list.text(row), u"0%1"_s.arg(row + 1));
        EXPECT_EQ(list.readPath(row), readPaths[row - 1]);
    }
    EXPECT_EQ(list.subItem(1, 3), "Ay");
    EXPECT_FALSE(list.subItem(1, 7).isEmpty());
    // The relative line names no file that was read, so its Size cell stays empty.
    EXPECT_TRUE(list.subItem(2, 7).isEmpty());
}

// Opening a playlist holds the command's facts over the songs and their rows: the open that
// read a song's block gives its row the size, and a hidden file's row still shows none.
TEST_F(PlaylistReaderTest, RowsTakeTheirSizesFromTheOpenThatReadTheBlock) {
    machine.writeFile(u"C:\\Music\\.hidden.mp3"_s,
                      Mp3Builder().frames(2).id3v1("Hid", "", "", "", "", 1, 8).bytes());
    const platform::files::CommandFacts facts;
    const PlaylistSongs loaded = open("C:\\Music\\a.mp3\r\nC:\\Music\\.hidden.mp3\r\n");
    ListRowModel list(PlayListColumns);
    ListPlaylistSongs(list, loaded.lines);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.subItem(0, 3), "Ay");
    EXPECT_FALSE(list.subItem(0, 7).isEmpty());
    EXPECT_EQ(list.subItem(1, 3), "Hid");
    EXPECT_TRUE(list.subItem(1, 7).isEmpty());
}
