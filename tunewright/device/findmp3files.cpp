/*
 * Rebuilds the PC's or the player's list file. It writes a listing batch into the program's
 * folder, deletes the old list, and runs twcmd on the batch under the caller's wait. The two entry
 * points differ only in their batch lines and list file, and both write the same batch path.
 */
#include "tunewright/device/findmp3files.h"

#include <QCoreApplication>

#include "platform/files/winfiles.h"
#include "platform/files/winwrite.h"
#include "platform/machine/programfolder.h"
#include "platform/paths/winpath.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/drives.h"
#include "tunewright/device/listingbatch.h"
#include "tunewright/device/syncworkfiles.h"

namespace {

std::optional<QString> rebuild(const QList<ListingLine>& lines, const QString& batch,
                               const QString& list, ListingWait& wait) {
    // The program's folder is made on the first save of the settings, which may not have come.
    if (!platform::files::makeFolders(platform::winpath::folderPart(batch)) ||
        !platform::files::writeWhole(batch, ListingBatch::bytes(lines))) {
        return QStringLiteral("Cannot write ") + batch;
    }
    // The old list is deleted first, so a listing that writes nothing cannot leave the previous
    // list in place to pass the check below.
    if (platform::files::size(list) && !platform::files::remove(list)) {
        return QStringLiteral("Cannot delete ") + list;
    }
    const QString twcmd = QCoreApplication::applicationDirPath() + QStringLiteral("/twcmd");
    const std::unique_ptr<platform::HiddenProcess> listing =
        platform::HiddenProcess::start({twcmd, batch});
    if (!listing) {
        return QStringLiteral("Cannot start the listing ") + twcmd;
    }
    wait.wait(*listing);
    // The exit code is read only after wait returns.
    const int code = listing->exitCode();
    if (code != 0) {
        // For example, exit code 2 gives "The listing of <batch path> failed (2)".
        return QStringLiteral("The listing of %1 failed (%2)").arg(batch).arg(code);
    }
    // A zero exit code alone is not success; the list must also be there afterwards.
    if (!platform::files::size(list)) {
        return QStringLiteral("The listing left no ") + list;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> FindPcMp3Files(ListingWait& wait) {
    const QString folder = platform::programFolder();
    // The PC's lines come from the drive table, the player's drive and the program folder; the
    // player's lines need no drive table.
    return rebuild(ListingBatch::pcLines(Drives, DeviceDrive, folder),
                   SyncWorkFiles::path(folder, SyncWorkFiles::Batch),
                   SyncWorkFiles::path(folder, SyncWorkFiles::PcList), wait);
}

std::optional<QString> FindUsbMp3Files(ListingWait& wait) {
    const QString folder = platform::programFolder();
    return rebuild(ListingBatch::playerLines(DeviceDrive, folder),
                   SyncWorkFiles::path(folder, SyncWorkFiles::Batch),
                   SyncWorkFiles::path(folder, SyncWorkFiles::PlayerList), wait);
}
