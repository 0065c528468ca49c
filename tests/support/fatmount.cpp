#include "tests/support/fatmount.h"

#include <QDir>
#include <QFile>

#include "tests/support/fattools.h"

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
    mounted_ = mount.exitCode == 0;
    if (!mounted_) {
        error_ = mount.output;
    }
}

FatMount::~FatMount() {
    unmount();
}

void FatMount::unmount() {
    if (mounted_) {
        FatTools::run(QStringLiteral("fusermount"), {QStringLiteral("-u"), folder()});
        mounted_ = false;
    }
}
