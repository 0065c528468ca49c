#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace platform {

class Machine;

// Formats the disk that machine.ini's [DriveDisks] gives a drive (a disk image or a block device
// of [Disks]) with mkfs.fat, or the stick the desktop's storage service had mounted at the
// drive's folder when the machine was read. Nothing else is ever formatted: a drive that is
// only a folder is refused before anything is opened.
class DiskFormat {
public:
    enum class Fat { Fat16, Fat32 };
    // Told the bytes zeroed so far and the total; false stops the zeroing (the volume is then
    // still given its empty file system).
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    struct Request {
        QChar letter;
        Fat fat = Fat::Fat16;
        QString label;       // empty: mkfs.fat writes its own "NO NAME"
        bool quick = true;   // false: zeros over the volume first
        Progress progress;   // may be empty
    };

    // Empty on success, else the message to show. A volume the desktop's removable-storage
    // service serves gets the FAT type that service chooses.
    static QString format(const Machine& machine, const Request& request);
    // The bytes of the volume a format would replace; -1 when not known.
    static qint64 capacity(const Machine& machine, QChar letter);
};

}  // namespace platform
