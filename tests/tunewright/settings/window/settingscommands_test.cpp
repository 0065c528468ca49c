/*
 * Tests the main window's settings menu: the first start with its defaults and the Save entry's
 * prompt and file, a saved Mp3Setting.ini switching the sync entries and marks at start, the mark
 * entries toggling their option, and failed saves. writeFile builds an 18-line CRLF file with five
 * values filled in, and onDisk reads back the host file behind the C: path.
 */
#include <QDir>
#include <QFile>
#include <functional>

#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"
#include "tests/support/qstringprinter.h"
#include "tests/tunewright/settings/window/settingswindowtest.h"

namespace {

// A path on the test machine's C:, which machine.host maps to a host file.
const QString SettingsPath = QStringLiteral("C:\\.config\\tunewright\\Mp3Setting.ini");
const QStringList SyncEntries = {"mnuSyncMp3Files", "mnuSyncDocFiles", "mnuSyncFavFiles"};

class SettingsCommandsTest : public SettingsWindowTest {
protected:
    // "(none)" lets a missing file be compared like any other content.
    QByteArray onDisk() const {
        QFile file(machine.host(SettingsPath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // A saved file with the values given for lines 2 to 5 and 18.
    void writeFile(int mp3, int doc, int fav, int subDirs, int autoSave) {
        machine.writeFile(SettingsPath,
                          QStringLiteral("CheckFont= 1 \r\nCheckMp3Files=%1\r\nCheckMyDoc=%2\r\n"
                                         "CheckMyFav=%3\r\nEnSubDirSearching=%4\r\n"
                                         "EnUpdateMp3Tag= 1 \r\nCustomFontSelect=\r\nFontName=\r\n"
                                         "FontSize= 8 \r\nFontBold=False\r\nFontItaly=False\r\n"
                                         "SyncMp3Select= 1 \r\nSyncMyDoc= 1 \r\nSyncMyFav= 1 \r\n"
                                         "ReplaceMp3= 2 \r\nReplaceFac= 2 \r\nReplaceDoc= 2 \r\n"
                                         "AutoSaveTag=%5\r\n")
                              .arg(mp3)
                              .arg(doc)
                              .arg(fav)
                              .arg(subDirs)
                              .arg(autoSave)
                              .toLatin1());
    }
};

}  // namespace

TEST_F(SettingsCommandsTest, AFirstStartTakesTheDefaultsAndSavesThem) {
    start();
    SettingRecord defaults;
    defaults.setStoredDefaults();
    EXPECT_EQ(Setting, defaults);
    EXPECT_EQ(checked({"mnuAutoupdate", "mnuSubSearch", "mnuEnglish"}),
              QStringList({"mnuSubSearch", "mnuEnglish"}));
    EXPECT_EQ(enabled(SyncEntries), QStringList());

    entry("mnuSaveSetting")->trigger();
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked()[0].text, "Setting saved!!");
    EXPECT_EQ(prompts.asked()[0].title, "Save Settings");
    EXPECT_EQ(prompts.asked()[0].buttons, platform::Prompts::Buttons::Ok);
    EXPECT_EQ(prompts.asked()[0].icon, platform::Prompts::Icon::None);
    EXPECT_TRUE(onDisk().startsWith("CheckFont= 1 \r\n"));
    // 18 CRLF endings means 18 lines.
    EXPECT_EQ(onDisk().count("\r\n"), 18);
}

TEST_F(SettingsCommandsTest, TheStoredOptionsSwitchTheMenusAtStart) {
    // Values 1, 0, 1, 0, 1: Doc's 0 disables its sync entry, auto-save 1 checks mnuAutoupdate, and
    // the stored 0 for sub-folders leaves mnuSubSearch checked.
    writeFile(1, 0, 1, 0, 1);
    start();
    EXPECT_EQ(enabled(SyncEntries), QStringList({"mnuSyncMp3Files", "mnuSyncFavFiles"}));
    // The stored sub-folder option reaches the mark only through the options dialog.
    EXPECT_EQ(checked({"mnuAutoupdate", "mnuSubSearch"}),
              QStringList({"mnuAutoupdate", "mnuSubSearch"}));
    EXPECT_EQ(Setting.EnSubDirSearching, 0);
    // Any value but 0 leaves an entry as it was.
    writeFile(2, -1, 0, 1, 0);
    start();
    EXPECT_EQ(enabled(SyncEntries), QStringList({"mnuSyncMp3Files", "mnuSyncDocFiles"}));
    EXPECT_EQ(checked({"mnuAutoupdate"}), QStringList());
}

TEST_F(SettingsCommandsTest, TheMarkEntriesKeepTheirOptionInStep) {
    start();
    for (const char* name : {"mnuSubSearch", "mnuAutoupdate"}) {
        SCOPED_TRACE(name);
        // A reference into Setting, so the checks below see each change the entry makes.
        qint16& option =
            qstrcmp(name, "mnuSubSearch") == 0 ? Setting.EnSubDirSearching : Setting.AutoSaveTag;
        const bool mark = entry(name)->isChecked();
        const qint16 value = option;
        entry(name)->trigger();
        EXPECT_EQ(entry(name)->isChecked(), !mark);
        // A set mark turns the option to 0, a clear one to 1.
        EXPECT_EQ(option, mark ? 0 : 1);
        entry(name)->trigger();
        EXPECT_EQ(entry(name)->isChecked(), mark);
        EXPECT_EQ(option, value);
        // A mark set in code runs no command.
        entry(name)->setChecked(!mark);
        EXPECT_EQ(option, value);
    }
    // Toggling the marks never writes the settings file.
    EXPECT_EQ(onDisk(), "(none)");
}

TEST_F(SettingsCommandsTest, AFailedSaveIsToldAndChangesNothing) {
    start();
    // Rewritten before each case, so the file's content after the failed save can be compared with
    // it.
    const QByteArray old = "CheckFont= 0 \r\n";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;
    };
    const Case cases[] = {
        {"a read-only file",
         [] {
             platform::files::setAttributesAt(SettingsPath, platform::files::ReadOnly,
                                              platform::files::ReadOnly);
         },
         "Setting not saved: C:\\.config\\tunewright\\Mp3Setting.ini\n"
         "The file is marked read-only."},
        {"a program folder on a drive whose folder is gone",
         [this] {
             // G: is mapped and its host folder then removed, so the settings folder cannot be
             // made.
             const QString gone = machine.mapDrive('G');
             machine.set("Folders", "Program", "G:\\tunewright");
             QDir(gone).removeRecursively();
         },
         "Setting not saved: G:\\tunewright\\Mp3Setting.ini\n"
         "Its folder cannot be made: No such file or directory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.writeFile(SettingsPath, old);
        c.arrange();
        Setting.FontName = "Liberation Serif";
        // Taken after FontName changes, so a failed save must leave the in-memory record as it is
        // too.
        const SettingRecord before = Setting;
        const qsizetype asked = prompts.asked().size();
        entry("mnuSaveSetting")->trigger();
        ASSERT_EQ(prompts.asked().size(), asked + 1);
        EXPECT_EQ(prompts.asked().last().text, c.message);
        EXPECT_EQ(prompts.asked().last().title, "Save Settings");
        EXPECT_EQ(Setting, before);
        EXPECT_EQ(onDisk(), old);
        // Clears read-only so the next case can rewrite the file.
        platform::files::setAttributesAt(SettingsPath, 0, platform::files::ReadOnly);
    }
}
