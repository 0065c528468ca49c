/*
 * Checks how SongRecord joins and splits paths, how the 1-based SongTable of fixed capacity fills
 * up, and the prompt about songs left out. fullPath is recomputed from Folder and FileName each
 * time, so it follows every edit. The table's used part runs from record 1 up to the first empty
 * record.
 */
#include <gtest/gtest.h>

#include "tests/support/scriptedprompts.h"
#include "tunewright/library/songs/songsleftout.h"
#include "tunewright/library/songs/songtable.h"

namespace {

SongRecord song(const QString& folder, const QString& file) {
    SongRecord r;
    r.Folder = folder;
    r.FileName = file;
    return r;
}

}  // namespace

TEST(SongRecordTest, FullPathJoinsFolderAndNameWithOneBackslash) {
    const struct {
        const char* folder;
        const char* file;
        const char* path;
    } cases[] = {
        {"C:\\", "a.mp3", "C:\\a.mp3"},
        {"C:\\Music\\", "b.mp3", "C:\\Music\\b.mp3"},
        {"C:\\Music", "b.mp3", "C:\\Music\\b.mp3"},
        {"E:\\A\\\\B", "c.mp3", "E:\\A\\B\\c.mp3"},
        // Pairs fold from the left: three backslashes in a row keep two.
        {"E:\\A\\\\", "d.mp3", "E:\\A\\\\d.mp3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(song(c.folder, c.file).fullPath(), QString::fromLatin1(c.path)) << c.folder;
    }
}

TEST(SongRecordTest, FullPathFollowsEveryChangeOfFolderOrName) {
    SongRecord r = song("C:\\Music", "a.mp3");
    ASSERT_EQ(r.fullPath(), "C:\\Music\\a.mp3");
    r.Folder.append("\\Live");
    EXPECT_EQ(r.fullPath(), "C:\\Music\\Live\\a.mp3");
    r.FileName[0] = u'b';
    EXPECT_EQ(r.fullPath(), "C:\\Music\\Live\\b.mp3");
    // The copy has its own folder text: shortening it leaves the original's path unchanged.
    SongRecord copy = r;
    copy.Folder.chop(5);
    EXPECT_EQ(copy.fullPath(), "C:\\Music\\b.mp3");
    EXPECT_EQ(r.fullPath(), "C:\\Music\\Live\\b.mp3");
    r = song("D:\\", "c.mp3");
    EXPECT_EQ(r.fullPath(), "D:\\c.mp3");
    // A record never filled has texts that share their empty data with the path not yet made.
    EXPECT_EQ(SongRecord().fullPath(), "\\");
}

TEST(SongRecordTest, ARecordOfAPathCutsItAtItsLastBackslash) {
    const struct {
        const char* path;
        const char* folder;
        const char* file;
        const char* fullPath;
    } cases[] = {
        {"C:\\Music\\a.mp3", "C:\\Music\\", "a.mp3", "C:\\Music\\a.mp3"},
        {"E:\\A\\\\B\\c.mp3", "E:\\A\\\\B\\", "c.mp3", "E:\\A\\B\\c.mp3"},
        {"E:\\A\\\\d.mp3", "E:\\A\\\\", "d.mp3", "E:\\A\\\\d.mp3"},
        {"a.mp3", "", "a.mp3", "\\a.mp3"},
    };
    // The folder keeps the cut backslash and any doubled ones, which fullPath then folds. A path
    // with no backslash leaves Folder empty, so fullPath starts with a backslash.
    for (const auto& c : cases) {
        const SongRecord r = SongRecord::ofPath(QString::fromLatin1(c.path));
        EXPECT_EQ(r.Folder, QString::fromLatin1(c.folder)) << c.path;
        EXPECT_EQ(r.FileName, QString::fromLatin1(c.file)) << c.path;
        EXPECT_EQ(r.fullPath(), QString::fromLatin1(c.fullPath)) << c.path;
    }
}

TEST(SongTableTest, UsedPartEndsAtTheFirstEmptyRecord) {
    auto table = std::make_unique<SongTable>();
    // An empty table's first unused record is 1, because numbering starts at 1.
    EXPECT_EQ(table->firstUnused(), 1);
    table->append(song("C:\\", "1.mp3"));
    table->append(song("C:\\", "2.mp3"));
    table->record(4) = song("C:\\", "4.mp3");  // beyond the gap: never part of the used part
    // Record 3 is still empty, so the used part stops at 2. Appending fills record 3, which joins
    // record 4 to the used part.
    EXPECT_EQ(table->usedCount(), 2);
    EXPECT_EQ(table->append(song("C:\\", "3.mp3")), 3);
    EXPECT_EQ(table->usedCount(), 4);
}

TEST(SongTableTest, TheSongAfterTheLastRecordIsNeverWritten) {
    auto table = std::make_unique<SongTable>();
    for (int n = 1; n <= SongTable::Capacity; ++n) {
        ASSERT_EQ(table->append(song("C:\\", QStringLiteral("%1.mp3").arg(n))), n);
    }
    // Once the table is full, append returns 0 and writes nothing. The last record keeps its song
    // and firstUnused stays one past the capacity.
    EXPECT_EQ(table->append(song("C:\\", "extra.mp3")), 0);
    EXPECT_EQ(table->firstUnused(), SongTable::Capacity + 1);
    EXPECT_EQ(table->record(SongTable::Capacity).FileName, "3000.mp3");
}

TEST(SongTableTest, ClearingEmptiesTextsAndFlags) {
    auto table = std::make_unique<SongTable>();
    SongRecord r = song("C:\\", "a.mp3");
    r.Title = "T";
    // -1 marks these flags as set; clearing must put them back to 0.
    r.Matched = -1;
    r.Removed = -1;
    table->append(r);
    table->clearAll();
    const SongRecord& cleared = table->record(1);
    EXPECT_TRUE(cleared.FileName.isEmpty() && cleared.Folder.isEmpty() && cleared.Title.isEmpty());
    EXPECT_EQ(cleared.Matched, 0);
    EXPECT_EQ(cleared.Removed, 0);
    EXPECT_EQ(table->firstUnused(), 1);
}

TEST(SongsLeftOutTest, TellsHowManySongsWereNotAdded) {
    ScriptedPrompts prompts;
    // A count of zero shows no prompt. Any other count shows one prompt giving the count and the
    // table size.
    TellSongsLeftOut(0);
    EXPECT_TRUE(prompts.asked().isEmpty());
    TellSongsLeftOut(7);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_TRUE(prompts.asked().first().text.contains("7 song"));
    EXPECT_TRUE(prompts.asked().first().text.contains("3000"));
}
