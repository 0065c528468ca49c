#pragma once

#include <QDateTime>
#include <QString>

// One listed file in the comparison by date.
struct SyncListEntry {
    QString Path;        // the list's line
    QDateTime WriteTime;  // GetFileWriteTime of it
    bool Keep = true;
};
