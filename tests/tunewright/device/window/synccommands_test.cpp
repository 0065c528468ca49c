/*
 * Exercises the main window's three synchronisation commands (MP3 files, Favorites and My
 * Documents) on a fixture with the player at E: and a second PC drive D:. Fields of the shared
 * Setting record choose each run's direction and replace mode before run is called with the menu
 * entry. ScriptedPrompts supplies, in order, the Yes to the opening question, folders for the
 * picker and any later answers. syncMp3 checks that complaints about a wrong pick offer
 * Retry/Cancel and returns every text asked since it began, so cases compare whole question
 * sequences. Files written by write hold their own path, so a copy's bytes show which source it
 * came from.
 */
#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "tests/support/qstringprinter.h"
#include "tests/tunewright/device/window/devicewindowtest.h"
#include "tunewright/device/syncoptions.h"
#include "tunewright/settings/settingrecord.h"

using namespace Qt::StringLiterals;

namespace {

using Button = platform::Prompts::Button;
using Buttons = platform::Prompts::Buttons;

// The opening question of the MP3 synchronisation.
const QString AskMp3 = QStringLiteral("Sync Mp3 files ?");
// Shown when copying to the player and the picked folder is not on it.
const QString NotOnPlayer = QStringLiteral("Not a Usb Disk path, Select Others? ");
// Shown when copying from the player and the picked folder is on it.
const QString OnPlayer = QStringLiteral("Can not Select USB Disk!");

// The main window with the player at E: and a second PC drive at D:.
class SyncCommandsTest : public DeviceWindowTest {
protected:
    // D: is mapped before the base SetUp starts the window, as the player is.
    void SetUp() override {
        machine.mapDrive(u'D');
        DeviceWindowTest::SetUp();
        // All three kinds take part.
        Setting.CheckMp3Files = 1;
        Setting.CheckMyFav = 1;
        Setting.CheckMyDoc = 1;
        // As the options dialog switches them on when the kinds take part.
        for (const char* entry : {"mnuSyncMp3Files", "mnuSyncFavFiles", "mnuSyncDocFiles"}) {
            window.menuEntry(QLatin1String(entry))->setEnabled(true);
        }
    }

