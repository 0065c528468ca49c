/*
 * Checks the options dialog of the main window through the OptionsTest fixture, whose openOptions
 * runs a callback against the open dialog and can take its own way of opening it. The tests set
 * fields of the global Setting record and DeviceDrive, then look at how the dialog's lists and
 * boxes show them. They act on the controls and check what Setting, DeviceDrive and the main
 * window's menu entries hold afterwards. The scripted prompts record the questions asked and the
 * format dialogs opened.
 */
#include <QApplication>
#include <QFile>

#include "tests/support/qstringprinter.h"
#include "tests/tunewright/settings/window/optionstest.h"
#include "tunewright/device/drives.h"

namespace {

// The four player menu entries, expected on exactly when a player drive is set.
const QStringList PlayerEntries = {"mnuSyncFiles", "mnuTransfer2disk", "mnuMove2Disk",
                                   "mnuDeleteSelectFile"};

QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts.append(list->itemText(i));
    }
    return texts;
}

}  // namespace

TEST_F(OptionsTest, TheDialogShowsTheOptionsOnItsFunctionTab) {
    start();
    // A sync value picks list index value minus one, so 1 shows PC -->  USB and 3 shows PC <-->
    // USB. A replace value is the index itself, so ReplaceDoc 0 shows All File.
    Setting.SyncMyDoc = 1;
    Setting.SyncMyFav = 2;
    Setting.SyncMp3Select = 3;
    Setting.ReplaceDoc = 0;
    Setting.CheckMyFav = 1;
    const SettingRecord before = Setting;
    openOptions([](dlgOption& d) {
        EXPECT_EQ(d.windowTitle(), "Option");
        EXPECT_EQ(d.SSTab1->tabText(d.SSTab1->currentIndex()), "Function");
        EXPECT_EQ(items(d.ImageCombo2), QStringList({"PC -->  USB", "PC <--  USB", "PC <--> USB"}));
        EXPECT_EQ(items(d.comReplaceFav), QStringList({"All File", "By Date", "By Manual"}));
        EXPECT_EQ(d.ImageCombo1->currentText(), "PC <--> USB");
        EXPECT_EQ(d.ImageCombo2->currentText(), "PC <--  USB");
        EXPECT_EQ(d.ImageCombo3->currentText(), "PC -->  USB");
        EXPECT_EQ(d.comReplaceDoc->currentText(), "All File");
        EXPECT_EQ(d.comReplaceMp3->currentText(), "By Manual");
        EXPECT_TRUE(d.chkSynMyFavorite->isChecked());
        EXPECT_FALSE(d.chkSynMyDoc->isChecked());
        EXPECT_TRUE(d.CheckFont->isChecked());
        // Combo1 stays disabled until Check2 is ticked.
        EXPECT_FALSE(d.Combo1->isEnabled());
        for (const char* name :
             {"Check1(0)",        "Check3",        "chkSynMp3Files", "ImageCombo1", "comReplaceMp3",
              "chkSynMyFavorite", "ImageCombo2",   "comReplaceFav",  "chkSynMyDoc", "ImageCombo3",
              "comReplaceDoc",    "Check7",        "Frame1",         "Check2",      "Label1",
              "Combo1",           "cmdFormatDisk", "Frame4",         "CheckFont",   "SimChk",
              "TrdChk",           "JpnChk",        "KorChk",         "Picture1(3)", "Command1(0)",
              "Command1(1)",      "Command2",      "OKButton"}) {
            EXPECT_NE(d.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
        }
        d.OKButton->click();
    });
    SettingRecord expected = before;
    // The font fields take the main window's own font whenever the dialog closes.
    expected.FontName = "Times New Roman";
    expected.FontSize = 11;
    // No drive is chosen by hand.
    expected.ManualDiskIndex = -1;
    EXPECT_EQ(Setting, expected);
}

TEST_F(OptionsTest, TheToolbarsOptionButtonOpensItToo) {
    start();
    // The second callback opens the dialog from the toolbar's Option button instead of the default
    // way.
    openOptions([](dlgOption& d) { d.close(); },
                [this] { window->Toolbar1_ButtonClick(QStringLiteral("Option")); });
}

TEST_F(OptionsTest, ValuesNoListCanShowSelectNothingAndStay) {
    start();
    // Every value here lies outside its list or in a box's third state: sync 0 and 4, replace 3
    // and -1, and CheckMyDoc 2.
    Setting.SyncMp3Select = 0;
    Setting.SyncMyDoc = 0;
    Setting.SyncMyFav = 4;
    Setting.ReplaceMp3 = 3;
    Setting.ReplaceFac = -1;
    Setting.CheckMyDoc = 2;
    haveDrives("CE");
    Setting.ManualDiskSelect = 1;
    // The manual choice is on but no drive index is stored, so the drive list selects nothing.
    Setting.ManualDiskIndex = -1;
    openOptions([](dlgOption& d) {
        EXPECT_EQ(d.ImageCombo1->currentText(), "PC -->  USB");
        EXPECT_EQ(d.ImageCombo3->currentText(), "PC -->  USB");
        EXPECT_EQ(d.ImageCombo2->currentIndex(), -1);
        EXPECT_EQ(d.comReplaceMp3->currentIndex(), -1);
        EXPECT_EQ(d.comReplaceFav->currentIndex(), -1);
        EXPECT_EQ(d.chkSynMyDoc->checkState(), Qt::PartiallyChecked);
        EXPECT_TRUE(d.Check2->isChecked());
        EXPECT_EQ(d.Combo1->currentIndex(), -1);
        d.close();
    });
    // Sync values of 0 were shown as the first entry and come back as 1; values no list holds stay
    // as they were.
    EXPECT_EQ(Setting.SyncMp3Select, 1);
    EXPECT_EQ(Setting.SyncMyDoc, 1);
    EXPECT_EQ(Setting.SyncMyFav, 4);
    EXPECT_EQ(Setting.ReplaceMp3, 3);
    EXPECT_EQ(Setting.ReplaceFac, -1);
    EXPECT_EQ(Setting.CheckMyDoc, 2);
    // "OK" with no drive shown ends the manual choice.
    EXPECT_EQ(Setting.ManualDiskSelect, 1);
    // The plain close above left the manual choice on; closeUntouched ends it.
    closeUntouched();
    EXPECT_EQ(Setting.ManualDiskSelect, 0);
}

TEST_F(OptionsTest, OpeningKeepsThePlayerTheDeviceSearchFound) {
    start();
    // D is listed and DeviceDrive is set to it, so the dialog shows D selected and lets it be
    // formatted.
    haveDrives("CD", 'D');
    DeviceDrive = "D:\\";
    openOptions([](dlgOption& d) {
        EXPECT_EQ(d.Combo1->currentText(), "D:\\");
        EXPECT_TRUE(d.cmdFormatDisk->isEnabled());
        d.OKButton->click();
    });
    EXPECT_EQ(DeviceDrive, "D:\\");
    EXPECT_EQ(enabled(PlayerEntries), PlayerEntries);
}

TEST_F(OptionsTest, WithoutAPlayerOpeningLeavesItsEntriesOff) {
    start();
    haveDrives("CDE");
    openOptions([](dlgOption& d) {
        // C is left out of the drive list, and nothing is selected when no player was found.
        EXPECT_EQ(items(d.Combo1), QStringList({"D:\\", "E:\\"}));
        EXPECT_EQ(d.Combo1->currentText(), "");
        EXPECT_FALSE(d.cmdFormatDisk->isEnabled());
        d.OKButton->click();
    });
    EXPECT_EQ(DeviceDrive, DeviceNotFound);
    EXPECT_EQ(Setting.ManualDiskIndex, -1);
    EXPECT_EQ(enabled(PlayerEntries), QStringList());
}

TEST_F(OptionsTest, APickedDriveBecomesThePlayerAndIsRemembered) {
    start();
    haveDrives("CEF");
    openOptions([](dlgOption& d) {
        d.Check2->click();
        EXPECT_TRUE(d.Combo1->isEnabled());
        // Index 1 of the list is F, and choosing it makes F the player at once; ManualDiskIndex 5
        // counts letters from A as 0.
        d.Combo1->setCurrentIndex(1);
        EXPECT_EQ(DeviceDrive, "F:\\");
        EXPECT_EQ(Setting.ManualDiskIndex, 5);
        // Unticking disables the list but keeps the player; ticking again shows the remembered F.
        d.Check2->click();
        EXPECT_FALSE(d.Combo1->isEnabled());
        EXPECT_EQ(DeviceDrive, "F:\\");
        d.Check2->click();
        EXPECT_EQ(d.Combo1->currentText(), "F:\\");
        d.OKButton->click();
    });
    EXPECT_EQ(enabled(PlayerEntries), PlayerEntries);
    // A second opening restores the tick and the drive from the remembered index.
    openOptions([](dlgOption& d) {
        EXPECT_TRUE(d.Check2->isChecked());
        EXPECT_EQ(d.Combo1->currentText(), "F:\\");
        d.OKButton->click();
    });
    EXPECT_EQ(DeviceDrive, "F:\\");
}

TEST_F(OptionsTest, TheBoxesSwitchTheMenusAndTheOptions) {
    start();
    EXPECT_EQ(Setting.EnSubDirSearching, 1);
    openOptions([this](dlgOption& d) {
        EXPECT_TRUE(d.Check1_0->isChecked());
        EXPECT_TRUE(entry("mnuSubSearch")->isChecked());
        // Unticking changes the menu mark at once, but Setting changes only when OK is pressed.
        d.Check1_0->click();
        EXPECT_FALSE(entry("mnuSubSearch")->isChecked());
        EXPECT_EQ(Setting.EnSubDirSearching, 1);
        d.chkSynMyDoc->click();
        d.Check7->click();
        d.OKButton->click();
    });
    EXPECT_EQ(Setting.EnSubDirSearching, 0);
    // Each stored value drives its menu: CheckMyDoc 1 enables mnuSyncDocFiles, and AutoSaveTag 1
    // from Check7 ticks mnuAutoupdate.
    EXPECT_EQ(Setting.CheckMyDoc, 1);
    EXPECT_EQ(Setting.AutoSaveTag, 1);
    EXPECT_TRUE(entry("mnuSyncDocFiles")->isEnabled());
    EXPECT_FALSE(entry("mnuSyncMp3Files")->isEnabled());
    EXPECT_TRUE(entry("mnuAutoupdate")->isChecked());
    // A stored 0 reaches the menu's mark when the dialog opens.
    entry("mnuSubSearch")->setChecked(true);
    closeUntouched();
    EXPECT_FALSE(entry("mnuSubSearch")->isChecked());
}

TEST_F(OptionsTest, OnlyAStoredOneTicksSubDirSearchWhenTheDialogOpens) {
    start();
    // Values 2 and -1 leave the box unticked, so only 1 ticks the menu.
    for (const qint16 stored : {qint16(0), qint16(1), qint16(2), qint16(-1)}) {
        SCOPED_TRACE(stored);
        Setting.EnSubDirSearching = stored;
        entry("mnuSubSearch")->setChecked(stored != 1);
        closeUntouched();
        EXPECT_EQ(entry("mnuSubSearch")->isChecked(), stored == 1);
        // A value the box cannot show is kept.
        EXPECT_EQ(Setting.EnSubDirSearching, stored);
    }
}

TEST_F(OptionsTest, SaveSettingStoresAndWritesWithTheWindowsFontUnderTheCustomChoice) {
    start();
    // The scripted font is what mnuCustom picks, yet the file gets the window's own font with
    // CustomFontSelect naming the custom choice.
    prompts.answerFont(platform::FontChoice{"DejaVu Sans", 14, true, true});
    entry("mnuCustom")->trigger();
    openOptions([this](dlgOption& d) {
        d.comReplaceDoc->setCurrentIndex(0);
        // Command2 saves while the dialog stays open, and its confirmation goes through the
        // scripted prompts.
        d.Command2->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(prompts.texts().last(), "Setting saved!!");
        d.close();
    });
    QFile file(machine.host("C:\\.config\\tunewright\\Mp3Setting.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Indices 6 to 10 are the five font lines and index 16 is the ReplaceDoc line; each keeps its
    // CR because the split is on LF.
    EXPECT_EQ(lines.mid(6, 5),
              QList<QByteArray>({"CustomFontSelect=mnuCustom\r", "FontName=Times New Roman\r",
                                 "FontSize= 11 \r", "FontBold=False\r", "FontItaly=False\r"}));
    EXPECT_EQ(lines.at(16), "ReplaceDoc= 0 \r");
    // The controls keep the custom font until the next start.
    EXPECT_EQ(window->ListView2->font().family(), "DejaVu Sans");
}

TEST_F(OptionsTest, FormatDiskAsksThenOpensTheFormatDialogForTheShownDriveAndCloses) {
    using Button = platform::Prompts::Button;
    start();
    haveDrives("CEF", 'E');
    DeviceDrive = "E:\\";
    struct Case {
        const char* name;
        Button answer;
        bool formatted;
    };
    // Answering No keeps the dialog open with no format dialog; Yes opens one for drive E and
    // closes the options dialog.
    for (const Case& c : {Case{"No", Button::No, false}, Case{"Yes", Button::Yes, true}}) {
        SCOPED_TRACE(c.name);
        const qsizetype shown = prompts.formatDialogs().size();
        prompts.answer(c.answer);
        bool stayedOpen = false;
        openOptions([&](dlgOption& d) {
            ASSERT_EQ(d.Combo1->currentText(), "E:\\");
            d.cmdFormatDisk->click();
            stayedOpen = d.isVisible();
            d.close();
        });
        EXPECT_EQ(prompts.asked().last().text, "Format E:\\");
        EXPECT_EQ(prompts.asked().last().title, "Are you sure");
        EXPECT_EQ(prompts.asked().last().buttons, platform::Prompts::Buttons::YesNo);
        EXPECT_EQ(prompts.asked().last().icon, platform::Prompts::Icon::Critical);
        ASSERT_EQ(prompts.formatDialogs().size(), shown + (c.formatted ? 1 : 0));
        if (c.formatted) {
            EXPECT_EQ(prompts.formatDialogs().last().letter, u'E');
        }
        EXPECT_EQ(stayedOpen, !c.formatted);
    }
    // No drive shown: nothing is asked.
    Drives.clear();
    const qsizetype asked = prompts.asked().size();
    openOptions([](dlgOption& d) {
        d.FormatDisk();
        d.close();
    });
    EXPECT_EQ(prompts.asked().size(), asked);
}
