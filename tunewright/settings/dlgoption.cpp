#include "tunewright/settings/dlgoption.h"

#include <QAction>
#include <QIcon>
#include <QScreen>
#include <QSignalBlocker>
#include <cmath>

#include "tunewright/device/devicedrive.h"
#include "tunewright/device/drives.h"
#include "tunewright/settings/settingrecord.h"

namespace {

const char* const Directions[][2] = {{"PC -->  USB", "go-next"},
                                     {"PC <--  USB", "go-previous"},
                                     {"PC <--> USB", "view-refresh"}};
const QStringList ReplaceModes = {"All File", "By Date", "By Manual"};
const QStringList PlayerEntries = {"mnuDeleteSelectFile", "mnuTransfer2disk", "mnuMove2Disk",
                                   "mnuSyncFiles"};
constexpr int FirstListedDrive = 4;  // D:

// A box shows 0 clear and 1 ticked; any other value neither, and it is kept unless the user
// changes the box.
void showValue(QCheckBox* box, qint16 value) {
    box->setCheckState(value == 1 ? Qt::Checked : value == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
}

void storeValue(const QCheckBox* box, qint16& field) {
    if (box->checkState() != Qt::PartiallyChecked) {
        field = box->isChecked() ? 1 : 0;
    }
}

// The item numbered by a sync direction; 0 selects the first, a value no item has none.
void showDirection(QComboBox* list, qint16 value) {
    for (const auto& [text, picture] : Directions) {
        list->addItem(QIcon::fromTheme(QLatin1String(picture)), QLatin1String(text));
    }
    list->setCurrentIndex(value == 0 ? 0 : value >= 1 && value <= 3 ? value - 1 : -1);
}

void showReplaceMode(QComboBox* list, qint16 value) {
    list->addItems(ReplaceModes);
    list->setCurrentIndex(value >= 0 && value < ReplaceModes.size() ? value : -1);
}

// A list that shows nothing keeps the field.
void storePosition(const QComboBox* list, qint16& field, int first) {
    if (list->currentIndex() >= 0) {
        field = qint16(list->currentIndex() + first);
    }
}

}  // namespace

void dlgOption::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void dlgOption::done(int result) {
    ApplyOptions();
    QDialog::done(result);
}

void dlgOption::Form_Activate() {
    if (const QScreen* shown = screen()) {
        const QRect area = shown->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    for (QLabel* picture : Picture1) {
        picture->clear();
    }
    showValue(CheckFont, Setting.CheckFont);
    showValue(chkSynMp3Files, Setting.CheckMp3Files);
    showValue(chkSynMyDoc, Setting.CheckMyDoc);
    showValue(chkSynMyFavorite, Setting.CheckMyFav);
    showValue(Check1_0, Setting.EnSubDirSearching);
    // The menu's mark follows the box from the opening on, also where the box stays as made.
    Check1_Click();
    showValue(Check3, Setting.EnUpdateMp3Tag);
    showValue(Check7, Setting.AutoSaveTag);
    showDirection(ImageCombo1, Setting.SyncMp3Select);
    showDirection(ImageCombo2, Setting.SyncMyFav);
    showDirection(ImageCombo3, Setting.SyncMyDoc);
    showReplaceMode(comReplaceMp3, Setting.ReplaceMp3);
    showReplaceMode(comReplaceDoc, Setting.ReplaceDoc);
    showReplaceMode(comReplaceFav, Setting.ReplaceFac);
    {
        // A list that gets its first item selects it; this one starts without a choice.
        const QSignalBlocker filling(Combo1);
        for (int drive = FirstListedDrive; drive <= DriveTable::Last; ++drive) {
            if (!Drives[drive].Root.isEmpty()) {
                Combo1->addItem(Drives[drive].Root);
            }
        }
        Combo1->setCurrentIndex(-1);
    }
    if (Setting.ManualDiskSelect == 1) {
        Check2->setChecked(true);
        selectRememberedDrive();
    } else {
        Combo1->setCurrentIndex(-1);
        DeviceDrive = DeviceNotFound;
        Setting.ManualDiskIndex = -1;
        // The player that the device search marked is chosen again, so the opening keeps it.
        for (int drive = DriveTable::FirstFilled; drive <= DriveTable::Last; ++drive) {
            if (Drives[drive].DeviceMark == UsbDiskMark) {
                Combo1->setCurrentIndex(Combo1->findText(Drives[drive].Root, Qt::MatchExactly));
            }
        }
    }
    const bool shown = !Combo1->currentText().isEmpty();
    enableEntries({"mnuSyncFiles", "mnuTransfer2disk", "mnuMove2Disk"}, shown);
    if (shown) {
        cmdFormatDisk->setEnabled(true);
    }
}

void dlgOption::ApplyOptions() {
    storeValue(CheckFont, Setting.CheckFont);
    storeValue(chkSynMp3Files, Setting.CheckMp3Files);
    storeValue(chkSynMyDoc, Setting.CheckMyDoc);
    storeValue(chkSynMyFavorite, Setting.CheckMyFav);
    storeValue(Check1_0, Setting.EnSubDirSearching);
    storeValue(Check3, Setting.EnUpdateMp3Tag);
    storeValue(Check7, Setting.AutoSaveTag);
    owner_.menuEntry(QStringLiteral("mnuAutoupdate"))->setChecked(Setting.AutoSaveTag != 0);
    enableEntries({"mnuSyncMp3Files"}, Setting.CheckMp3Files == 1);
    enableEntries({"mnuSyncDocFiles"}, Setting.CheckMyDoc == 1);
    enableEntries({"mnuSyncFavFiles"}, Setting.CheckMyFav == 1);
    const QFont windowFont = owner_.window->font();
    Setting.FontName = windowFont.family();
    Setting.FontSize = qint16(std::lround(windowFont.pointSizeF()));
    Setting.FontBold = windowFont.bold() ? SettingTrue : 0;
    Setting.FontItaly = windowFont.italic() ? SettingTrue : 0;
    storePosition(ImageCombo1, Setting.SyncMp3Select, 1);
    storePosition(ImageCombo2, Setting.SyncMyFav, 1);
    storePosition(ImageCombo3, Setting.SyncMyDoc, 1);
    storePosition(comReplaceMp3, Setting.ReplaceMp3, 0);
    storePosition(comReplaceDoc, Setting.ReplaceDoc, 0);
    storePosition(comReplaceFav, Setting.ReplaceFac, 0);
}

void dlgOption::OKButton_Click() {
    storeValue(chkSynMyDoc, Setting.CheckMyDoc);
    storeValue(chkSynMyFavorite, Setting.CheckMyFav);
    if (Setting.ManualDiskSelect == 1 && Combo1->currentText().isEmpty()) {
        Setting.ManualDiskSelect = 0;
    }
    accept();
}

void dlgOption::Command2_Click() {
    ApplyOptions();
    owner_.mnuSaveSetting_Click();
}

void dlgOption::Check1_Click() {
    owner_.menuEntry(QStringLiteral("mnuSubSearch"))->setChecked(Check1_0->isChecked());
}

void dlgOption::Check2_Click() {
    if (!Check2->isChecked()) {
        Combo1->setEnabled(false);
        Setting.ManualDiskSelect = 0;
        return;
    }
    Combo1->setEnabled(true);
    Setting.ManualDiskSelect = 1;
    selectRememberedDrive();
}

void dlgOption::selectRememberedDrive() {
    // -1 remembers none; a value no entry has selects nothing.
    const int position = Setting.ManualDiskIndex - FirstListedDrive;
    if (position >= 0 && position < Combo1->count()) {
        Combo1->setCurrentIndex(position);
    }
}

void dlgOption::Combo1_Click() {
    const bool chosen = !Combo1->currentText().isEmpty();
    if (chosen) {
        Setting.ManualDiskIndex = qint16(Combo1->currentIndex() + FirstListedDrive);
        DeviceDrive = Combo1->currentText();
    } else {
        DeviceDrive = DeviceNotFound;
    }
    cmdFormatDisk->setEnabled(chosen);
    enableEntries(PlayerEntries, chosen);
}

void dlgOption::enableEntries(const QStringList& names, bool on) {
    for (const QString& name : names) {
        owner_.menuEntry(name)->setEnabled(on);
    }
}
