// What the synchronisation copies and where, in the cases where a looser rule lost a file.
#include <gtest/gtest.h>

#include "tests/tunewright/device/syncsides.h"
#include "tunewright/device/buildcopylist.h"
#include "tunewright/device/comparesynclists.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/mdlfilesystem.h"
#include "tunewright/device/rebasepathlist.h"
#include "tunewright/device/syncoptions.h"

using namespace Qt::StringLiterals;

namespace {

// Base time in UTC; cases offset it by whole seconds.
const QDateTime Noon(QDate(2024, 1, 15), QTime(12, 0, 0), Qt::UTC);

}  // namespace

TEST(SyncChoiceTest, NamesakesAreWholeNamesNotPartsOfAPath) {
    SyncSides sides;
    sides.write(u"C:\\a.mp3s\\b.mp3"_s, "pc", Noon);
    sides.write(u"C:\\x\\ba.mp3"_s, "pc", Noon);
    sides.write(u"C:\\y\\c.mp3"_s, "pc", Noon);
    sides.write(u"E:\\a.mp3"_s, "newer", Noon.addSecs(60));
    sides.write(u"E:\\Other\\C.MP3"_s, "newer", Noon.addSecs(60));

    // Namesakes are matched by file name alone, ignoring case and folder. C:\y\c.mp3 loses to the
    // newer E:\Other\C.MP3. b.mp3 and ba.mp3 have no namesake on E:, and a folder named a.mp3s
    // does not count as one.
    EXPECT_EQ(CompareSyncLists(u"PC"_s, ByDate, sides.files(u"C:\\"_s), sides.files(u"E:\\"_s)),
              QStringList({u"C:\\a.mp3s\\b.mp3"_s, u"C:\\x\\ba.mp3"_s}));
}

TEST(SyncChoiceTest, EveryModeChoosesFromTheWholeListBeyondTheOldTableSizes) {
    SyncSides sides;
    // The other side's newest namesake stands after 5000 other player files.
    for (int i = 0; i < 5000; ++i) {
        sides.write(u"E:\\Fill\\%1.mp3"_s.arg(i, 4, 10, QChar(u'0')), "x", Noon);
    }
    // Written last and sorting after every E:\Fill name, so it is the final entry of the player
    // list.
    sides.write(u"E:\\Zz\\song.mp3"_s, "newer", Noon.addSecs(60));
    sides.write(u"C:\\Music\\song.mp3"_s, "older", Noon);
    const QStringList player = sides.files(u"E:\\"_s);
    ASSERT_EQ(player.last(), u"E:\\Zz\\song.mp3"_s);
    // The PC copy is older than that final namesake, so By Date chooses nothing.
    EXPECT_EQ(CompareSyncLists(u"PC"_s, ByDate, sides.files(u"C:\\"_s), player), QStringList{});

    // A user folder of more than 3000 files: the last one goes too.
    const QStringList folder = sides.files(u"E:\\Fill"_s);
    // All File returns every one of the 5000 files, in the sorted order files() gives.
    const QStringList chosen = BuildCopyList(folder, u"E:\\Fill"_s, u"C:\\Fill"_s, AllFile);
    EXPECT_EQ(chosen, folder);
}

TEST(SyncChoiceTest, ModesAndUnreadableLines) {
    SyncSides sides;
    sides.write(u"C:\\Music\\a.mp3"_s, "pc", Noon);
    sides.write(u"E:\\Music\\a.mp3"_s, "player", Noon.addSecs(60));
    const QStringList pc = {u"C:\\Music\\a.mp3"_s, u"C:\\Music\\gone.mp3"_s};
    const QStringList player = {u"E:\\Music\\a.mp3"_s};

    // gone.mp3 was never written, so All File and By Manual keep only the readable a.mp3. By Date
    // drops a.mp3 because the player's copy is 60 s newer, and an unknown mode such as 7 chooses
    // nothing. From the USB side, an empty player list gives nothing.
    EXPECT_EQ(CompareSyncLists(u"PC"_s, AllFile, pc, player), QStringList{u"C:\\Music\\a.mp3"_s});
    EXPECT_EQ(CompareSyncLists(u"PC"_s, ByManual, pc, player), QStringList{u"C:\\Music\\a.mp3"_s});
    EXPECT_EQ(CompareSyncLists(u"PC"_s, ByDate, pc, player), QStringList{});
    EXPECT_EQ(CompareSyncLists(u"PC"_s, 7, pc, player), QStringList{});
    EXPECT_EQ(CompareSyncLists(u"USB"_s, AllFile, pc, {}), QStringList{});
    // An empty other side makes every file look newer.
    EXPECT_EQ(CompareSyncLists(u"PC"_s, ByDate, pc, {}), QStringList{u"C:\\Music\\a.mp3"_s});

    // By Manual drops the missing gone.mp3 and the unreadable ?.mp3; mode 3 chooses nothing for a
    // folder.
    EXPECT_EQ(BuildCopyList({u"C:\\Music\\a.mp3"_s, u"C:\\Music\\gone.mp3"_s, u"C:\\Music\\?.mp3"_s},
                            u"C:\\Music"_s, u"E:\\Music"_s, ByManual),
              QStringList{u"C:\\Music\\a.mp3"_s});
    EXPECT_EQ(BuildCopyList({u"C:\\Music\\a.mp3"_s}, u"C:\\Music"_s, u"E:\\Music"_s, 3),
              QStringList{});
}

