/*
 * Checks that the Options menu's Sort entries and clicks on column headers reorder the song lists,
 * and that exactly one sort entry is checked afterwards. SortTest adds three songs and sets the
 * sizes of their files. It clicks the tree's AllFiles node to fill the play list and lists all
 * songs into the find list. order turns each list into a string of A, B and C, so each case's
 * expected order is one short string. Further tests cover sorting after the Simple Column toggle
 * cuts the lists to three columns, and a folder listing made after its header was clicked.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QTest>

#include "tests/tunewright/mainwindow/loadedwindowtest.h"
#include "tunewright/library/browser/folderfiles.h"
#include "tunewright/library/tree/songtree.h"

namespace {

// The seven Sort entries in menu order. checked concatenates the names of those that are checked.
const char* const SortEntries[] = {"mnuNumber", "mnuFilename", "mnuTitle", "mnuArtist",
                                   "mnuAlbum",  "mnuGenre",    "mnuSize"};

// Three songs whose every column orders them differently from its neighbours; the sizes order
// one way by their amounts (0.5, 9, 10.5 MB) and another by their characters.
class SortTest : public LoadedWindowTest {
protected:
    void SetUp() override {
        LoadedWindowTest::SetUp();
        // Text columns order regardless of case. Titles alpha, Mike, Zulu give BCA; artists bravo,
        // mike, Xray give CAB; albums Alpha, Bravo, charlie give ACB; genres Blues, Jazz, Rock
        // give CBA.
        add("b.mp3", "Zulu", "mike", "Alpha", "Rock", 9 * MB);
        add("a.mp3", "alpha", "Xray", "charlie", "Jazz", 10.5 * MB);
        add("C.mp3", "Mike", "bravo", "Bravo", "Blues", 0.5 * MB);
        const SongTreeNode all{SongTreeNode::Grouping::Title, SongTreeNode::Role::AllFiles,
                               "AllFiles"};
        window.tvMp3List->expandAll();
        // Child 27 of the title root is AllFiles, so this click fills the play list with all three
        // songs.
        window.tvMp3List_NodeClick(window.tvMp3List->topLevelItem(0)->child(27));
        // The find list is filled directly from the same AllFiles node, so it starts in the same
        // order.
        ListNodeSongs(all, window.lvFindFile->rows());
    }

    void add(const QString& name, const QString& title, const QString& artist, const QString& album,
             const QString& genre, qint64 bytes) {
        SongRecord song;
        song.Folder = "C:\\Music";
        song.FileName = name;
        song.Title = title;
        song.Artist = artist;
        song.Album = album;
        song.Genre = genre;
        Songs.append(song);
        QFile file(machine.writeFile("C:\\Music\\" + name, "x"));
        // The size is set on the file itself. 10.5 * MB is 11010048 and 0.5 * MB is 524288, both
        // whole numbers, so the conversion to qint64 loses nothing.
        ASSERT_TRUE(file.resize(bytes));
    }
    // The songs in the order the list shows them: A for b.mp3, B for a.mp3, C for C.mp3.
    static QString order(const SongListView* list) {
        QString songs;
        for (int row = 0; row < list->rows().count(); ++row) {
            const QString name = list->rows().subItem(row, 1);
            // Songs are told apart by file name in sub-item 1, so "a.mp3" and "C.mp3" never
            // collide.
            songs += name == "b.mp3" ? 'A' : (name == "a.mp3" ? 'B' : 'C');
        }
        return songs;
    }
    // With exactly one entry checked this returns its name, and with none checked it returns an
    // empty string.
    QString checked() const {
        QString entries;
        for (const char* name : SortEntries) {
            if (window.menuEntry(QLatin1String(name))->isChecked()) {
                entries += QLatin1String(name);
            }
        }
        return entries;
    }
    void clickHeader(SongListView* list, int column) {
        QHeaderView* header = list->table()->header();
        // Aims at the middle of the column's header section, measured in the header viewport's
        // coordinates.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    void choose(const char* entry) { window.menuEntry(QLatin1String(entry))->trigger(); }

    // 2 to the power 20 bytes.
    static constexpr qint64 MB = 1048576;
};

// A descending case expects the ascending string reversed; for example, BAC becomes CAB.
QString reversed(QString songs) {
    std::reverse(songs.begin(), songs.end());
    return songs;
}

}  // namespace

TEST_F(SortTest, EachSortEntrySortsBothListsByTheColumnItsCaptionNames) {
    const struct {
        const char* entry;
        const char* ascending;
    } cases[] = {{"mnuNumber", "ABC"}, {"mnuFilename", "BAC"}, {"mnuTitle", "BCA"},
                 {"mnuArtist", "CAB"}, {"mnuAlbum", "ACB"},    {"mnuGenre", "CBA"},
                 {"mnuSize", "CAB"}};
    // Before any sort, the play list shows the songs in the order they were added.
    ASSERT_EQ(order(window.ListView2), "ABC");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        choose(c.entry);
        EXPECT_EQ(order(window.ListView2), c.ascending);
        EXPECT_EQ(order(window.lvFindFile), c.ascending);
        EXPECT_EQ(checked(), c.entry);
        // The same entry again sorts the other way round, and stays checked.
        choose(c.entry);
        EXPECT_EQ(order(window.ListView2), reversed(c.ascending));
        EXPECT_EQ(order(window.lvFindFile), reversed(c.ascending));
        EXPECT_EQ(checked(), c.entry);
    }
}

TEST_F(SortTest, AHeaderClickSortsItsListByThatColumnAndChecksItsEntry) {
    const struct {
        int column;
        const char* entry;
        const char* ascending;
    } cases[] = {{1, "mnuFilename", "BAC"}, {3, "mnuTitle", "BCA"}, {4, "mnuArtist", "CAB"},
                 {5, "mnuAlbum", "ACB"},    {6, "mnuGenre", "CBA"}, {7, "mnuSize", "CAB"},
                 {0, "mnuNumber", "ABC"},   {2, "", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        clickHeader(window.ListView2, c.column);
        EXPECT_EQ(checked(), c.entry);
        if (c.ascending) {
            EXPECT_EQ(order(window.ListView2), c.ascending);
            clickHeader(window.ListView2, c.column);
            EXPECT_EQ(order(window.ListView2), reversed(c.ascending));
        }
        // The find list keeps its own order.
        EXPECT_EQ(order(window.lvFindFile), "ABC");
    }
    window.SSTab1->setCurrentIndex(frmMain::TabFinder);
    // A header click on the find list, made while the finder tab is shown, sorts that list and
    // checks the matching entry as well.
    clickHeader(window.lvFindFile, 7);
    EXPECT_EQ(order(window.lvFindFile), "CAB");
    EXPECT_EQ(checked(), "mnuSize");
}

TEST_F(SortTest, ThreeColumnsLeaveTheOtherEntriesWithoutRowsToSort) {
    QAction* column = window.menuEntry("mnuColumn");
    // The toggle changes the entry's caption to "All Column" and cuts both lists to three columns,
    // the second of them half the list's width.
    column->trigger();
    EXPECT_EQ(column->text(), "All Column");
    for (SongListView* list : {window.ListView2, window.lvFindFile}) {
        EXPECT_EQ(list->rows().columnCount(), 3);
        EXPECT_EQ(list->columnWidth(1), list->width() / 2);
    }
    for (const char* entry : {"mnuArtist", "mnuTitle", "mnuSize"}) {
        SCOPED_TRACE(entry);
        // With only three columns these entries leave the order at ABC, but each one still becomes
        // the checked entry.
        choose(entry);
        EXPECT_EQ(order(window.ListView2), "ABC");
        EXPECT_EQ(checked(), entry);
    }
    // Four flips from the first order, ascending: descending.
    choose("mnuFilename");
    EXPECT_EQ(order(window.ListView2), "CAB");

    // Toggling again restores eight columns. The two lists name the file-name column differently.
    column->trigger();
    EXPECT_EQ(column->text(), "Simple Column");
    EXPECT_EQ(window.lvFindFile->rows().columnCaptions(),
              QStringList({"#", "Filename", "Time", "Title", "Artist", "Album", "Genre", "Size"}));
    EXPECT_EQ(window.ListView2->rows().columnCaptions(),
              QStringList({"#", "File Name", "Time", "Title", "Artist", "Album", "Genre", "Size"}));
    for (int row = 0; row < 3; ++row) {
        // Columns 3 to 7 stay empty after the switch back, because the rows were built while only
        // three columns existed.
        for (int item = 3; item <= 7; ++item) {
            EXPECT_EQ(window.ListView2->rows().subItem(row, item), "");
        }
    }
}

TEST_F(SortTest, AFolderHeaderClickSortsTheFilesOnce) {
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    ListRowModel& files = window.LstV->rows();
    // Lists the files of C:\Music into the folder list; listed keeps that first order for the
    // check at the end.
    ListMp3Files(files, "C:\\Music");
    const auto names = [&files] {
        QStringList shown;
        for (int row = 0; row < files.count(); ++row) {
            shown.append(files.subItem(row, 1));
        }
        return shown;
    };
    const QStringList listed = names();
    // The first click on column 2 gives C.mp3, b.mp3, a.mp3 and the second reverses it. Neither
    // click changes the checked Sort entry, which stays mnuNumber.
    clickHeader(window.LstV, 2);
    EXPECT_EQ(names(), QStringList({"C.mp3", "b.mp3", "a.mp3"}));
    clickHeader(window.LstV, 2);
    EXPECT_EQ(names(), QStringList({"a.mp3", "b.mp3", "C.mp3"}));
    EXPECT_EQ(checked(), "mnuNumber");
    // The files of the next listing stay in the order they are listed.
    files.clear();
    ListMp3Files(files, "C:\\Music");
    EXPECT_EQ(names(), listed);
}
