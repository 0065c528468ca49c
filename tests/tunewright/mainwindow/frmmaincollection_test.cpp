/*
 * Tests how the Add Files and Add Directory commands fill the Songs table and the play list
 * (ListView2), starting from a window loaded by LoadedWindowTest. Songs are written through the
 * fixture as MP3 files with ID3v1 tags, and the prompts script the file and folder dialogs; a
 * dialog with no scripted answer is cancelled. The checks read back the table by record number,
 * the play list by row key and title, the status panel, and which tab ends up current.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tests/support/scriptedprompts.h"
#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/library/controls/frmpbar.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

using Dialog = ScriptedPrompts::Dialog;

class CollectionWindowTest : public LoadedWindowTest {
protected:
    // Each song gets two frames and an ID3v1 tag; with the genre argument 8, the record's Genre
    // later reads "Jazz".
    void song(const QString& winPath, const QByteArray& title, const QByteArray& artist) {
        machine.writeFile(
            winPath, Mp3Builder().frames(2).id3v1(title, artist, "Album", "", "", 1, 8).bytes());
    }
    QAction* toolbarAction(const char* name) const {
        return window.Toolbar1->findChild<QAction*>(QString::fromLatin1(name));
    }
    QStringList playList() const {
        const ListRowModel& list = window.ListView2->rows();
        QStringList result;
        for (int row = 0; row < list.count(); ++row) {
            // A row key is the row index followed by the full path, as in "0C:\Music\old.mp3";
            // sub-item 3 is the title.
            result.append(list.key(row) + " " + list.subItem(row, 3));
        }
        return result;
    }
    QStringList fileNames() const {
        QStringList names;
        // Records are numbered from 1 up to usedCount.
        for (int n = 1; n <= Songs.usedCount(); ++n) {
            names.append(Songs.record(n).fullPath());
        }
        return names;
    }
};

}  // namespace

TEST_F(CollectionWindowTest, AddFilesListsEverySongWhateverTheGrouping) {
    song("C:\\Music\\old.mp3", "Old", "Someone");
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    prompts.answerFiles({"C:\\Music\\old.mp3"});
    toolbarAction("Add Files")->trigger();
    // The grouping changes between the two adds, yet the second add still lists every song by
    // title.
    window.TreeViewMp3List(2);
    machine.writeFile("C:\\Music\\new.mp3", "x");
    // new.mp3 is a one-byte file but is still taken; gone.mp3 does not exist and is left out.
    prompts.answerFiles({"C:\\Music\\new.mp3", "C:\\Music\\gone.mp3"});
    toolbarAction("Add Files")->trigger();

    ASSERT_EQ(prompts.dialogs().size(), 2);
    EXPECT_EQ(prompts.dialogs().at(0).kind, Dialog::Kind::OpenFiles);
    EXPECT_EQ(prompts.dialogs().at(0).filter, "Mp3 Files|*.MP3");
    EXPECT_EQ(fileNames(), QStringList({"C:\\Music\\old.mp3", "C:\\Music\\new.mp3"}));
    EXPECT_EQ(window.SSTab1->currentIndex(), frmMain::TabPlayList);
    // Picked files get no tag fields; the list shows all songs as by title.
    EXPECT_EQ(playList(), QStringList({"0C:\\Music\\old.mp3 ", "1C:\\Music\\new.mp3 "}));
    EXPECT_EQ(window.StatusBar1->text(4), "Total: 2 Files/Totol Time: 0 Mins: 0 Sec");
    EXPECT_TRUE(window.tvMp3List->topLevelItem(0)->isExpanded());
}

TEST_F(CollectionWindowTest, CancellingAddFilesStillShowsThePlayList) {
    song("C:\\Music\\a.mp3", "A", "X");
    // Giving record 1 a folder and name by hand makes it used without going through a dialog.
    Songs.record(1).Folder = "C:\\Music";
    Songs.record(1).FileName = "a.mp3";
    window.SSTab1->setCurrentIndex(frmMain::TabFinder);
    // No answer is scripted, so the picker is cancelled and the table keeps its one record.
    toolbarAction("Add Files")->trigger();
    EXPECT_EQ(Songs.usedCount(), 1);
    EXPECT_EQ(window.SSTab1->currentIndex(), frmMain::TabPlayList);
    EXPECT_EQ(playList(), QStringList({"0C:\\Music\\a.mp3 "}));
}

TEST_F(CollectionWindowTest, AddDirectoryTakesTheSubFoldersWhileSubDirSearchIsChecked) {
    song("C:\\Music\\b.mp3", "Bee", "Band");
    song("C:\\Music\\Live\\a.mp3", "Ay", "Band");
    song("C:\\Music\\Live\\Old\\c.mp3", "See", "Other");
    machine.writeFile("C:\\Music\\cover.jpg", "x");
    // Searching sub-folders is on when the window starts.
    ASSERT_TRUE(window.mnuSubSearch->isChecked());
    prompts.answerFolder(QStringLiteral("C:\\Music"));
    toolbarAction("Add Directory")->trigger();

    ASSERT_EQ(prompts.dialogs().size(), 1);
    EXPECT_EQ(prompts.dialogs().at(0).kind, Dialog::Kind::PickFolder);
    EXPECT_EQ(fileNames(), QStringList({"C:\\Music\\b.mp3", "C:\\Music\\Live\\a.mp3",
                                        "C:\\Music\\Live\\Old\\c.mp3"}));
    EXPECT_EQ(Songs.record(3).Artist, "Other");
    EXPECT_EQ(Songs.record(3).Genre, "Jazz");
    EXPECT_EQ(playList(), QStringList({"0C:\\Music\\b.mp3 Bee", "1C:\\Music\\Live\\a.mp3 Ay",
                                       "2C:\\Music\\Live\\Old\\c.mp3 See"}));
    EXPECT_EQ(window.Frame1_0->title(), "By Title");
    EXPECT_FALSE(window.progressWindow().isVisible());
    // After the run the progress bar stays at 100 while its window is hidden.
    EXPECT_EQ(window.progressWindow().Pbar->value(), 100);
    EXPECT_TRUE(prompts.asked().isEmpty());
}

TEST_F(CollectionWindowTest, WithoutSubDirSearchOnlyTheFolderItselfIsTaken) {
    song("C:\\Music\\b.mp3", "Bee", "Band");
    song("C:\\Music\\Live\\a.mp3", "Ay", "Band");
    window.mnuSubSearch->setChecked(false);
    prompts.answerFolder(QStringLiteral("C:\\Music"));
    // The Change button on Frame4 opens the same folder picker as Add Directory.
    window.Frame4->Change->click();
    EXPECT_EQ(fileNames(), QStringList({"C:\\Music\\b.mp3"}));
    // A second folder is appended after the first.
    window.mnuSubSearch->setChecked(true);
    prompts.answerFolder(QStringLiteral("C:\\Music\\Live"));
    window.Frame4->Change->click();
    EXPECT_EQ(fileNames(), QStringList({"C:\\Music\\b.mp3", "C:\\Music\\Live\\a.mp3"}));
}

TEST_F(CollectionWindowTest, AddDirectoryFromAnotherTabShowsThePlayListWithoutRefillingIt) {
    song("C:\\Music\\b.mp3", "Bee", "Band");
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    prompts.answerFolder(QStringLiteral("C:\\Music"));
    toolbarAction("Add Directory")->trigger();
    EXPECT_EQ(Songs.usedCount(), 1);
    EXPECT_EQ(window.SSTab1->currentIndex(), frmMain::TabPlayList);
    // Added from another tab, the song goes into the table but the play list is not filled.
    EXPECT_TRUE(playList().isEmpty());
}

TEST_F(CollectionWindowTest, CancellingThePickerOnThePlayListRefillsItAsAllFilesByTitle) {
    song("C:\\Music\\b.mp3", "Bee", "Band");
    Songs.record(1).Folder = "C:\\Music";
    Songs.record(1).FileName = "b.mp3";
    Songs.record(1).Title = "Bee";
    // Grouping 3 shows as "By Album"; the refill after cancelling lists all files but keeps that
    // frame title.
    window.TreeViewMp3List(3);
    toolbarAction("Add Directory")->trigger();
    EXPECT_EQ(playList(), QStringList({"0C:\\Music\\b.mp3 Bee"}));
    EXPECT_EQ(window.Frame1_0->title(), "By Album");
}

TEST_F(CollectionWindowTest, AFullSongListTellsHowManySongsWereLeftOut) {
    // Records 1 to Capacity-1 are filled, leaving one free slot. Of three new songs only one fits,
    // at Capacity, so 3 - 1 = 2 are reported; the message names 3000 as the limit.
    for (int n = 1; n < SongTable::Capacity; ++n) {
        Songs.record(n).Folder = "C:\\Old";
        Songs.record(n).FileName = QStringLiteral("%1.mp3").arg(n);
    }
    for (const char* name : {"1.mp3", "2.mp3", "3.mp3"}) {
        song(QStringLiteral("C:\\Music\\") + name, "T", "A");
    }
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    prompts.answerFolder(QStringLiteral("C:\\Music"));
    toolbarAction("Add Directory")->trigger();
    EXPECT_EQ(Songs.record(SongTable::Capacity).fullPath(), "C:\\Music\\1.mp3");
    EXPECT_EQ(
        prompts.texts(),
        QStringList({"The song list holds 3000 songs at the most: 2 song(s) were not added."}));
}

// Each command looks at the files afresh: the next one sees a file deleted since as gone and a
// file that grew at its new size.
TEST_F(CollectionWindowTest, TheNextCommandSeesTheFilesAsTheyAreNow) {
    song("C:\\Music\\a.mp3", "Ay", "Band");
    // 3630000 bytes shows as "3.46 MB", with a decimal point since no locale is set here.
    machine.writeFile("C:\\Music\\b.mp3", QByteArray(3630000, 'x'));
    window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
    prompts.answerFolder(QStringLiteral("C:\\Music"));
    toolbarAction("Add Directory")->trigger();
    const auto sizes = [this] {
        const ListRowModel& list = window.ListView2->rows();
        QStringList result;
        for (int row = 0; row < list.count(); ++row) {
            result.append(list.subItem(row, 1) + " " + list.subItem(row, 7));
        }
        return result;
    };
    EXPECT_EQ(sizes(), QStringList({"a.mp3 0 MB", "b.mp3 3.46 MB"}));

    ASSERT_TRUE(QFile::remove(machine.host("C:\\Music\\a.mp3")));
    machine.writeFile("C:\\Music\\b.mp3", QByteArray(524288, 'x'));
    // Child 27 of the first top-level node is taken as the AllFiles entry; the ASSERT guards that
    // index.
    QTreeWidgetItem* allFiles = window.tvMp3List->topLevelItem(0)->child(27);
    ASSERT_EQ(allFiles->text(0), "AllFiles");
    window.tvMp3List->setCurrentItem(allFiles);
    emit window.tvMp3List->itemClicked(allFiles, 0);
    // Clicking AllFiles reads the files again: a.mp3 is gone and b.mp3 shows its new 0.5 MB, while
    // Songs still counts both records.
    EXPECT_EQ(sizes(), QStringList({"b.mp3 0.5 MB"}));
    EXPECT_EQ(Songs.usedCount(), 2);
}
