#pragma once

#include <QString>
#include <QtGlobal>

// A stored truth value: true is -1.
inline constexpr qint16 SettingTrue = -1;

// The option values: 18 kept in the settings file, then two that live for the run only.
struct SettingRecord {
    qint16 CheckFont = 0;
    qint16 CheckMp3Files = 0;
    qint16 CheckMyDoc = 0;
    qint16 CheckMyFav = 0;
    qint16 EnSubDirSearching = 0;
    qint16 EnUpdateMp3Tag = 0;
    QString CustomFontSelect;
    QString FontName;
    qint16 FontSize = 0;
    qint16 FontBold = 0;
    qint16 FontItaly = 0;
    qint16 SyncMp3Select = 0;
    qint16 SyncMyDoc = 0;
    qint16 SyncMyFav = 0;
    qint16 ReplaceMp3 = 0;
    qint16 ReplaceDoc = 0;
    qint16 ReplaceFac = 0;
    qint16 AutoSaveTag = 0;
    qint16 ManualDiskSelect = 0;
    qint16 ManualDiskIndex = 0;

    // The 18 stored fields take the values a run without a settings file has; the run-only
    // fields stay.
    void setStoredDefaults();
    bool operator==(const SettingRecord&) const = default;
};

// The program's options, all 0 or empty until the settings file is read.
extern SettingRecord Setting;
