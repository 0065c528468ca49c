/*
 * Checks how the main window's song tree is grouped and what a click on its nodes puts in the play
 * list. SongTreeWindowTest adds songs to the shared Songs collection and writes a matching file
 * for each on the fixture machine. It rebuilds the tree with TreeViewMp3List and clicks a node by
 * making it current and then emitting itemClicked. nodeTexts and rows flatten the root with its
 * children, and the play list's rows, into string lists for comparison.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/machinefixture.h"
#include "tests/support/scriptedprompts.h"
#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/id3v1/genrelist.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/mainwindow/frmmain.h"

namespace {

class SongTreeWindowTest : public LoadedWindowTest {
protected:
    // Every song sits in C:\Music and gets a one-byte file there with the same name, so each
    // record has a file on disk.
    void add(const QString& name, const QString& artist) {
        SongRecord song;
        song.Folder = "C:\\Music";
        song.FileName = name;
        song.Artist = artist;
        Songs.append(song);
        machine.writeFile("C:\\Music\\" + name, "x");
    }
    QTreeWidgetItem* root() const { return window.tvMp3List->topLevelItem(0); }
    QStringList nodeTexts() const {
        QStringList texts{root()->text(0)};
        for (int i = 0; i < root()->childCount(); ++i) {
            texts.append(root()->child(i)->text(0));
        }
        return texts;
    }
    // A click on a node as the user makes it.
    void click(QTreeWidgetItem* node) {
        // The node is made current before the signal is emitted, so a handler that reads the
        // current item sees the clicked node.
        window.tvMp3List->setCurrentItem(node);
        emit window.tvMp3List->itemClicked(node, 0);
    }
    QStringList rows() const {
        const ListRowModel& list = window.ListView2->rows();
        QStringList result;
        for (int row = 0; row < list.count(); ++row) {
            // Each row reads as its text, sub-item 1 and its key, for example "01 b1.mp3
            // 0C:\Music\b1.mp3".
            result.append(list.text(row) + " " + list.subItem(row, 1) + " " + list.key(row));
        }
        return result;
    }
};

}  // namespace

TEST_F(SongTreeWindowTest, StartUpFillsTheGenreBoxAndTheTreeByTitle) {
    QStringList genres;
    for (int i = 0; i < window.Combo1->count(); ++i) {
        genres.append(window.Combo1->itemText(i));
    }
    EXPECT_EQ(genres, GenreNames());
    EXPECT_EQ(window.Combo1->parentWidget(), window.Frame2);
    EXPECT_EQ(window.Frame1_0->title(), "By Title");
    ASSERT_EQ(window.tvMp3List->topLevelItemCount(), 1);
    // Even with no songs, the title grouping puts 28 children under the root, and the last of them
    // is named AllFiles.
    EXPECT_EQ(root()->childCount(), 28);
    EXPECT_EQ(root()->child(27)->text(0), "AllFiles");
    EXPECT_EQ(window.SelectedNodeIndex, 0);
}

TEST_F(SongTreeWindowTest, TheGroupingsShowTheirCaptionsAndNodes) {
    add("a.mp3", "All Files");
    add("b.mp3", "");
    // Grouping 2 is by artist, 3 by album and 1 by title, as the frame captions show. An artist
    // named "All Files" gets its own node, separate from the closing All Files node, and an empty
    // artist shows as None.
    window.TreeViewMp3List(2);
    EXPECT_EQ(window.Frame1_0->title(), "By Artist");
    EXPECT_EQ(nodeTexts(), QStringList({"Artist", "All Files", "None", "All Files"}));
    window.TreeViewMp3List(3);
    EXPECT_EQ(window.Frame1_0->title(), "By Album");
    EXPECT_EQ(nodeTexts(), QStringList({"Album", "None", "All Files"}));
    window.TreeViewMp3List(1);
    EXPECT_EQ(window.Frame1_0->title(), "By Title");
    // 29 texts: the root plus its 28 children.
    EXPECT_EQ(nodeTexts().size(), 29);
}

TEST_F(SongTreeWindowTest, AClickOnANodeFillsThePlayListWithItsSongs) {
    add("b1.mp3", "All Files");
    add("x.mp3", "Other One");
    add("b2.mp3", "All Files");
    // List mode is set first, so the check below shows that the click switches the play list to
    // Report mode.
    window.ListView2->setMode(SongListView::Mode::List);
    click(root()->child(1));  // "B"
    EXPECT_EQ(window.ListView2->mode(), SongListView::Mode::Report);
    // Only the two b files are listed. They are numbered 01 and 02, and their keys start with 0
    // and 1 before the path.
    EXPECT_EQ(rows(),
              QStringList({"01 b1.mp3 0C:\\Music\\b1.mp3", "02 b2.mp3 1C:\\Music\\b2.mp3"}));
    // In these tests SelectedNodeIndex is the child's position plus two: child 1 gives 3, child 2
    // gives 4 and child 0 gives 2.
    EXPECT_EQ(window.SelectedNodeIndex, 3);
    // Status panel 4 shows the file count and the total time.
    EXPECT_EQ(window.StatusBar1->text(4), "Total: 2 Files/Totol Time: 0 Mins: 0 Sec");

    // The artist named "All Files" lists its own songs; the closing node lists them all.
    window.TreeViewMp3List(2);
    click(root()->child(0));
    EXPECT_EQ(rows(),
              QStringList({"01 b1.mp3 0C:\\Music\\b1.mp3", "02 b2.mp3 1C:\\Music\\b2.mp3"}));
    click(root()->child(2));
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(window.SelectedNodeIndex, 4);
}

TEST_F(SongTreeWindowTest, AClickOnTheRootEmptiesThePlayListAndKeepsTheSelectedNumber) {
    add("a.mp3", "Someone");
    click(root()->child(0));
    ASSERT_EQ(rows().size(), 1);
    // A click on the root empties the play list, but SelectedNodeIndex keeps the 2 from the
    // earlier click.
    click(root());
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(window.SelectedNodeIndex, 2);
    EXPECT_EQ(window.StatusBar1->text(4), "Total: 0 Files/Totol Time: 0 Mins: 0 Sec");
}

TEST_F(SongTreeWindowTest, WithNoSongsEveryNodeListsNothing) {
    window.TreeViewMp3List(2);
    // With no songs, the artist grouping has only the closing "All Files" node, and clicking it
    // lists nothing.
    EXPECT_EQ(nodeTexts(), QStringList({"Artist", "All Files"}));
    click(root()->child(0));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(window.StatusBar1->text(4), "Total: 0 Files/Totol Time: 0 Mins: 0 Sec");
}
