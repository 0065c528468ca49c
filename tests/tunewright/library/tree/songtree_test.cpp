/*
 * Checks how the song tree is built from the global song table and how a node's songs are listed.
 * SongTreeNodes returns a flat list: a root node named after the grouping, then group nodes, then
 * a closing node for all files. ListNodeSongs appends one node's songs to a list model with keys,
 * numbers and names, plus sizes in an eight-column list. By title the letter nodes are fixed and
 * only existing files are listed. By artist or album the groups come from the records and no file
 * is looked for.
 */
#include "tunewright/library/tree/songtree.h"

#include <gtest/gtest.h>

#include "platform/files/winfiles.h"
#include "tests/support/machinefixture.h"
#include "tunewright/library/songs/songs.h"

namespace {

using Grouping = SongTreeNode::Grouping;
using Role = SongTreeNode::Role;

// Eight columns as a play list shows them, with the size in column 7.
const QStringList PlayListColumns = {"#",      "File Name", "Time",  "Title",
                                     "Artist", "Album",     "Genre", "Size"};
// Too few columns to hold a size, so column 7 reads empty.
const QStringList ThreeColumns = {"#", "File Name", "Time"};

class SongTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Songs.clearAll();
        machine.mapDrive('C');
    }
    void TearDown() override { Songs.clearAll(); }

    // A song whose file is there unless told otherwise.
    void add(const QString& name, const QString& artist = {}, const QString& album = {},
             bool fileThere = true) {
        SongRecord song;
        song.Folder = "C:\\Music";
        song.FileName = name;
        song.Artist = artist;
        song.Album = album;
        Songs.append(song);
        if (fileThere) {
            machine.writeFile("C:\\Music\\" + name, "x");
        }
    }
    static QStringList texts(const QList<SongTreeNode>& nodes) {
        QStringList result;
        for (const SongTreeNode& node : nodes) {
            result.append(node.text);
        }
        return result;
    }
    // Matches role and text together, since the same text can appear on nodes of different roles.
    static SongTreeNode find(const QList<SongTreeNode>& nodes, Role role, const QString& text) {
        for (const SongTreeNode& node : nodes) {
            if (node.role == role && node.text == text) {
                return node;
            }
        }
        ADD_FAILURE() << "no node " << text.toStdString();
        return {};
    }
    // Lists the node into a fresh play list model and returns column 1, the file names, in row
    // order.
    static QStringList listed(const SongTreeNode& node) {
        ListRowModel list(PlayListColumns);
        ListNodeSongs(node, list);
        QStringList names;
        for (int row = 0; row < list.count(); ++row) {
            names.append(list.subItem(row, 1));
        }
        return names;
    }

    MachineFixture machine;
};

}  // namespace

TEST_F(SongTreeTest, ByTitleTheLettersOtherAndAllFilesWhateverTheSongs) {
    QStringList expected{"Title"};
    for (char c = 'A'; c <= 'Z'; ++c) {
        expected.append(QString(QChar(c)));
    }
    expected.append({"Other", "AllFiles"});
    EXPECT_EQ(texts(SongTreeNodes(Grouping::Title)), expected);
    // Adding a song changes nothing, because title nodes do not depend on the table.
    add("a.mp3", "Someone");
    EXPECT_EQ(texts(SongTreeNodes(Grouping::Title)), expected);
}

TEST_F(SongTreeTest, ByArtistOneNodePerArtistInOrderOfFirstAppearance) {
    EXPECT_EQ(texts(SongTreeNodes(Grouping::Artist)), QStringList({"Artist", "All Files"}));
    add("1.mp3", "Beta");
    add("2.mp3", "");
    add("3.mp3", "alpha");
    add("4.mp3", "Beta");
    add("5.mp3", "Alpha");
    add("6.mp3", "");
    // Groups compare exact text, so alpha and Alpha are separate and a second Beta adds no node.
    // Songs without an artist are grouped under None, placed where the first such song appears.
    EXPECT_EQ(texts(SongTreeNodes(Grouping::Artist)),
              QStringList({"Artist", "Beta", "None", "alpha", "Alpha", "All Files"}));
    // Songs without an artist share "None", and their records keep it.
    EXPECT_EQ(Songs.record(2).Artist, "None");
    EXPECT_EQ(Songs.record(6).Artist, "None");
    // Only the grouped field is rewritten; the album stays empty.
    EXPECT_EQ(Songs.record(2).Album, "");
}

TEST_F(SongTreeTest, ByAlbumLikewiseWithTheAlbum) {
    add("1.mp3", "X", "Second");
    add("2.mp3", "X", "");
    add("3.mp3", "X", "First");
    EXPECT_EQ(texts(SongTreeNodes(Grouping::Album)),
              QStringList({"Album", "Second", "None", "First", "All Files"}));
    EXPECT_EQ(Songs.record(2).Album, "None");
    EXPECT_EQ(Songs.record(2).Artist, "X");
}

TEST_F(SongTreeTest, AnArtistNamedLikeTheRootOrTheClosingNodeIsAGroupOfItsOwn) {
    add("1.mp3", "All Files");
    add("2.mp3", "Artist");
    add("3.mp3", "Someone", {}, false);
    const QList<SongTreeNode> nodes = SongTreeNodes(Grouping::Artist);
    EXPECT_EQ(texts(nodes), QStringList({"Artist", "All Files", "Artist", "Someone", "All Files"}));
    // Group nodes carry Role::Group even when their text equals the root's or the closing node's,
    // so listing goes by role, not by text.
    EXPECT_EQ(nodes.at(1).role, Role::Group);
    EXPECT_EQ(nodes.at(2).role, Role::Group);
    EXPECT_EQ(nodes.last().role, Role::AllFiles);

    EXPECT_EQ(listed(nodes.at(1)), QStringList({"1.mp3"}));
    EXPECT_EQ(listed(nodes.at(2)), QStringList({"2.mp3"}));
    EXPECT_TRUE(listed(nodes.first()).isEmpty());
    // By artist no file is looked for: the missing one is listed too.
    EXPECT_EQ(listed(nodes.last()), QStringList({"1.mp3", "2.mp3", "3.mp3"}));
}

