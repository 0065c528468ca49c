#pragma once

#include <QString>
#include <QTemporaryDir>

// A FAT32 volume mounted through FUSE: a real FAT driver in user space, with FAT's two-second
// times, for what the kernel's driver cannot be mounted for here. Unmounted when it goes.
class FatMount {
public:
    FatMount();
    ~FatMount();
    FatMount(const FatMount&) = delete;
    FatMount& operator=(const FatMount&) = delete;

    // Empty when mounted, else why not.
    QString error() const { return error_; }
    QString folder() const { return dir_.filePath(QStringLiteral("volume")); }

private:
    QTemporaryDir dir_;
    QString error_;
    bool mounted_ = false;
};
