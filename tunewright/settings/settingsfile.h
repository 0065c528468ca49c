#pragma once

#include <QString>

#include "tunewright/settings/settingrecord.h"

// "Mp3Setting.ini" in the program's folder, which keeps the stored options from one run to the
// next. The program is its only writer.
class SettingsFile {
public:
    static QString path();

    // The stored fields from the file; all 18 take their defaults when the file is absent
    // (missing, empty, hidden, system or not a file) or does not read whole. Tells nothing.
    static void read(SettingRecord& into);

    // Replaces the file with the record's stored fields, the old file whole until the new one
    // takes its place. The reason when nothing was written; empty when the file was written.
    static QString save(const SettingRecord& record);
};
