/*
 * Fills the options dialog from Setting and the drive table on its first show, and writes the
 * controls back into Setting whenever it closes or "Save Setting" is pressed. boxOptions and
 * listOptions bind each check box and list to a SettingRecord field through member pointers, so
 * showing and storing walk the same pairs. Choosing a drive updates DeviceDrive and
 * ManualDiskIndex. Each change of option or drive also enables or disables entries of the owner's
 * menu, found by name.
 */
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

// Each row is a sync direction's caption and theme icon name; a row's index plus 1 is its stored
// value.
const char* const Directions[][2] = {
    {"PC -->  USB", "go-next"}, {"PC <--  USB", "go-previous"}, {"PC <--> USB", "view-refresh"}};
const QStringList ReplaceModes = {"All File", "By Date", "By Manual"};
const QStringList PlayerEntries = {"mnuDeleteSelectFile", "mnuTransfer2disk", "mnuMove2Disk",
                                   "mnuSyncFiles"};
constexpr int FirstListedDrive = 4;  // D:

// A box shows 0 clear and 1 ticked; any other value neither, and it is kept unless the user
// changes the box.
void showValue(QCheckBox* box, qint16 value) {
    box->setCheckState(value == 1   ? Qt::Checked
                       : value == 0 ? Qt::Unchecked
                                    : Qt::PartiallyChecked);
}

// Stores 1 and 0, not SettingTrue as ApplyOptions does for the font flags.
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
    // Example: stored 2 selects index 1, "PC <--  USB"; 0 is taken as the first item; 7 gives -1,
    // a list showing nothing, whose field ApplyOptions then leaves as it is.
    list->setCurrentIndex(value == 0 ? 0 : value >= 1 && value <= 3 ? value - 1 : -1);
}

void showReplaceMode(QComboBox* list, qint16 value) {
    list->addItems(ReplaceModes);
    // The index is the stored value itself, matching first 0 in listOptions: stored 2 selects "By
    // Manual".
    list->setCurrentIndex(value >= 0 && value < ReplaceModes.size() ? value : -1);
}

}  // namespace

// Each pair ties a box to the field it shows and stores; a box listed here is handled by both
// Form_Activate and ApplyOptions.
QList<dlgOption::BoxOption> dlgOption::boxOptions() const {
    return {{CheckFont, &SettingRecord::CheckFont},
            {chkSynMp3Files, &SettingRecord::CheckMp3Files},
            {chkSynMyDoc, &SettingRecord::CheckMyDoc},
            {chkSynMyFavorite, &SettingRecord::CheckMyFav},
            {Check1_0, &SettingRecord::EnSubDirSearching},
            {Check3, &SettingRecord::EnUpdateMp3Tag},
            {Check7, &SettingRecord::AutoSaveTag}};
}

// The last value is added to the list's index on storing: the direction lists are offset by 1, the
// replace lists by 0.
QList<dlgOption::ListOption> dlgOption::listOptions() const {
    return {{ImageCombo1, &SettingRecord::SyncMp3Select, showDirection, 1},
            {ImageCombo2, &SettingRecord::SyncMyFav, showDirection, 1},
            {ImageCombo3, &SettingRecord::SyncMyDoc, showDirection, 1},
            {comReplaceMp3, &SettingRecord::ReplaceMp3, showReplaceMode, 0},
            {comReplaceDoc, &SettingRecord::ReplaceDoc, showReplaceMode, 0},
            {comReplaceFav, &SettingRecord::ReplaceFac, showReplaceMode, 0}};
}

void dlgOption::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Form_Activate runs on the first show only, so showing the same dialog again does not append
    // the lists' items a second time.
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

// Every way of closing passes here (accept from OK, reject from the close box), so Setting is
// stored even when the dialog is dismissed.
void dlgOption::done(int result) {
    ApplyOptions();
    QDialog::done(result);
}