TEST_F(SongTreeTest, ByTitleANodeListsTheExistingFilesByTheirFirstCharacter) {
    add("a.mp3");
    add("B.mp3");
    add("1.mp3");
    add("b.mp3");
    add("Ärger.mp3");
    add("absent.mp3", {}, {}, false);
    const QList<SongTreeNode> nodes = SongTreeNodes(Grouping::Title);
    // Letters match the first character without regard to case, so B.mp3 and b.mp3 share B. 1.mp3
    // and Ärger.mp3 start with no letter from A to Z, so they go to Other. absent.mp3 is in no
    // list because its file is missing.
    EXPECT_EQ(listed(find(nodes, Role::Letter, "A")), QStringList({"a.mp3"}));
    EXPECT_EQ(listed(find(nodes, Role::Letter, "B")), QStringList({"B.mp3", "b.mp3"}));
    EXPECT_EQ(listed(find(nodes, Role::Other, "Other")), QStringList({"1.mp3", "Ärger.mp3"}));
    EXPECT_EQ(listed(find(nodes, Role::AllFiles, "AllFiles")),
              QStringList({"a.mp3", "B.mp3", "1.mp3", "b.mp3", "Ärger.mp3"}));
    EXPECT_TRUE(listed(find(nodes, Role::Letter, "Z")).isEmpty());
    EXPECT_TRUE(listed(nodes.first()).isEmpty());
}

TEST_F(SongTreeTest, ARemovedSongStaysInTheGroupsButIsNeverListed) {
    add("1.mp3", "Solo");
    add("2.mp3", "Gone");
    // -1 marks the record removed. Its artist still forms a group, but neither that group nor the
    // closing node lists it.
    Songs.record(2).Removed = -1;
    const QList<SongTreeNode> nodes = SongTreeNodes(Grouping::Artist);
    EXPECT_EQ(texts(nodes), QStringList({"Artist", "Solo", "Gone", "All Files"}));
    EXPECT_TRUE(listed(nodes.at(2)).isEmpty());
    EXPECT_EQ(listed(nodes.last()), QStringList({"1.mp3"}));
}

TEST_F(SongTreeTest, RowKeysCountTheRowsAlreadyThere) {
    add("b1.mp3");
    add("x.mp3");
    add("b2.mp3");
    ListRowModel list(PlayListColumns);
    ListNodeSongs(find(SongTreeNodes(Grouping::Title), Role::Letter, "B"), list);
    ASSERT_EQ(list.count(), 2);
    // Key numbers count rows from 0 and are followed by the full path. x.mp3 is skipped, so b2.mp3
    // gets 1.
    EXPECT_EQ(list.key(0), "0C:\\Music\\b1.mp3");
    EXPECT_EQ(list.key(1), "1C:\\Music\\b2.mp3");
    // Rows count from 1, as wide as the whole song list needs.
    EXPECT_EQ(list.text(0), "01");
    EXPECT_EQ(list.text(1), "02");
}

TEST_F(SongTreeTest, RowsShowTheSizeOfAFileThatAPlainLookUpFinds) {
    add("big.mp3");
    // 3630000 bytes, shown as 3.46 MB as in the size text tests.
    machine.writeFile("C:\\Music\\big.mp3", QByteArray(3630000, 'x'));
    add("hidden.mp3");
    ASSERT_TRUE(platform::files::setAttributes(machine.host("C:\\Music\\hidden.mp3"),
                                               platform::files::Hidden));
    add("gone.mp3", {}, {}, false);
    // A playlist line written with slashes names a file that is there, but its row key names
    // none: its row shows no size.
    add("slashed.mp3");
    // Record 4 is slashed.mp3; only its folder text changes.
    Songs.record(4).Folder = "C:/Music";

    const struct {
        Grouping grouping;
        QStringList columns;
        QStringList rows;  // name and size
    } cases[] = {
        {Grouping::Title, PlayListColumns, {"big.mp3", "3.46 MB", "slashed.mp3", ""}},
        {Grouping::Title, ThreeColumns, {"big.mp3", "", "slashed.mp3", ""}},
        {Grouping::Artist,
         PlayListColumns,
         {"big.mp3", "3.46 MB", "hidden.mp3", "", "gone.mp3", "", "slashed.mp3", ""}},
        {Grouping::Artist,
         ThreeColumns,
         {"big.mp3", "", "hidden.mp3", "", "gone.mp3", "", "slashed.mp3", ""}},
    };
    // By title, hidden.mp3 and gone.mp3 are not listed at all. By artist, all four are listed, and
    // only big.mp3 has a size, and only in the eight-column list.
    for (const auto& c : cases) {
        ListRowModel list(c.columns);
        ListNodeSongs(SongTreeNodes(c.grouping).last(), list);
        QStringList rows;
        for (int row = 0; row < list.count(); ++row) {
            rows.append({list.subItem(row, 1), list.subItem(row, 7)});
        }
        EXPECT_EQ(rows, c.rows) << int(c.grouping) << " " << c.columns.size();
    }
    // In the user's locale.
    machine.set("System", "UserLocale", "1031");
    ListRowModel list(PlayListColumns);
    ListNodeSongs(SongTreeNodes(Grouping::Title).last(), list);
    EXPECT_EQ(list.subItem(0, 7), "3,46 MB");
}
