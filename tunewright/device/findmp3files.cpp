#include "tunewright/device/findmp3files.h"

#include <QCoreApplication>

#include "platform/files/winfiles.h"
#include "platform/files/winwrite.h"
#include "platform/machine/programfolder.h"
#include "platform/paths/winpath.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/comparesynclists.h"
#include "tunewright/device/drives.h"
#include "tunewright/device/listingbatch.h"
#include "tunewright/device/syncworkfiles.h"

namespace {

// twcmd's exit code for a listing that left out roots it could not read.
constexpr int RootsUnread = 4;

QString unreadFile() {
    return SyncWorkFiles::path(platform::programFolder(), SyncWorkFiles::Unread);
}

// Rebuilds the list; where unreadOk, roots the listing could not read are left out (and named
// in the unread file) rather than failing it.
std::optional<QString> rebuild(const QList<ListingLine>& lines, const QString& batch,
                               const QString& list, ListingWait& wait, bool unreadOk) {
    // The program's folder is made on the first save of the settings, which may not have come.
    if (!platform::files::makeFolders(platform::winpath::folderPart(batch)) ||
        !platform::files::writeWhole(batch, ListingBatch::bytes(lines))) {
        return QStringLiteral("Cannot write ") + batch;
    }
    QStringList old{list};
    if (unreadOk) {
        old.append(unreadFile());
    }
    for (const QString& file : old) {
        if (platform::files::size(file) && !platform::files::remove(file)) {
            return QStringLiteral("Cannot delete ") + file;
        }
    }
    const QString twcmd = QCoreApplication::applicationDirPath() + QStringLiteral("/twcmd");
    const std::unique_ptr<platform::HiddenProcess> listing =
        platform::HiddenProcess::start({twcmd, batch});
    if (!listing) {
        return QStringLiteral("Cannot start the listing ") + twcmd;
    }
    wait.wait(*listing);
    const int code = listing->exitCode();
    if (code != 0 && !(unreadOk && code == RootsUnread)) {
        return QStringLiteral("The listing of %1 failed (%2)").arg(batch).arg(code);
    }
    if (!platform::files::size(list)) {
        return QStringLiteral("The listing left no ") + list;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> FindPcMp3Files(ListingWait& wait) {
    const QString folder = platform::programFolder();
    return rebuild(ListingBatch::pcLines(Drives, DeviceDrive, folder),
                   SyncWorkFiles::path(folder, SyncWorkFiles::Batch),
                   SyncWorkFiles::path(folder, SyncWorkFiles::PcList), wait, true);
}

std::optional<QString> FindUsbMp3Files(ListingWait& wait) {
    const QString folder = platform::programFolder();
    return rebuild(ListingBatch::playerLines(DeviceDrive, folder),
                   SyncWorkFiles::path(folder, SyncWorkFiles::Batch),
                   SyncWorkFiles::path(folder, SyncWorkFiles::PlayerList), wait, false);
}

QStringList UnreadPcDrives() {
    std::optional<QStringList> roots = ReadSyncList(unreadFile());
    return roots.value_or(QStringList());
}