void dlgOption::Form_Activate() {
    // Centres the dialog on its screen: a 1920-wide screen and a 520-wide dialog put the left edge
    // at (1920 - 520) / 2 = 700.
    if (const QScreen* shown = screen()) {
        const QRect area = shown->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Cleared so that the font check below shows only what the player holds.
    for (QLabel* picture : Picture1) {
        picture->clear();
    }
    for (const BoxOption& option : boxOptions()) {
        showValue(option.box, Setting.*option.field);
    }
    // The menu's mark follows the box from the opening on, also where the box stays as made.
    Check1_Click();
    // "Auto Check/Install Fonts" shows the stored value before the check reads it.
    installFontsOnOpening();
    for (const ListOption& option : listOptions()) {
        option.fill(option.list, Setting.*option.field);
    }
    {
        // A list that gets its first item selects it; this one starts without a choice.
        const QSignalBlocker filling(Combo1);
        // Only drives that have a root are listed, from D: on; Combo1_Click and
        // selectRememberedDrive turn a list position back into a drive number by adding
        // FirstListedDrive.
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
        // Automatic choice: the remembered drive and DeviceDrive are dropped first; selecting the
        // marked player below runs Combo1_Click, which sets both again.
        DeviceDrive = DeviceNotFound;
        Setting.ManualDiskIndex = -1;
        // The player that the device search marked is chosen again, so the opening keeps it.
        for (int drive = DriveTable::FirstFilled; drive <= DriveTable::Last; ++drive) {
            if (Drives[drive].DeviceMark == UsbDiskMark) {
                // If several drives carry the mark, the last one in table order is selected.
                Combo1->setCurrentIndex(Combo1->findText(Drives[drive].Root, Qt::MatchExactly));
            }
        }
    }
    const bool shown = !Combo1->currentText().isEmpty();
    // Disables these entries when no drive is shown; when one is, Combo1_Click has already enabled
    // them.
    enableEntries({"mnuSyncFiles", "mnuTransfer2disk", "mnuMove2Disk"}, shown);
    if (shown) {
        cmdFormatDisk->setEnabled(true);
    }
}

void dlgOption::ApplyOptions() {
    for (const BoxOption& option : boxOptions()) {
        storeValue(option.box, Setting.*option.field);
    }
    // The mark follows any non-zero AutoSaveTag, while the sync entries below need exactly 1.
    owner_.menuEntry(QStringLiteral("mnuAutoupdate"))->setChecked(Setting.AutoSaveTag != 0);
    enableEntries({"mnuSyncMp3Files"}, Setting.CheckMp3Files == 1);
    enableEntries({"mnuSyncDocFiles"}, Setting.CheckMyDoc == 1);
    enableEntries({"mnuSyncFavFiles"}, Setting.CheckMyFav == 1);
    const QFont windowFont = owner_.window->font();
    Setting.FontName = windowFont.family();
    // Example: a 9.5-point window font is stored as 10.
    Setting.FontSize = qint16(std::lround(windowFont.pointSizeF()));
    Setting.FontBold = windowFont.bold() ? SettingTrue : 0;
    Setting.FontItaly = windowFont.italic() ? SettingTrue : 0;
    for (const ListOption& option : listOptions()) {
        // A list that shows nothing keeps the field.
        if (option.list->currentIndex() >= 0) {
            // Example: ImageCombo2 at index 2 stores SyncMyFav 3; comReplaceDoc at index 1 stores
            // 1.
            Setting.*option.field = qint16(option.list->currentIndex() + option.first);
        }
    }
}

void dlgOption::OKButton_Click() {
    // A manual choice with no drive shown falls back to automatic, so the next opening searches
    // for the marked player instead.
    if (Setting.ManualDiskSelect == 1 && Combo1->currentText().isEmpty()) {
        Setting.ManualDiskSelect = 0;
    }
    accept();
}

void dlgOption::Command2_Click() {
    // Stores the controls first so that the saved file holds what the dialog shows.
    ApplyOptions();
    owner_.mnuSaveSetting_Click();
}

void dlgOption::Check1_Click() {
    // Only a tick sets the mark: the grey state of another stored value does not.
    owner_.menuEntry(QStringLiteral("mnuSubSearch"))
        ->setChecked(Check1_0->checkState() == Qt::Checked);
}

void dlgOption::Check2_Click() {
    // Unticking disables the list but keeps its selection and DeviceDrive.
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
    // Example: ManualDiskIndex 6 selects position 2; -1 gives -5, and nothing is selected.
    if (position >= 0 && position < Combo1->count()) {
        Combo1->setCurrentIndex(position);
    }
}

void dlgOption::Combo1_Click() {
    const bool chosen = !Combo1->currentText().isEmpty();
    if (chosen) {
        // Position 0 stands for drive 4, D:.
        Setting.ManualDiskIndex = qint16(Combo1->currentIndex() + FirstListedDrive);
        DeviceDrive = Combo1->currentText();
    } else {
        DeviceDrive = DeviceNotFound;
    }
    cmdFormatDisk->setEnabled(chosen);
    enableEntries(PlayerEntries, chosen);
}

void dlgOption::cmdFormatDisk_Click() {
    FormatDisk();
}

void dlgOption::FormatDisk() {
    setByFamily();
    const QString root = Combo1->currentText();
    // When RunFormatPrompt returns true, the dialog closes, and done stores its controls.
    if (RunFormatPrompt(root, QStringLiteral("Format ") + root, SHFD_FORMAT_QUICK)) {
        close();
    }
}

void dlgOption::enableEntries(const QStringList& names, bool on) {
    for (const QString& name : names) {
        // menuEntry must return an action for every name passed here, since its result is used
        // without a check.
        owner_.menuEntry(name)->setEnabled(on);
    }
}
