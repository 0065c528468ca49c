#include "tests/support/fatmount.h"

#include <sys/vfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "tests/support/fattools.h"

namespace {

// Whether a process still has the file open: the driver writes its last sectors (the clean
// mark among them) after the unmount has returned.
bool heldOpen(const QString& file) {
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
            if (QFileInfo(fds.filePath(fd)).symLinkTarget() == file) {
                return true;
            }
        }
    }
    return false;
}

// Whether a file system in user space serves the folder. The driver exits 0 even where it could
// not open /dev/fuse, leaving a plain folder that would let every FAT test pass unseen.
bool servedByFuse(const QString& folder) {
    constexpr long kFuseMagic = 0x65735546;
    struct statfs status {};
    return statfs(QFile::encodeName(folder).constData(), &status) == 0 &&
           long(status.f_type) == kFuseMagic;
}

}  // namespace

FatMount::FatMount() {
    QFile file(image());
    if (!file.open(QIODevice::WriteOnly) || !file.resize(64LL * 1024 * 1024)) {
        error_ = QStringLiteral("cannot make ") + image();
        return;
    }
    file.close();
    QDir(dir_.path()).mkdir(QStringLiteral("volume"));
    const FatTools::Run made = FatTools::run(QStringLiteral("mkfs.fat"),
                                             {QStringLiteral("-F"), QStringLiteral("32"), image()});
    const FatTools::Run mount = made.exitCode == 0
                                    ? FatTools::run(QStringLiteral("fusefat"),
                                                    {QStringLiteral("-o"), QStringLiteral("rw+"),
                                                     image(), folder()})
                                    : made;
    mounted_ = mount.exitCode == 0 && servedByFuse(folder());
    if (!mounted_) {
        error_ = mount.exitCode == 0 ? QStringLiteral("no FUSE mount at ") + folder() + QStringLiteral(": ") +
                                           mount.output
                                     : mount.output;
    }
}

FatMount::~FatMount() {
    unmount();
}

void FatMount::unmount() {
    if (mounted_) {
        FatTools::run(QStringLiteral("fusermount"), {QStringLiteral("-u"), folder()});
        mounted_ = false;
        const QString file = QFileInfo(image()).canonicalFilePath();
        for (int wait = 0; wait < 100 && heldOpen(file); ++wait) {
            QThread::msleep(50);
        }
    }
}
