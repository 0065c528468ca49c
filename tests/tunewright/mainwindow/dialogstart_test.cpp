#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/machine/machine.h"
#include "tests/support/machinefixture.h"
#include "tests/support/mp3builder.h"
#include "tests/support/scriptedprompts.h"
#include "tunewright/library/songs/songs.h"
#include "tunewright/mainwindow/frmmain.h"
#include "tunewright/tageditor/tageditorcommands.h"

namespace {

// The window on a machine with two drives, C: and E:.
class DialogStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        Songs.clearAll();
        machine.mapDrive('C');
        machine.mapDrive('E');
    }
    void TearDown() override { Songs.clearAll(); }
    QString song(const QString& winPath) {
        return machine.writeFile(winPath, Mp3Builder().frames(2).bytes());
    }
    void trigger(const char* entry) { window.menuEntry(QLatin1String(entry))->trigger(); }
    QString lastStart() const { return prompts.dialogs().last().startFolder; }
    // Clicks the first song listed in the drive's root folder, as the folder browser lists it.
    void clickFirstSongOf(int drive) {
        QTreeWidgetItem* node = window.tvDir->topLevelItem(drive);
        window.tvDir->setCurrentItem(node);
        emit window.tvDir->itemClicked(node, 0);
        window.tagEditor().LstV_ItemClick(0);
    }

    MachineFixture machine;
    ScriptedPrompts prompts;
    frmMain window;
};

}  // namespace

TEST_F(DialogStartTest, DialogsOpenInTheFolderUsedLastElseOnTheCurrentSongsDrive) {
    song("C:\\Music\\Rock\\a.mp3");
    song("E:\\b.mp3");
    window.Form_Load();

    // A fresh run with no song opens on the first drive.
    trigger("mnuAddMp3Files");
    EXPECT_EQ(lastStart(), "C:\\");

    // The current song's drive, once there is one.
    clickFirstSongOf(1);
    ASSERT_EQ(window.StatusBar1->text(1), "e:\\b.mp3");
    trigger("mnuOpen");
    EXPECT_EQ(lastStart(), "E:\\");

    // Then the folder used last: a file's folder, a folder itself.
    prompts.answerFiles({"C:\\Music\\Rock\\a.mp3"});
    trigger("mnuAddMp3Files");
    trigger("mnuAddMp3Files");
    EXPECT_EQ(lastStart(), "C:\\Music\\Rock");
    prompts.answerFolder("C:\\Music");
    trigger("mnuAddMp3Dir");
    trigger("mnuAddMp3Dir");
    EXPECT_EQ(lastStart(), "C:\\Music");

    // A folder used last that has gone gives way to the current song's drive.
    ASSERT_TRUE(QDir(machine.host("C:\\Music")).removeRecursively());
    trigger("mnuAddMp3Files");
    EXPECT_EQ(lastStart(), "E:\\");
}

TEST_F(DialogStartTest, PickOutsideEveryDriveIsNamedAndCancels) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("a.mp3"));
    Mp3Builder().frames(2).writeTo(outside);
    const QString inside = song("C:\\Music\\in.mp3");
    window.Form_Load();

    prompts.answerHostFiles({inside, outside});
    trigger("mnuAddMp3Files");
    prompts.answerHostFolder(elsewhere.path());
    trigger("mnuAddMp3Dir");

    const platform::DriveMap& drives = platform::Machine::current().drives();
    const QStringList named = {outside, elsewhere.path()};
    ASSERT_EQ(prompts.texts().size(), named.size());
    for (int i = 0; i < named.size(); ++i) {
        const QString text = prompts.texts().at(i);
        EXPECT_TRUE(text.startsWith(named.at(i) + " is outside every drive."))
            << text.toStdString();
        EXPECT_TRUE(text.contains("C:  " + drives.hostFolder('C'))) << text.toStdString();
        EXPECT_TRUE(text.contains("E:  " + drives.hostFolder('E'))) << text.toStdString();
    }
    EXPECT_EQ(prompts.asked().at(0).icon, platform::Prompts::Icon::Exclamation);
    // Both count as cancelled: nothing was collected, not even the song inside a drive.
    EXPECT_EQ(Songs.usedCount(), 0);
    EXPECT_EQ(window.ListView2->rows().count(), 0);

    // A host pick inside a drive is the drive-letter path.
    prompts.answerHostFiles({inside});
    trigger("mnuAddMp3Files");
    EXPECT_EQ(prompts.asked().size(), 2);
    ASSERT_EQ(Songs.usedCount(), 1);
    EXPECT_EQ(Songs.record(1).fullPath(), "C:\\Music\\in.mp3");
}
