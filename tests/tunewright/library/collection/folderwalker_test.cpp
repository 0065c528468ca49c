/*
 * Tests FolderWalker. setStartFolder and setSubFolders decide which Windows folders folders()
 * lists, and setPattern decides which names files() lists for one folder. Folders are made through
 * the mapped drive C. The host path of that drive is kept in drive, so tests can also make names
 * and links that Windows paths cannot express.
 */
#include "tunewright/library/collection/folderwalker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/support/machinefixture.h"

namespace {

class FolderWalkerTest : public ::testing::Test {
protected:
    void SetUp() override { drive = machine.mapDrive('C'); }

    void makeFolders(const QStringList& winFolders) {
        for (const QString& folder : winFolders) {
            ASSERT_TRUE(QDir().mkpath(machine.host(folder)));
        }
    }

    MachineFixture machine;
    QString drive;
};

}  // namespace

TEST_F(FolderWalkerTest, WalksDepthFirstEachFolderBeforeTheFoldersInside) {
    makeFolders({"C:\\A\\B\\D", "C:\\A\\c", "C:\\A\\B\\D\\E"});
    FolderWalker walker;
    walker.setStartFolder("C:\\A");
    // Without sub-folders, only the start folder is listed.
    EXPECT_EQ(walker.folders(), QStringList({"C:\\A"}));
    walker.setSubFolders(true);
    // Each folder is followed by everything beneath it before its next sibling, so B and its whole
    // subtree come before c.
    EXPECT_EQ(walker.folders(),
              QStringList({"C:\\A", "C:\\A\\B", "C:\\A\\B\\D", "C:\\A\\B\\D\\E", "C:\\A\\c"}));
    // The list follows the flag each time it is changed, in either direction.
    walker.setSubFolders(false);
    EXPECT_EQ(walker.folders(), QStringList({"C:\\A"}));
}

TEST_F(FolderWalkerTest, ADriveRootJoinsWithoutADoubledBackslash) {
    makeFolders({"C:\\Music"});
    FolderWalker walker;
    walker.setSubFolders(true);
    walker.setStartFolder("C:\\");
    // The root already ends in a backslash, so its child is joined as C:\Music with no second
    // backslash.
    EXPECT_EQ(walker.folders(), QStringList({"C:\\", "C:\\Music"}));
}

TEST_F(FolderWalkerTest, SettingTheSameStartFolderAgainSeesNewFolders) {
    makeFolders({"C:\\A\\B"});
    FolderWalker walker;
    walker.setSubFolders(true);
    walker.setStartFolder("C:\\A");
    makeFolders({"C:\\A\\C"});
    // The folders are read again even though the start folder is unchanged.
    walker.setStartFolder("C:\\A");
    EXPECT_EQ(walker.folders(), QStringList({"C:\\A", "C:\\A\\B", "C:\\A\\C"}));
}

TEST_F(FolderWalkerTest, AFolderShownWithAQuestionMarkIsSkippedAndItsNextSiblingWalked) {
    // "*" cannot stand in a Windows name: the folder lists as "B?x".
    makeFolders({"C:\\A\\Aa\\In", "C:\\A\\C\\In"});
    ASSERT_TRUE(QDir().mkpath(drive + "/A/B*x/In"));
    FolderWalker walker;
    walker.setStartFolder("C:\\A");
    walker.setSubFolders(true);
    // Neither B?x nor its In folder is listed, yet C after them still is.
    EXPECT_EQ(walker.folders(),
              QStringList({"C:\\A", "C:\\A\\Aa", "C:\\A\\Aa\\In", "C:\\A\\C", "C:\\A\\C\\In"}));
}

TEST_F(FolderWalkerTest, LinksToFoldersAreNotFollowed) {
    makeFolders({"C:\\A\\B", "C:\\Elsewhere\\Deep"});
    ASSERT_TRUE(QFile::link(drive + "/A", drive + "/A/B/Loop"));
    ASSERT_TRUE(QFile::link(drive + "/Elsewhere", drive + "/A/Out"));
    FolderWalker walker;
    walker.setStartFolder("C:\\A");
    walker.setSubFolders(true);
    // Neither link is listed, so the walk neither loops back through Loop nor leaves A through
    // Out.
    EXPECT_EQ(walker.folders(), QStringList({"C:\\A", "C:\\A\\B"}));
}

TEST_F(FolderWalkerTest, AMissingStartFolderStaysTheOnlyRow) {
    FolderWalker walker;
    walker.setSubFolders(true);
    walker.setStartFolder("C:\\Gone");
    EXPECT_EQ(walker.folders(), QStringList({"C:\\Gone"}));
    // A missing folder gives no files rather than an error.
    EXPECT_TRUE(walker.files("C:\\Gone").isEmpty());
}

TEST_F(FolderWalkerTest, ThePatternStaysAsSetUntilSetAgain) {
    for (const char* name : {"b.MP3", "a.mp3", "notes.txt", ".hidden.mp3"}) {
        machine.writeFile(QStringLiteral("C:\\A\\") + name, "x");
    }
    FolderWalker walker;
    // The default pattern matches .mp3 in any case and leaves out the dot-named file; names come
    // sorted.
    EXPECT_EQ(walker.files("C:\\A"), QStringList({"a.mp3", "b.MP3"}));
    walker.setPattern("*.*");
    // "*.*" adds notes.txt but still omits the dot-named file, and a repeated call gives the same
    // list.
    EXPECT_EQ(walker.files("C:\\A"), QStringList({"a.mp3", "b.MP3", "notes.txt"}));
    EXPECT_EQ(walker.files("C:\\A"), QStringList({"a.mp3", "b.MP3", "notes.txt"}));
    walker.setPattern("*.mp3");
    EXPECT_EQ(walker.files("C:\\A"), QStringList({"a.mp3", "b.MP3"}));
}
