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
    // The image the volume lives in, held open by the FUSE driver while mounted.
    QString image() const { return dir_.filePath(QStringLiteral("volume.img")); }
    // Unmounts now, so the image can be checked as the driver left it.
    void unmount();

private:
    QTemporaryDir dir_;
    QString error_;
    bool mounted_ = false;
};
