#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// A drive's volume as Windows would report it.
struct VolumeInfo {
    quint32 serial = 0;
    QString label;
};

}  // namespace platform
