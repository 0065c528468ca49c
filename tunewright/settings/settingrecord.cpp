/*
 * Defines the global Setting. Resetting builds a fresh default record and copies it over, carrying
 * only ManualDiskSelect and ManualDiskIndex across.
 */
#include "tunewright/settings/settingrecord.h"

SettingRecord Setting;

void SettingRecord::setStoredDefaults() {
    SettingRecord defaults;
    defaults.CheckFont = 1;
    defaults.EnSubDirSearching = 1;
    defaults.EnUpdateMp3Tag = 1;
    defaults.FontSize = 8;
    defaults.SyncMp3Select = 1;
    defaults.SyncMyDoc = 1;
    defaults.SyncMyFav = 1;
    defaults.ReplaceMp3 = 2;
    defaults.ReplaceDoc = 2;
    defaults.ReplaceFac = 2;
    defaults.ManualDiskSelect = ManualDiskSelect;
    defaults.ManualDiskIndex = ManualDiskIndex;
    *this = defaults;
}