TEST(SyncChoiceTest, UserFolderFileIsComparedWithTheFileItWouldReplace) {
    SyncSides sides;
    // A sub-folder that bears the user folder's own last name.
    sides.write(u"C:\\WINDOWS\\Favorites\\Favorites\\a.url"_s, "pc", Noon.addSecs(30));
    sides.write(u"E:\\Favorites\\Favorites\\a.url"_s, "newest", Noon.addSecs(60));
    sides.write(u"E:\\Favorites\\a.url"_s, "old", Noon);
    sides.write(u"C:\\WINDOWS\\Favorites\\Links\\x.url"_s, "x", Noon);
    const QString user = u"C:\\WINDOWS\\Favorites"_s;
    const QString player = u"E:\\Favorites"_s;

    const QStringList chosen = BuildCopyList(sides.files(user), user, player, ByDate);
    EXPECT_EQ(chosen, QStringList{u"C:\\WINDOWS\\Favorites\\Links\\x.url"_s});
    // After the copy the newest player file is untouched and x.url lands under E:\Favorites\Links.
    sides.copy(chosen, RebasePathList(chosen, player, ByDate, user));
    EXPECT_EQ(sides.bytes(u"E:\\Favorites\\Favorites\\a.url"_s), "newest");
    EXPECT_EQ(sides.bytes(u"E:\\Favorites\\Links\\x.url"_s), "x");

    // All File places it where By Date compared it.
    const QStringList all = BuildCopyList(sides.files(user), user, player, AllFile);
    // Rebasing swaps the user folder prefix for the player folder, so both files keep their
    // relative paths.
    EXPECT_EQ(RebasePathList(all, player, ByDate, user),
              QStringList({u"E:\\Favorites\\Favorites\\a.url"_s, u"E:\\Favorites\\Links\\x.url"_s}));
}

TEST(SyncChoiceTest, DestinationsOfWholeDrivesAndFolders) {
    const QStringList player = {u"E:\\Music\\a.mp3"_s, u"E:\\b.mp3"_s};
    // With All File the source's drive root is cut and the rest hangs under the target, whether
    // the target is a folder or a bare root. By Date with a base folder replaces only that folder
    // prefix.
    EXPECT_EQ(RebasePathList(player, u"D:\\Backup"_s, AllFile),
              QStringList({u"D:\\Backup\\Music\\a.mp3"_s, u"D:\\Backup\\b.mp3"_s}));
    EXPECT_EQ(RebasePathList(player, u"C:\\"_s, AllFile),
              QStringList({u"C:\\Music\\a.mp3"_s, u"C:\\b.mp3"_s}));
    EXPECT_EQ(RebasePathList({u"C:\\Music\\a.mp3"_s, u"D:\\Pop\\b.mp3"_s}, u"E:\\"_s, AllFile),
              QStringList({u"E:\\Music\\a.mp3"_s, u"E:\\Pop\\b.mp3"_s}));
    EXPECT_EQ(RebasePathList({u"E:\\Favorites\\Links\\x.url"_s}, u"C:\\WINDOWS\\Favorites"_s,
                             ByDate, u"E:\\Favorites"_s),
              QStringList{u"C:\\WINDOWS\\Favorites\\Links\\x.url"_s});
}

TEST(SyncChoiceTest, CopyOntoItselfIsAnErrorAndLeavesTheFile) {
    SyncSides sides;
    sides.write(u"E:\\Music\\a.mp3"_s, "only copy", Noon);
    platform::SHFILEOPSTRUCT operation;
    operation.wFunc = platform::FO_COPY;
    // The shell operation takes double-null-terminated lists; the destination differs from the
    // source only in case.
    operation.pFrom = u"E:\\Music\\a.mp3"_s + QChar(u'\0') + QChar(u'\0');
    operation.pTo = u"e:\\MUSIC\\A.MP3"_s + QChar(u'\0') + QChar(u'\0');
    operation.fFlags = platform::FOF_MULTIDESTFILES | platform::FOF_NOCONFIRMATION |
                       platform::FOF_NOCONFIRMMKDIR;
    // The copy fails with a nonzero result, leaves the bytes and the time alone, and shows one
    // prompt.
    EXPECT_NE(ShellFileOperation(operation), 0);
    EXPECT_EQ(sides.bytes(u"E:\\Music\\a.mp3"_s), "only copy");
    EXPECT_EQ(sides.written(u"E:\\Music\\a.mp3"_s), Noon);
    EXPECT_EQ(sides.prompts.asked().size(), 1);
}
