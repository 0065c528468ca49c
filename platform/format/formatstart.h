#pragma once

#include <QChar>
#include <QString>

#include "platform/format/diskformat.h"

namespace platform {

// What the user set in the format dialog when pressing Start.
struct FormatChoice {
    DiskFormat::Fat fat = DiskFormat::Fat::Fat16;
    QString label;  // as typed
    bool quick = true;
};

// Start in the format dialog: a label FAT cannot hold is told and nothing is formatted;
// otherwise the drive is formatted and the outcome told, through the prompts. True when it was
// formatted.
bool FormatStart(QChar letter, const FormatChoice& choice, const DiskFormat::Progress& progress);

}  // namespace platform
