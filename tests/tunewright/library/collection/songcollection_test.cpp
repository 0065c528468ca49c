/*
 * Tests how CollectFolderSongs and AddPickedFiles fill the shared song table Songs. New songs take
 * the records after the last used one, read their ID3v1 fields where a block exists, and stop at
 * SongTable::Capacity. Both functions return how many songs were left out. The fixture clears
 * Songs before and after each test because the table is global, and collect() records every
 * progress percent reported.
 */
#include "tunewright/library/collection/songcollection.h"

#include <gtest/gtest.h>

#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tunewright/library/songs/songs.h"

namespace {

// A two-frame MP3 with an ID3v1 block; only title, artist and genre vary.
QByteArray taggedSong(const QByteArray& title, const QByteArray& artist, int genre) {
    return Mp3Builder().frames(2).id3v1(title, artist, "Album", "2001", "", 1, genre).bytes();
}

class SongCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Songs.clearAll();
        drive = machine.mapDrive('C');
    }
    void TearDown() override { Songs.clearAll(); }

    // Uses the records up to and including the number given.
    void fillUpTo(int last) {
        // Records are numbered from 1, so this uses records 1 to last and leaves last + 1 as the
        // first free one.
        for (int n = 1; n <= last; ++n) {
            Songs.record(n).Folder = "C:\\Old";
            Songs.record(n).FileName = QStringLiteral("%1.mp3").arg(n);
        }
    }
    int collect(const QString& folder, bool subFolders = false) {
        FolderWalker walker;
        walker.setStartFolder(folder);
        walker.setSubFolders(subFolders);
        // Returns the count of songs left out; progress values are appended in the order they are
        // reported.
        return CollectFolderSongs(walker, [this](int percent) { progress.append(percent); });
    }

    MachineFixture machine;
    QString drive;
    QList<int> progress;
};

}  // namespace

TEST_F(SongCollectionTest, FolderSongsTakeTheirId3v1FieldsAfterTheLastUsedRecord) {
    // Records 1 and 2 are taken, so the four files land in records 3 to 6 in name order.
    fillUpTo(2);
    machine.writeFile("C:\\Music\\a.mp3", taggedSong("Song A", "Artist A", 17));
    machine.writeFile("C:\\Music\\b.mp3", Mp3Builder().frames(2).bytes());
    // Genre 84 has no name, so this song's genre stays empty while its title and artist are read.
    machine.writeFile("C:\\Music\\c.mp3", taggedSong("Song C", "Artist C", 84));
    // Exactly 128 bytes: a block by its look, but no file that short has one.
    machine.writeFile("C:\\Music\\d.mp3",
                      Mp3Builder().id3v1("No", "No", "No", "", "", 1, 0).bytes());
    const qint32 countBefore = SongCount;

    EXPECT_EQ(collect("C:\\Music"), 0);

    const struct {
        const char* name;
        const char* title;
        const char* artist;
        const char* genre;
    } expected[] = {{"a.mp3", "Song A", "Artist A", "Rock"},
                    {"b.mp3", "", "", ""},
                    {"c.mp3", "Song C", "Artist C", ""},
                    {"d.mp3", "", "", ""}};
    for (int i = 0; i < 4; ++i) {
        // Files without a readable block still get a record, with folder and name set but empty
        // texts.
        const SongRecord& song = Songs.record(3 + i);
        EXPECT_EQ(song.Folder, "C:\\Music") << i;
        EXPECT_EQ(song.FileName, expected[i].name);
        EXPECT_EQ(song.Title, expected[i].title);
        EXPECT_EQ(song.Artist, expected[i].artist);
        EXPECT_EQ(song.Album, QString(expected[i].title).isEmpty() ? "" : "Album");
        EXPECT_EQ(song.Genre, expected[i].genre);
    }
    EXPECT_EQ(Songs.usedCount(), 6);
    EXPECT_EQ(SongCount - countBefore, 2);  // the blocks read
}

TEST_F(SongCollectionTest, ProgressReachesAHundredAtTheLastFileOfAnEmptyList) {
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3", "4.mp3"}) {
        machine.writeFile(QStringLiteral("C:\\Music\\") + name, taggedSong("T", "A", 0));
    }
    collect("C:\\Music");
    // The values rise in equal steps, and 100 comes only with the last file.
    EXPECT_EQ(progress, QList<int>({40, 60, 80, 100}));
    EXPECT_EQ(Songs.usedCount(), 4);
}

TEST_F(SongCollectionTest, ANameWithAQuestionMarkTakesNoRecordAndLeavesNoneHalfWritten) {
    machine.writeFile("C:\\Music\\a.mp3", taggedSong("A", "A", 0));
    // "*" cannot stand in a Windows name: the file lists as "z?.mp3", after a.mp3.
    Mp3Builder().frames(1).writeTo(drive + "/Music/z*.mp3");
    collect("C:\\Music");
    // The unreachable file leaves record 2 blank in both folder and name, and progress still ends
    // at 100.
    EXPECT_EQ(Songs.usedCount(), 1);
    EXPECT_EQ(Songs.record(1).FileName, "a.mp3");
    EXPECT_EQ(Songs.record(2).Folder, "");
    EXPECT_EQ(Songs.record(2).FileName, "");
    EXPECT_EQ(progress.last(), 100);
}