    // Writes the file with bytes of its own (its path), last written at the time.
    void write(const QString& winPath, const QDateTime& written = Yesterday()) {
        // The content is the path's UTF-8 text, so copies from different sources differ.
        machine.writeFile(winPath, winPath.toUtf8());
        QFile file(machine.host(winPath));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The modification time that By Date compares.
        file.setFileTime(written, QFileDevice::FileModificationTime);
    }
    static QDateTime Yesterday() {
        // A day back less half a second, so the stamp does not fall on a whole second.
        return QDateTime::currentDateTimeUtc().addDays(-1).addMSecs(-500);
    }
    bool exists(const QString& winPath) const { return QFile::exists(machine.host(winPath)); }
    // Answers the command's question with Yes and runs it.
    void sync(const char* entry) {
        prompts.answer(Button::Yes);
        run(entry);
    }
    // Runs the MP3 synchronisation: Yes to its question, then the folders picked and the
    // answers given in turn. What was asked; the questions of a wrong pick offer Retry/Cancel.
    QStringList syncMp3(const QList<std::optional<QString>>& folders, const QList<Button>& answers) {
        // Index of this run's first prompt; the returned texts start there.
        const qsizetype before = prompts.asked().size();
        prompts.answer(Button::Yes);
        for (const auto& folder : folders) {
            // One picker answer per entry; std::nullopt cancels the picker.
            prompts.answerFolder(folder);
        }
        for (const Button answer : answers) {
            // Answers for questions after the picks, such as Retry or Cancel on a wrong folder.
            prompts.answer(answer);
        }
        run("mnuSyncMp3Files");
        for (const auto& asked : prompts.asked().mid(before)) {
            // Only the complaints about a wrong pick are checked for Retry/Cancel buttons.
            if (asked.text == NotOnPlayer || asked.text == OnPlayer) {
                EXPECT_EQ(asked.buttons, Buttons::RetryCancel);
            }
        }
        return prompts.texts().mid(before);
    }
    // How many questions since the first one given hold the text.
    qsizetype asked(qsizetype since, const QString& text) const {
        // filter matches substrings, so texts that merely contain the text are counted too.
        return prompts.texts().mid(since).filter(text).size();
    }
    // Every file below the drive's folder.
    QStringList filesOf(QChar drive) const {
        QStringList files;
        // The host folder behind the drive; its length is cut from each listed path so the entries
        // read relative to the drive.
        const QString root = machine.host(QString(drive) + u":\\"_s);
        QDirIterator each(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (each.hasNext()) {
            files.append(each.next().mid(root.size()));
        }
        // Sorted so that two listings compare equal whatever order the iterator gives.
        files.sort();
        return files;
    }
    QStringList entriesOfPlayer() const {
        // Hidden entries are included, so a hidden folder made on the player would show.
        return QDir(player).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

// Every kind is set up so that Yes would copy; No must end each command after its one question and
// leave the player empty.
TEST_F(SyncCommandsTest, EachCommandAsksUnderItsTitleAndNoCopiesNothing) {
    machine.set(u"Folders"_s, u"Favorites"_s, u"C:\\Fav"_s);
    machine.set(u"Folders"_s, u"Personal"_s, u"C:\\Docs"_s);
    write(u"C:\\Fav\\x.url"_s);
    write(u"C:\\Docs\\d.txt"_s);
    song(u"a.mp3"_s);
    Setting.SyncMp3Select = Setting.SyncMyFav = Setting.SyncMyDoc = PcToUsb;
    Setting.ReplaceMp3 = Setting.ReplaceFac = Setting.ReplaceDoc = AllFile;
    const struct {
        const char* entry;
        QString question;
        QString title;
    } cases[] = {{"mnuSyncMp3Files", AskMp3, u"Sync Mp3"_s},
                 {"mnuSyncFavFiles", u"Sync My Faverate files ?"_s, u"Sync My Faverate"_s},
                 {"mnuSyncDocFiles", u"Sync My Documents files ?"_s, u"Sync My Documents"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const qsizetype before = prompts.asked().size();
        prompts.answer(Button::No);
        run(c.entry);
        // Exactly one prompt: No ends the command before anything else is asked.
        ASSERT_EQ(prompts.asked().size(), before + 1);
        EXPECT_EQ(prompts.asked().last().text, c.question);
        EXPECT_EQ(prompts.asked().last().title, c.title);
        EXPECT_EQ(prompts.asked().last().buttons, Buttons::YesNo);
    }
    EXPECT_TRUE(entriesOfPlayer().isEmpty());
}

TEST_F(SyncCommandsTest, Mp3FilesToThePlayerGoBelowItsRootWhateverFolderOnItIsPicked) {
    Setting.SyncMp3Select = PcToUsb;
    Setting.ReplaceMp3 = AllFile;
    const QString path = song(u"a.mp3"_s);
    // Each case gives the picker's folders, the answers after them, the expected texts and whether
    // a.mp3 reaches the player; Cancel after a wrong pick falls back to E:\, while a cancelled
    // picker copies nothing.
    const struct {
        const char* name;
        QList<std::optional<QString>> folders;
        QList<Button> answers;
        QStringList asked;
        bool copied;
    } cases[] = {
        {"Retry, then a folder on the player", {u"C:\\Temp"_s, u"E:\\Music"_s},
         {Button::Retry}, {AskMp3, NotOnPlayer}, true},
        {"the picker cancelled", {std::nullopt}, {}, {AskMp3}, false},
        {"Cancel takes the player's root", {u"C:\\Temp"_s}, {Button::Cancel},
         {AskMp3, NotOnPlayer, u"Use Default Disk Path: E:\\"_s}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the player between cases so each case's copied flag is checked alone.
        QDir(onPlayer(u"Music"_s)).removeRecursively();
        EXPECT_EQ(syncMp3(c.folders, c.answers), c.asked);
        EXPECT_EQ(bytes(u"E:\\Music\\a.mp3"_s), c.copied ? bytes(path) : QByteArray());
    }
}

TEST_F(SyncCommandsTest, Mp3FilesFromThePlayerGoBelowThePcFolderOrCsRoot) {
    Setting.SyncMp3Select = UsbToPc;
    Setting.ReplaceMp3 = AllFile;
    write(u"E:\\Music\\a.mp3"_s);
    write(u"E:\\b.mp3"_s);
    const struct {
        const char* name;
        QList<std::optional<QString>> folders;
        QList<Button> answers;
        QStringList asked;
        // Written as C: without a slash, so C: plus \Music\a.mp3 gives C:\Music\a.mp3.
        QString root;
    } cases[] = {
        {"D:\\Backup", {u"D:\\Backup"_s}, {}, {AskMp3}, u"D:\\Backup"_s},
        {"the player, Retry, D:\\Backup", {u"E:\\Music"_s, u"D:\\Backup"_s}, {Button::Retry},
         {AskMp3, OnPlayer}, u"D:\\Backup"_s},
        {"the player, Cancel", {u"E:\\Music"_s}, {Button::Cancel},
         {AskMp3, OnPlayer, u"Use Default Disk Path: C:\\"_s}, u"C:"_s},
        {"the picker cancelled", {std::nullopt}, {}, {AskMp3, u"Use Default Disk Path: C:\\"_s},
         u"C:"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's copies so the byte checks see this case's run.
        for (const QString& copy : {c.root + u"\\Music\\a.mp3"_s, c.root + u"\\b.mp3"_s}) {
            QFile::remove(machine.host(copy));
        }
        EXPECT_EQ(syncMp3(c.folders, c.answers), c.asked);
        EXPECT_EQ(bytes(c.root + u"\\Music\\a.mp3"_s), bytes(u"E:\\Music\\a.mp3"_s));
        EXPECT_EQ(bytes(c.root + u"\\b.mp3"_s), bytes(u"E:\\b.mp3"_s));
    }
}

// The same path on two PC drives lands on one file of the player: the copy written last goes,
// and the next run finds nothing newer.
TEST_F(SyncCommandsTest, OfTheSameMp3OnTwoPcDrivesTheOneWrittenLastGoes) {
    // C:\Music\dup.mp3 is dated Yesterday() and D:'s copy a minute earlier, so in All File and in
    // By Date the C: copy must be the one on the player.
    Setting.SyncMp3Select = PcToUsb;
    for (const int mode : {AllFile, ByDate}) {
        SCOPED_TRACE(mode);
        Setting.ReplaceMp3 = static_cast<qint16>(mode);
        // Emptied so By Date finds no copy left by the All File pass.
        QDir(onPlayer(u"Music"_s)).removeRecursively();
        write(u"C:\\Music\\dup.mp3"_s);
        write(u"D:\\Music\\dup.mp3"_s, Yesterday().addSecs(-60));
        // Picking the player's root asks nothing further.
        EXPECT_EQ(syncMp3({u"E:\\"_s}, {}), QStringList{AskMp3});
        EXPECT_EQ(bytes(u"E:\\Music\\dup.mp3"_s), bytes(u"C:\\Music\\dup.mp3"_s));
    }
    // By Date, the next run copies nothing and shows no picker.
    const qsizetype pickers = prompts.dialogs().size();
    EXPECT_EQ(syncMp3({}, {}), QStringList{AskMp3});
    EXPECT_EQ(prompts.dialogs().size(), pickers);
}

// A drive that cannot be read (an empty card reader) is left out; the others are synchronised
// and the drive is named once the copy is done.
TEST_F(SyncCommandsTest, AnUnreadableDriveIsNamedAfterTheOthersAreCopied) {
    Setting.SyncMp3Select = PcToUsb;
    Setting.ReplaceMp3 = AllFile;
    const QString path = song(u"a.mp3"_s);
    // Removing D:'s host folder makes the drive unreadable while it stays mapped.
    QDir(machine.host(u"D:\\"_s)).removeRecursively();
    EXPECT_EQ(syncMp3({u"E:\\"_s}, {}),
              (QStringList{AskMp3, u"Could not read D:\\: the MP3 files there were left out"_s}));
    EXPECT_EQ(bytes(u"E:\\Music\\a.mp3"_s), bytes(path));
}

// Copying Favorites to the player, E:\Favorites is made without a question in All File and By
// Date, only By Manual asks Make it?, and the copy goes through in each mode.
TEST_F(SyncCommandsTest, AMissingPlayerFolderIsMadeWithoutAskingButByManual) {
    machine.set(u"Folders"_s, u"Favorites"_s, u"C:\\WINDOWS\\Favorites"_s);
    write(u"C:\\WINDOWS\\Favorites\\Links\\x.url"_s);
    Setting.SyncMyFav = PcToUsb;
    for (const int mode : {AllFile, ByDate, ByManual}) {
        SCOPED_TRACE(mode);
        QDir(onPlayer(u"Favorites"_s)).removeRecursively();
        const qsizetype before = prompts.asked().size();
        Setting.ReplaceFac = static_cast<qint16>(mode);
        sync("mnuSyncFavFiles");
        EXPECT_EQ(asked(before, u"Make it?"_s), mode == ByManual ? 1 : 0);
        // The player folder takes the last part of the PC folder's path:
        // C:\WINDOWS\Favorites\Links\x.url lands at E:\Favorites\Links\x.url.
        EXPECT_EQ(bytes(u"E:\\Favorites\\Links\\x.url"_s),
                  bytes(u"C:\\WINDOWS\\Favorites\\Links\\x.url"_s));
    }
}

// Over an existing player file, Favorites replace without asking in All File and ask in By Manual,
// while My Documents asks even in All File; the No answer keeps the player's file.
TEST_F(SyncCommandsTest, ReplacingAsksForMyDocumentsAndByManualOnly) {
    machine.set(u"Folders"_s, u"Favorites"_s, u"C:\\Fav"_s);
    machine.set(u"Folders"_s, u"Personal"_s, u"C:\\Docs"_s);
    const struct {
        const char* entry;
        // Pointer to the SettingRecord field holding the kind's replace mode, set through
        // Setting.*c.mode.
        qint16 SettingRecord::*mode;
        int value;
        QString pc;
        QString onPlayer;
        bool asks;
    } cases[] = {
        {"mnuSyncFavFiles", &SettingRecord::ReplaceFac, AllFile, u"C:\\Fav\\x.url"_s,
         u"E:\\Fav\\x.url"_s, false},
        {"mnuSyncFavFiles", &SettingRecord::ReplaceFac, ByManual, u"C:\\Fav\\x.url"_s,
         u"E:\\Fav\\x.url"_s, true},
        {"mnuSyncDocFiles", &SettingRecord::ReplaceDoc, AllFile, u"C:\\Docs\\d.txt"_s,
         u"E:\\Docs\\d.txt"_s, true},
    };
    Setting.SyncMyFav = Setting.SyncMyDoc = PcToUsb;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry + QString::number(c.value).toStdString());
        write(c.pc);
        // The player's own content differs from the PC file's, so the bytes show whether it was
        // replaced.
        machine.writeFile(c.onPlayer, "the player's own");
        Setting.*c.mode = static_cast<qint16>(c.value);
        const qsizetype before = prompts.asked().size();
        prompts.answer(Button::Yes);
        if (c.asks) {
            // The second answer, No, is for the replace question when one is expected.
            prompts.answer(Button::No);
        }
        run(c.entry);
        // Counts texts containing Replace it since the opening question.
        EXPECT_EQ(asked(before, u"Replace it"_s), c.asks ? 1 : 0);
        EXPECT_EQ(bytes(c.onPlayer), c.asks ? QByteArray("the player's own") : bytes(c.pc));
    }
}

// With Favorites files on the player, an unset Favorites folder, one on Q: (which the test does
// not map) or an absent C:\Gone is told in one message and neither drive changes.
TEST_F(SyncCommandsTest, AUserFolderThatIsNotThereIsNamedAndNothingIsCopied) {
    write(u"E:\\Fav\\x.url"_s);
    write(u"E:\\Gone\\y.url"_s);
    write(u"E:\\z.url"_s);
    Setting.SyncMyFav = PcToUsb;
    Setting.ReplaceFac = AllFile;
    const struct {
        QString folder;
        QString told;
    } cases[] = {
        {QString(), u"No Favorites folder on any drive: nothing copied"_s},
        {u"Q:\\Fav"_s, u"No Favorites folder on any drive: nothing copied"_s},
        {u"C:\\Gone"_s, u"The Favorites folder C:\\Gone is missing: nothing copied"_s},
    };
    // Snapshots of both drives to compare with after each case.
    const QStringList pc = filesOf(u'C');
    const QStringList onPlayer = filesOf(u'E');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        machine.set(u"Folders"_s, u"Favorites"_s, c.folder);
        const qsizetype before = prompts.asked().size();
        sync("mnuSyncFavFiles");
        // Past the opening question, the case's message is the only text.
        EXPECT_EQ(prompts.texts().mid(before + 1), QStringList{c.told});
        EXPECT_EQ(filesOf(u'C'), pc);
        EXPECT_EQ(filesOf(u'E'), onPlayer);
    }
}

// The player's copy restores a user folder on a fresh PC.
TEST_F(SyncCommandsTest, AMissingUserFolderIsMadeForThePlayersFilesOrSaidItCannotBe) {
    // Copying from the player in By Date, both Player-to-PC and Both Ways make a missing C:\Gone
    // and copy the player's tree into it; a file standing at C:\Gone stops the run with a message
    // instead.
    write(u"E:\\Gone\\Sub\\y.url"_s);
    Setting.ReplaceFac = ByDate;
    machine.set(u"Folders"_s, u"Favorites"_s, u"C:\\Gone"_s);
    for (const int direction : {UsbToPc, BothWays}) {
        SCOPED_TRACE(direction);
        Setting.SyncMyFav = static_cast<qint16>(direction);
        QDir(machine.host(u"C:\\Gone"_s)).removeRecursively();
        sync("mnuSyncFavFiles");
        EXPECT_EQ(bytes(u"C:\\Gone\\Sub\\y.url"_s), bytes(u"E:\\Gone\\Sub\\y.url"_s));
    }
    // Two runs, each with only its opening question: making the folder asked nothing.
    EXPECT_EQ(prompts.texts().size(), 2);

    QDir(machine.host(u"C:\\Gone"_s)).removeRecursively();
    // A file named C:\Gone blocks making the folder.
    machine.writeFile(u"C:\\Gone"_s, "a file");
    sync("mnuSyncFavFiles");
    EXPECT_EQ(prompts.texts().last(), u"Cannot make the folder C:\\Gone: nothing copied"_s);
    // The blocking file is left as it was.
    EXPECT_EQ(bytes(u"C:\\Gone"_s), "a file");
}

// In Both Ways a file at E:\Fav blocks the player folder and nothing is copied; once it is removed
// the PC file reaches the player.
TEST_F(SyncCommandsTest, BothWaysMakesThePlayerFolderOrSaysItCannot) {
    machine.set(u"Folders"_s, u"Favorites"_s, u"C:\\Fav"_s);
    write(u"C:\\Fav\\x.url"_s);
    Setting.SyncMyFav = BothWays;
    Setting.ReplaceFac = ByDate;
    // A file holds the folder's name, so the folder cannot be made.
    machine.writeFile(u"E:\\Fav"_s, "a file");
    sync("mnuSyncFavFiles");
    // Everything after the opening question is the one message.
    EXPECT_EQ(prompts.texts().mid(1), QStringList{u"Cannot make the folder E:\\Fav: nothing copied"_s});
    EXPECT_EQ(bytes(u"E:\\Fav"_s), "a file");

    QFile::remove(machine.host(u"E:\\Fav"_s));
    sync("mnuSyncFavFiles");
    EXPECT_EQ(bytes(u"E:\\Fav\\x.url"_s), bytes(u"C:\\Fav\\x.url"_s));
}

// The walk of a user folder lists every file, then leaves the shared walker listing MP3 files of
// sub-folders again: "Add Directory" afterwards adds the songs of the folder's tree, nothing else.
TEST_F(SyncCommandsTest, TheWalkerListsMp3FilesOfSubFoldersAfterASync) {
    machine.set(u"Folders"_s, u"Favorites"_s, u"C:\\Fav"_s);
    write(u"C:\\Fav\\x.url"_s);
    write(u"C:\\Fav\\Links\\y.url"_s);
    Setting.SyncMyFav = PcToUsb;
    Setting.ReplaceFac = AllFile;
    FolderWalker& walker = window.DFiles().walker();
    // Switched off first, so sub-folders listed afterwards can only come from what the sync left
    // set.
    walker.setSubFolders(false);
    sync("mnuSyncFavFiles");
    // The sync itself walks sub-folders: Links\y.url is copied.
    EXPECT_EQ(bytes(u"E:\\Fav\\Links\\y.url"_s), bytes(u"C:\\Fav\\Links\\y.url"_s));

    song(u"a.mp3"_s);
    write(u"C:\\Music\\Old\\b.mp3"_s);
    // A file that is not an MP3, which the listing must leave out.
    write(u"C:\\Music\\notes.txt"_s);
    walker.setStartFolder(u"C:\\Music"_s);
    QStringList listed;
    for (const QString& folder : walker.folders()) {
        for (const QString& name : walker.files(folder)) {
            listed.append(folder + u'\\' + name);
        }
    }
    // In folder order: C:\Music before C:\Music\Old.
    EXPECT_EQ(listed, (QStringList{u"C:\\Music\\a.mp3"_s, u"C:\\Music\\Old\\b.mp3"_s}));
}

// While the listing runs the window takes no command; closing it ends the listing and the run.
TEST_F(SyncCommandsTest, AListingHoldsTheWindowAndClosingItEndsTheRun) {
    Setting.SyncMp3Select = PcToUsb;
    Setting.ReplaceMp3 = AllFile;
    song(u"a.mp3"_s);
    const QString kept = song(u"kept.mp3"_s);
    // Counts every trigger of the delete entry, so a key press taken during the listing would
    // show.
    QSignalSpy deletes(window.menuEntry(u"mnuDeleteSelectFile"_s), &QAction::triggered);
    window.SSTab1->setCurrentIndex(frmMain::TabFinder);
    fill(window.lvFindFile, {kept});
    select(window.lvFindFile, {0});
    // Ctrl+D on the finder table; once the window is free it triggers mnuDeleteSelectFile.
    auto pressDelete = [this] {
        window.activateWindow();
        window.lvFindFile->table()->setFocus();
        QTest::keyClick(window.lvFindFile->table(), Qt::Key_D, Qt::ControlModifier);
    };
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close);
        const qsizetype before = prompts.asked().size();
        // Zero delay, so it runs from the event loop while the sync's listing waits rather than
        // before run.
        QTimer::singleShot(0, &window, [&] {
            pressDelete();
            if (close) {
                // In the second pass the window is closed during the listing, which must end the
                // run before any copy.
                window.close();
            }
        });
        prompts.answer(Button::Yes);
        prompts.answerFolder(u"E:\\"_s);
        run("mnuSyncMp3Files");
        EXPECT_EQ(deletes.count(), 0);
        EXPECT_TRUE(exists(kept));
        // a.mp3 reaches the player only when the window was left open.
        EXPECT_EQ(exists(u"E:\\Music\\a.mp3"_s), !close);
        // Only the opening question: no complaint or failure message follows.
        EXPECT_EQ(prompts.texts().mid(before), QStringList{AskMp3});
        QDir(onPlayer(u"Music"_s)).removeRecursively();
    }
    // Once the listing is over the key works.
    window.show();
    pressDelete();
    EXPECT_EQ(deletes.count(), 1);
    EXPECT_FALSE(exists(kept));
}

// By Date copies a.mp3 once; with nothing newer the next run stops before the picker; with a newer
// source and the Program folder on Q:, findmp3.bat cannot be written and the player keeps its
// copy.
TEST_F(SyncCommandsTest, Mp3FilesByDateGoOnceAndAFailedListingCopiesNothing) {
    Setting.SyncMp3Select = PcToUsb;
    Setting.ReplaceMp3 = ByDate;
    const QString path = song(u"a.mp3"_s);
    EXPECT_EQ(syncMp3({u"E:\\"_s}, {}), QStringList{AskMp3});
    EXPECT_EQ(bytes(u"E:\\Music\\a.mp3"_s), bytes(path));
    // Nothing newer: the run ends before the picker.
    prompts.answerFolder(u"E:\\"_s);
    EXPECT_EQ(syncMp3({}, {}), QStringList{AskMp3});
    EXPECT_EQ(prompts.dialogs().size(), 1);

    // Writing the file also dates it now, newer than the player's copy.
    machine.writeFile(path, "newer");
    // The Program folder, where findmp3.bat would be written.
    machine.set(u"Folders"_s, u"Program"_s, u"Q:\\Tune"_s);
    EXPECT_EQ(syncMp3({u"E:\\"_s}, {}),
              (QStringList{AskMp3, u"Cannot write Q:\\Tune\\findmp3.bat"_s}));
    // The failed listing copied nothing over the player's file.
    EXPECT_NE(bytes(u"E:\\Music\\a.mp3"_s), "newer");
}

}  // namespace
