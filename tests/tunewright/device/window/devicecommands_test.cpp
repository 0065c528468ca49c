/*
 * Drives the main window's player commands (transfer, move and delete) through their menu entries,
 * on a fixture whose player folder is mapped as E:. Each test fills a list with fill, picks rows
 * with select, switches SSTab1 to the tab whose list the command reads, queues answers on prompts
 * and then calls run with the entry's name. Outcomes are read on disk through bytes and
 * QFile::exists, in the test's own trash through home, and in the dialogs through prompts.asked
 * and prompts.texts. Loops over case tables clear the lists and the player's Music folder between
 * cases, since state carries from one case to the next.
 */
#include <QDir>
#include <QFile>

#include "tests/support/fatmount.h"
#include "tests/support/qstringprinter.h"
#include "tests/tunewright/device/window/devicewindowtest.h"

namespace {

using Button = platform::Prompts::Button;

// The text looked for among the prompts to tell whether a command reported an operation the user
// stopped.
const QString Failed = QStringLiteral("Operation Failed");

// Adds nothing to the fixture; it only names the suite.
class DeviceCommandsTest : public DeviceWindowTest {};

// Right after start-up with the player found at E:, all four player entries must be enabled; the
// entry's name is streamed into any failure.
TEST_F(DeviceCommandsTest, TheSearchAtStartUpLeavesThePlayerEntriesOn) {
    for (const char* name : {"mnuSyncFiles", "mnuTransfer2disk", "mnuMove2Disk",
                             "mnuDeleteSelectFile"}) {
        EXPECT_TRUE(window.menuEntry(QLatin1String(name))->isEnabled()) << name;
    }
}

// One body runs the transfer on both tabs: each case names the tab and, as a pointer to member,
// the frmMain list that tab reads.
TEST_F(DeviceCommandsTest, TransferCopiesTheSelectedRowsOfEachTabInOneOperation) {
    const struct {
        const char* name;
        MainTab tab;
        // Pointer to a frmMain member; window.*c.list below picks the case's list.
        SongListView* frmMain::*list;
    } cases[] = {{"Mp3 Finder", frmMain::TabFinder, &frmMain::lvFindFile},
                 {"Play List Edit", frmMain::TabPlayList, &frmMain::ListView2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case copied, or the b.mp3 check and the progress counts would
        // see it.
        QDir(onPlayer("Music")).removeRecursively();
        SongListView* list = window.*c.list;
        // fill numbers rows from the current count, so the list must be empty for the rows to be
        // 01 to 03.
        list->rows().clear();
        fill(list, {song("a.mp3"), song("b.mp3"), song("c.mp3")});
        // Rows 0 and 2 are a.mp3 and c.mp3; b.mp3 is left unselected so its absence on the player
        // shows that only selected rows go.
        select(list, {0, 2});
        window.SSTab1->setCurrentIndex(c.tab);
        // Emptied so the progress windows counted below belong to this run only.
        prompts.progressScript().files.clear();
        run("mnuTransfer2disk");

        EXPECT_EQ(bytes("E:\\Music\\a.mp3"), bytes("C:\\Music\\a.mp3"));
        EXPECT_EQ(bytes("E:\\Music\\c.mp3"), bytes("C:\\Music\\c.mp3"));
        EXPECT_FALSE(QFile::exists(onPlayer("Music/b.mp3")));
        // The copy keeps the PC file's modification time, which song set a day back.
        EXPECT_EQ(modified(onPlayer("Music/a.mp3")), modified(machine.host("C:\\Music\\a.mp3")));
        // One operation: one progress window counting both files.
        ASSERT_EQ(prompts.progressScript().files.size(), 2);
        EXPECT_EQ(prompts.progressScript().files.last().count, 2);
        // Transfer leaves the list as it was: all three rows stay.
        EXPECT_EQ(list->rows().count(), 3);
        // With nothing on the player yet there is no replace question, so nothing is asked.
        EXPECT_TRUE(prompts.asked().isEmpty());
    }
}

// On the editor tab the command reads LstV, filled by listMusicFolder from C:\Music, rather than a
// song list.
TEST_F(DeviceCommandsTest, TransferOnTheEditorTabTakesTheListedFolder) {
    song("song.mp3");
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    listMusicFolder();
    select(window.LstV, {0});
    run("mnuTransfer2disk");
    EXPECT_EQ(bytes("E:\\Music\\song.mp3"), bytes("C:\\Music\\song.mp3"));
}

// Both commands remove rows 2 and 5 (selected indices 1 and 4); move leaves the remaining texts
// 01, 03, 04 as they were, delete numbers them 01 to 03 again.
TEST_F(DeviceCommandsTest, MoveKeepsTheNumbersAndDeleteRenumbers) {
    const struct {
        const char* entry;
        QStringList texts;
        // Whether 2.mp3 must end up on the player.
        bool onPlayer;
        // Whether 2.mp3 must end up in the test's trash.
        bool trashed;
    } cases[] = {{"mnuMove2Disk", {"01", "03", "04"}, true, false},
                 {"mnuDeleteSelectFile", {"01", "02", "03"}, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        window.ListView2->rows().clear();
        QStringList paths;
        for (const char* name : {"1.mp3", "2.mp3", "3.mp3", "4.mp3", "5.mp3"}) {
            paths.append(song(name));
        }
        // Read before the command, so the player's or the trash's copy can be compared once the PC
        // file is gone.
        const QByteArray second = bytes(paths[1]);
        fill(window.ListView2, paths);
        select(window.ListView2, {1, 4});
        window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
        // Yes is queued for the command's question.
        prompts.answer(Button::Yes);
        run(c.entry);

        EXPECT_EQ(texts(window.ListView2), c.texts);
        // Both selected PC files leave C:, while the unselected 3.mp3 stays.
        EXPECT_FALSE(QFile::exists(machine.host(paths[1])));
        EXPECT_FALSE(QFile::exists(machine.host(paths[4])));
        EXPECT_TRUE(QFile::exists(machine.host(paths[2])));
        // Only move puts 2.mp3 on the player; a file that is not there reads as empty bytes.
        EXPECT_EQ(bytes("E:\\Music\\2.mp3"), c.onPlayer ? second : QByteArray());
        EXPECT_EQ(home.trashedBytes("2.mp3"), c.trashed ? second : QByteArray());
        EXPECT_EQ(prompts.texts().contains(Failed), false);
        // Empties the player so the delete case does not see the move case's copy.
        QDir(onPlayer("Music")).removeRecursively();
    }
}

// Deleting all rows of the finder list leaves it with none and both files in the trash.
TEST_F(DeviceCommandsTest, DeletingEveryFoundRowLeavesTheListEmpty) {
    fill(window.lvFindFile, {song("a.mp3"), song("b.mp3")});
    select(window.lvFindFile, {0, 1});
    window.SSTab1->setCurrentIndex(frmMain::TabFinder);
    prompts.answer(Button::Yes);
    run("mnuDeleteSelectFile");
    EXPECT_EQ(window.lvFindFile->rows().count(), 0);
    EXPECT_EQ(home.trashed().size(), 2);
}

// The player has no trash: a song deleted there is gone at once and its space free, whether the
// player is a folder or a FAT volume; a song on the PC still goes to the trash.
TEST_F(DeviceCommandsTest, DeleteOnThePlayerIsForGoodAfterSayingSo) {
    // A FAT volume mounted for the test; its error must be empty before it is used as a player.
    FatMount fat;
    ASSERT_EQ(fat.error(), QString());
    const struct {
        QString folder;
        QString name;  // of the song on the PC
    } cases[] = {{player, "one.mp3"}, {fat.folder(), "two.mp3"}};
    // Each case maps E: to the plain folder or to the FAT mount, so the same delete runs against
    // both.
    for (const auto& [folder, name] : cases) {
        SCOPED_TRACE(folder.toStdString());
        machine.mapDrive(u'E', folder);
        const QString onPc = song(name);
        const QByteArray kept = bytes(onPc);
        // A song only on the player, which must not go to the trash.
        machine.writeFile("E:\\Music\\three.mp3", "the player's song");
        window.lvFindFile->rows().clear();
        fill(window.lvFindFile, {onPc, "E:\\Music\\three.mp3"});
        select(window.lvFindFile, {0, 1});
        window.SSTab1->setCurrentIndex(frmMain::TabFinder);
        // Questions from the earlier case are skipped by reading texts from this index on.
        const qsizetype before = prompts.asked().size();
        run("mnuDeleteSelectFile");

        // The PC song gets the trash question and the player's song the permanent-delete one, in
        // row order.
        EXPECT_EQ(prompts.texts().mid(before),
                  QStringList({"Send \"" + onPc + "\" to the trash?",
                               "Are you sure you want to permanently delete "
                               "\"E:\\Music\\three.mp3\"?"}));
        EXPECT_FALSE(QFile::exists(machine.host("E:\\Music\\three.mp3")));
        // Only Music remains at the player's root: no trash folder or hidden entry is made there.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Music"});
        EXPECT_TRUE(home.trashedBytes("three.mp3").isEmpty());
        // The PC song's trashed bytes match what it held before.
        EXPECT_EQ(home.trashedBytes(name), kept);
        EXPECT_FALSE(QFile::exists(machine.host(onPc)));
        EXPECT_EQ(window.lvFindFile->rows().count(), 0);
    }
    // Maps E: back to the fixture's player folder after the FAT case.
    machine.mapDrive(u'E', player);
}

// With no player, transfer and move leave the list and the player alone.
TEST_F(DeviceCommandsTest, NothingHappensWithoutAPlayerOrAList) {
    const QString path = song("a.mp3");
    fill(window.ListView2, {path});
    fill(window.LstV, {});
    select(window.ListView2, {0});
    window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
    // As if the start-up search had found no player.
    DeviceDrive = DeviceNotFound;
    run("mnuTransfer2disk");
    run("mnuMove2Disk");
    EXPECT_EQ(window.ListView2->rows().count(), 1);
    EXPECT_FALSE(QFile::exists(onPlayer("Music/a.mp3")));

    // Delete has no list on the editor tab.
    DeviceDrive = "E:\\";
    // On the editor tab LstV lists C:\Music, yet neither delete nor move touches the listed file.
    window.SSTab1->setCurrentIndex(frmMain::TabEditor);
    listMusicFolder();
    select(window.LstV, {0});
    run("mnuDeleteSelectFile");
    run("mnuMove2Disk");
    EXPECT_TRUE(QFile::exists(machine.host(path)));
    EXPECT_EQ(window.LstV->rows().count(), 1);
    // Nothing in this test asked a question or trashed a file.
    EXPECT_TRUE(prompts.asked().isEmpty());
    EXPECT_TRUE(home.trashed().isEmpty());
}

// "Operation Failed" only when the operation ran and the user stopped part of it.
TEST_F(DeviceCommandsTest, OperationFailedOnlyForAnOperationTheUserStopped) {
    // Each case sets whether a.mp3 is on the player first, the one answer queued, and whether
    // Operation Failed must appear.
    const struct {
        const char* name;
        const char* entry;
        bool existing;  // the file is on the player already
        Button answer;
        bool failedShown;
    } cases[] = {
        {"transfer, replace answered No", "mnuTransfer2disk", true, Button::No, true},
        {"transfer, replace answered Yes", "mnuTransfer2disk", true, Button::Yes, false},
        {"move, replace cancelled", "mnuMove2Disk", true, Button::Cancel, false},
        {"delete, trash answered No", "mnuDeleteSelectFile", false, Button::No, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The texts checked below are read from this case's own ScriptedPrompts.
        ScriptedPrompts scripted;
        window.ListView2->rows().clear();
        const QString path = song("a.mp3");
        // With a.mp3 already on the player, transfer and move meet a replace question; for delete
        // the player is left empty.
        if (c.existing) {
            machine.writeFile("E:\\Music\\a.mp3", "on the player");
        }
        fill(window.ListView2, {path});
        select(window.ListView2, {0});
        window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
        scripted.answer(c.answer);
        run(c.entry);
        // No to a replace or trash question shows Operation Failed; Yes, or Cancel on move, does
        // not. The joined texts are printed on failure.
        EXPECT_EQ(scripted.texts().contains(Failed), c.failedShown)
            << scripted.texts().join(u'|').toStdString();
        // Clears the player so the next case's existing flag alone decides whether a.mp3 is there.
        QDir(onPlayer("Music")).removeRecursively();
    }
}

// The row names a PC file that was never written; the transfer reports it in a single prompt that
// is its own message, not Operation Failed.
TEST_F(DeviceCommandsTest, AFailedTransferShowsOnlyTheOperationsOwnMessage) {
    fill(window.ListView2, {"C:\\Music\\gone.mp3"});
    select(window.ListView2, {0});
    window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
    run("mnuTransfer2disk");
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_NE(prompts.texts().first(), Failed);
}

// A song already on the player is its own destination, whatever the case of its drive letter.
TEST_F(DeviceCommandsTest, ASongOnThePlayerIsLeftWhole) {
    // Upper and lower case drive letters both name the player's copy.
    for (const QString& path : {QStringLiteral("E:\\Music\\a.mp3"),
                                QStringLiteral("e:\\Music\\a.mp3")}) {
        SCOPED_TRACE(path.toStdString());
        ScriptedPrompts scripted;
        // Rewritten each pass so an earlier pass cannot have changed it.
        machine.writeFile("E:\\Music\\a.mp3", "the only copy");
        window.ListView2->rows().clear();
        fill(window.ListView2, {path});
        select(window.ListView2, {0});
        window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
        run("mnuTransfer2disk");
        // The file was not copied over itself: its bytes are unchanged.
        EXPECT_EQ(bytes("E:\\Music\\a.mp3"), "the only copy");
        // Exactly one prompt is shown, and it is not Operation Failed.
        EXPECT_EQ(scripted.asked().size(), 1);
        EXPECT_FALSE(scripted.texts().contains(Failed));
    }
}

TEST_F(DeviceCommandsTest, RowsWithoutAPathAndPathsThatClimbStayInBounds) {
    const QString path = song("a.mp3");
    ListRowModel& rows = window.ListView2->rows();
    // A plain string key, unlike fill's RowKey with a number.
    rows.addRow("1relative\\a.mp3", "01");
    rows.addRow(RowKey(2, "C:\\Music\\..\\..\\..\\Music\\a.mp3"), "02");
    select(window.ListView2, {0, 1});
    window.SSTab1->setCurrentIndex(frmMain::TabPlayList);
    run("mnuMove2Disk");
    // ".." never climbs above the player's root.
    EXPECT_EQ(bytes("E:\\Music\\a.mp3").isEmpty(), false);
    EXPECT_FALSE(QFile::exists(machine.host(path)));
    // The row without a path is no file: it stays.
    ASSERT_EQ(rows.count(), 1);
    // The remaining row is the one without a path.
    EXPECT_EQ(rows.key(0), "1relative\\a.mp3");
}

}  // namespace