TEST_F(SongCollectionTest, CollectingStopsAtTheLastRecordAndCountsTheSongsLeftOut) {
    // Two records stay free, for 1.mp3 and 2.mp3; 3.mp3 to 5.mp3 are left out, so 3 is returned.
    fillUpTo(SongTable::Capacity - 2);
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3", "4.mp3", "5.mp3"}) {
        machine.writeFile(QStringLiteral("C:\\Music\\") + name, taggedSong(name, "A", 0));
    }
    EXPECT_EQ(collect("C:\\Music"), 3);
    EXPECT_EQ(Songs.record(SongTable::Capacity - 1).FileName, "1.mp3");
    EXPECT_EQ(Songs.record(SongTable::Capacity).FileName, "2.mp3");
    // taggedSong titles each file with its own name, so this shows the block of 2.mp3 was read
    // into the last record.
    EXPECT_EQ(Songs.record(SongTable::Capacity).Title, "2.mp3");
    for (int percent : progress) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
    // A full list takes nothing more.
    progress.clear();
    // With no free record, all five files count as left out and no progress is reported.
    EXPECT_EQ(collect("C:\\Music"), 5);
    EXPECT_TRUE(progress.isEmpty());
}

TEST_F(SongCollectionTest, OnceTheListIsFullTheOtherFoldersAreOnlyCountedByName) {
    // Only record Capacity is free. A\1.mp3 takes it, and the rest of the walk only counts names.
    fillUpTo(SongTable::Capacity - 1);
    machine.writeFile("C:\\Music\\A\\1.mp3", taggedSong("One", "A", 0));
    machine.writeFile("C:\\Music\\A\\2.mp3", taggedSong("Two", "A", 0));
    for (const char* name : {"3.mp3", "4.MP3", "notes.txt", ".5.mp3"}) {
        machine.writeFile(QStringLiteral("C:\\Music\\B\\") + name, taggedSong("B", "B", 0));
    }
    // Not reachable by name, and not a file: neither is a song left out.
    Mp3Builder().frames(1).writeTo(drive + "/Music/B/z*.mp3");
    // folder.mp3 is a folder whose name fits the pattern. It is not counted, but the 6.mp3 inside
    // it is, since sub-folders are walked.
    machine.writeFile("C:\\Music\\B\\folder.mp3\\6.mp3", taggedSong("C", "C", 0));

    EXPECT_EQ(collect("C:\\Music", true), 4);  // 2.mp3, 3.mp3, 4.MP3 and 6.mp3
    EXPECT_EQ(Songs.record(SongTable::Capacity).fullPath(), "C:\\Music\\A\\1.mp3");
    EXPECT_EQ(Songs.record(SongTable::Capacity).Title, "One");
    for (int percent : progress) {
        EXPECT_GE(percent, 0);
        EXPECT_LE(percent, 100);
    }
}

TEST_F(SongCollectionTest, PickedFilesTakeConsecutiveRecordsWithTheirFolderAndName) {
    fillUpTo(1);
    machine.writeFile("C:\\Music\\a.mp3", "x");
    machine.writeFile("C:\\b.mp3", "x");
    const qint32 countBefore = SongCount;
    // The missing file takes no record and is not counted as left out, so 0 is returned.
    EXPECT_EQ(AddPickedFiles({"C:\\Music\\a.mp3", "C:\\Music\\missing.mp3", "C:\\b.mp3"}), 0);
    EXPECT_EQ(Songs.usedCount(), 3);
    EXPECT_EQ(Songs.record(2).Folder, "C:\\Music");
    EXPECT_EQ(Songs.record(2).FileName, "a.mp3");
    // A file in the drive root gets folder C: with no backslash, and fullPath puts one back.
    EXPECT_EQ(Songs.record(3).Folder, "C:");
    EXPECT_EQ(Songs.record(3).FileName, "b.mp3");
    EXPECT_EQ(Songs.record(3).fullPath(), "C:\\b.mp3");
    // The file holds no block, so its title stays empty.
    EXPECT_EQ(Songs.record(3).Title, "");
    EXPECT_EQ(SongCount - countBefore, 2);
}

TEST_F(SongCollectionTest, PickedFilesBeyondTheLastRecordAreCounted) {
    fillUpTo(SongTable::Capacity - 1);
    machine.writeFile("C:\\a.mp3", "x");
    machine.writeFile("C:\\b.mp3", "x");
    // The one free record goes to a.mp3. gone.mp3 does not exist and is skipped, so only b.mp3
    // counts as left out.
    EXPECT_EQ(AddPickedFiles({"C:\\a.mp3", "C:\\gone.mp3", "C:\\b.mp3"}), 1);
    EXPECT_EQ(Songs.record(SongTable::Capacity).FileName, "a.mp3");
}
