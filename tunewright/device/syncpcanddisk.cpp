#include "tunewright/device/syncpcanddisk.h"

#include <QHash>

#include "platform/files/winfolders.h"
#include "platform/files/winwrite.h"
#include "platform/machine/programfolder.h"
#include "platform/machine/specialfolder.h"
#include "platform/paths/winpath.h"
#include "tunewright/device/browsefolder.h"
#include "tunewright/device/buildcopylist.h"
#include "tunewright/device/comparesynclists.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/device/devicemessage.h"
#include "tunewright/device/findmp3files.h"
#include "tunewright/device/latercopies.h"
#include "tunewright/device/rebasepathlist.h"
#include "tunewright/device/shellcopyfiles.h"
#include "tunewright/device/syncoptions.h"
#include "tunewright/device/syncworkfiles.h"
#include "tunewright/settings/settingrecord.h"

namespace {

using Button = platform::Prompts::Button;

// RebasePathList's mode for paths kept below a user folder.
constexpr int BelowFolder = 1;

struct KindOptions {
    qint16 takesPart;
    qint16 direction;
    qint16 mode;
};

KindOptions optionsOf(int kind) {
    switch (kind) {
    case 1:
        return {Setting.CheckMp3Files, Setting.SyncMp3Select, Setting.ReplaceMp3};
    case 2:
        return {Setting.CheckMyFav, Setting.SyncMyFav, Setting.ReplaceFac};
    default:
        return {Setting.CheckMyDoc, Setting.SyncMyDoc, Setting.ReplaceDoc};
    }
}

bool validMode(int mode) {
    return mode == AllFile || mode == ByDate || mode == ByManual;
}

// Each source with its place below the root: the path less its drive ("C:\Music\a.mp3" below
// "E:\" is "E:\Music\a.mp3").
QList<CopyPair> belowRoot(const QStringList& sources, const QString& root) {
    const QStringList destinations = RebasePathList(sources, root, AllFile);
    QList<CopyPair> pairs;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        pairs.append({sources[i], destinations[i]});
    }
    return pairs;
}

// Rebuilds a list; false when the run is to end (the failure told, unless the user ended it).
bool rebuilt(std::optional<QString> (*find)(ListingWait&), ListingWait& wait) {
    const std::optional<QString> failure = find(wait);
    if (wait.runEnded()) {
        return false;
    }
    if (failure) {
        DeviceMessage(*failure);
    }
    return !failure;
}

std::optional<QStringList> readList(const QString& name, bool needed) {
    if (!needed) {
        return QStringList();
    }
    const QString path = SyncWorkFiles::path(platform::programFolder(), name);
    std::optional<QStringList> lines = ReadSyncList(path);
    if (!lines) {
        DeviceMessage(QStringLiteral("Cannot read ") + path);
    }
    return lines;
}

// Rebuilds the PC's list; the drives it could not read are noted, to be told after the copy.
bool pcRebuilt(ListingWait& wait, QStringList& unread) {
    if (!rebuilt(&FindPcMp3Files, wait)) {
        return false;
    }
    unread = UnreadPcDrives();
    return true;
}

// The MP3 files of the side the direction names that are to go to the other side.
QStringList mp3Sources(const KindOptions& options, ListingWait& wait, QStringList& unread) {
    const bool toPlayer = options.direction == PcToUsb;
    const bool byDate = options.mode == ByDate;
    const auto listPc = [&] { return pcRebuilt(wait, unread); };
    const auto listPlayer = [&] { return rebuilt(&FindUsbMp3Files, wait); };
    if (!(toPlayer ? listPc() : listPlayer()) ||
        (byDate && !(toPlayer ? listPlayer() : listPc()))) {
        return {};
    }
    const std::optional<QStringList> pc = readList(SyncWorkFiles::PcList, toPlayer || byDate);
    const std::optional<QStringList> player =
        pc ? readList(SyncWorkFiles::PlayerList, !toPlayer || byDate) : std::nullopt;
    if (!player) {
        return {};
    }
    return CompareSyncLists(toPlayer ? QStringLiteral("PC") : QStringLiteral("USB"), options.mode,
                            *pc, *player);
}

// Whether the user picked a folder on the player, or took the player's root instead.
bool pickedOnPlayer() {
    QString folder = BrowseFolder();
    if (folder.isEmpty()) {
        return false;
    }
    while (!folder.contains(DeviceDrive)) {
        if (DeviceMessage(QStringLiteral("Not a Usb Disk path, Select Others? "),
                          platform::Prompts::Buttons::RetryCancel) != Button::Retry) {
            DeviceMessage(QStringLiteral("Use Default Disk Path: ") + DeviceDrive);
            break;
        }
        folder = BrowseFolder();
    }
    return true;
}

// The PC folder the user picks for the player's files; "C:\" when none off the player is.
QString pickedOnPc() {
    QString folder = BrowseFolder();
    while (!folder.isEmpty() && folder.contains(DeviceDrive)) {
        if (DeviceMessage(QStringLiteral("Can not Select USB Disk!"),
                          platform::Prompts::Buttons::RetryCancel) != Button::Retry) {
            folder.clear();
            break;
        }
        folder = BrowseFolder();
    }
    if (folder.isEmpty()) {
        folder = QStringLiteral("C:\\");
        DeviceMessage(QStringLiteral("Use Default Disk Path: ") + folder);
    }
    return folder;
}

// The same path less its drive on both sides is one file. Of the PC's drives the copy written
// last stands for it; a file the PC does not have goes to C:, where the next listing finds it.
QList<CopyPair> bothWaysMp3Pairs(const QStringList& pc, const QStringList& player) {
    const QList<CopyPair> toPlayer = LatestPerDestination(belowRoot(pc, DeviceDrive));
    QHash<QString, QString> onPc;
    for (const CopyPair& pair : toPlayer) {
        onPc.insert(pair.destination.mid(2).toCaseFolded(), pair.source);
    }
    QList<CopyPair> pairs = toPlayer;
    for (const CopyPair& pair : belowRoot(player, QStringLiteral("C:\\"))) {
        pairs.append({pair.source, onPc.value(pair.source.mid(2).toCaseFolded(), pair.destination)});
    }
    return LaterCopies(pairs);
}

QList<CopyPair> bothWaysMp3(ListingWait& wait, QStringList& unread) {
    if (!pcRebuilt(wait, unread) || !rebuilt(&FindUsbMp3Files, wait)) {
        return {};
    }
    const std::optional<QStringList> pc = readList(SyncWorkFiles::PcList, true);
    const std::optional<QStringList> player =
        pc ? readList(SyncWorkFiles::PlayerList, true) : std::nullopt;
    return player ? bothWaysMp3Pairs(*pc, *player) : QList<CopyPair>();
}

QList<CopyPair> oneWayMp3(const KindOptions& options, ListingWait& wait, QStringList& unread) {
    const QStringList sources = mp3Sources(options, wait, unread);
    if (sources.isEmpty()) {
        return {};
    }
    QList<CopyPair> pairs;
    if (options.direction == PcToUsb) {
        // Of the same path on two PC drives only the copy written last goes.
        pairs = LatestPerDestination(belowRoot(sources, DeviceDrive));
        if (options.mode == ByDate) {
            pairs = LaterCopies(pairs);
        }
        if (pairs.isEmpty() || !pickedOnPlayer()) {
            return {};
        }
        return pairs;
    }
    pairs = belowRoot(sources, pickedOnPc());
    return options.mode == ByDate ? LaterCopies(pairs) : pairs;
}

// The MP3 files to copy; unread gets the PC's drives the listing could not read.
PathLists mp3Copies(const KindOptions& options, ListingWait& wait, QStringList& unread) {
    PathLists paths;
    if (!validMode(options.mode)) {
        return paths;
    }
    if (options.direction == BothWays) {
        AddPairs(paths, bothWaysMp3(wait, unread));
    } else if (options.direction == PcToUsb || options.direction == UsbToPc) {
        AddPairs(paths, oneWayMp3(options, wait, unread));
    }
    return paths;
}

// The user folder of the kind, told when it is not there. A missing one is made when the
// player's files are to go into it.
QString userFolder(int kind, bool make) {
    const bool favorites = kind == 2;
    const QString name = favorites ? QStringLiteral("Favorites") : QStringLiteral("My Documents");
    const QString folder = platform::specialFolderPath(favorites ? platform::CSIDL_FAVORITES
                                                                 : platform::CSIDL_PERSONAL);
    if (folder.isEmpty()) {
        DeviceMessage(QStringLiteral("No %1 folder on any drive: nothing copied").arg(name));
    } else if (!platform::files::folderExists(folder)) {
        if (!make) {
            DeviceMessage(
                QStringLiteral("The %1 folder %2 is missing: nothing copied").arg(name, folder));
            return {};
        }
        if (!platform::files::makeFolders(folder)) {
            DeviceMessage(QStringLiteral("Cannot make the folder %1: nothing copied").arg(folder));
            return {};
        }
    }
    return folder;
}

// The files of one folder's tree that are to go below the other folder, with their places there.
void addFolderCopies(PathLists& paths, const QString& from, const QString& to, int mode,
                     const FolderTreeWalk& walk) {
    const QStringList sources = BuildCopyList(walk(from), from, to, mode);
    const QStringList destinations = RebasePathList(sources, to, BelowFolder, from);
    for (qsizetype i = 0; i < sources.size(); ++i) {
        paths.add(sources[i], destinations[i]);
    }
}

PathLists userFolderCopies(int kind, const KindOptions& options, const FolderTreeWalk& walk) {
    PathLists paths;
    const bool fromPc = options.direction == PcToUsb || options.direction == BothWays;
    const bool fromPlayer = options.direction == UsbToPc || options.direction == BothWays;
    if (!fromPc && !fromPlayer) {
        return paths;
    }
    const QString user = userFolder(kind, fromPlayer);
    if (user.isEmpty()) {
        return paths;
    }
    const QString player =
        platform::winpath::join(DeviceDrive, platform::winpath::namePart(user));
    if (options.direction == BothWays && !platform::files::folderExists(player) &&
        !platform::files::makeFolders(player)) {
        DeviceMessage(QStringLiteral("Cannot make the folder %1: nothing copied").arg(player));
        return paths;
    }
    // Both ways, a file on both sides goes only from the side it was written on later, so
    // neither side's newer copy is lost whatever the mode; both lists are made before the copy.
    const bool bothWays = options.direction == BothWays;
    const int mode = bothWays && validMode(options.mode) ? int(ByDate) : options.mode;
    if (fromPc) {
        addFolderCopies(paths, user, player, mode, walk);
    }
    if (fromPlayer && platform::files::folderExists(player)) {
        addFolderCopies(paths, player, user, mode, walk);
    }
    return paths;
}

}  // namespace

void SyncPcAndDisk(int kind, ListingWait& wait, const FolderTreeWalk& walk) {
    const KindOptions options = optionsOf(kind);
    if (options.takesPart != 1 || !PlayerDriveKnown()) {
        return;
    }
    QStringList unread;
    const PathLists paths =
        kind == 1 ? mp3Copies(options, wait, unread) : userFolderCopies(kind, options, walk);
    if (!paths.isEmpty()) {
        ShellCopyFiles(paths, SyncCopyFlags(kind, options.mode));
    }
    if (!unread.isEmpty()) {
        DeviceMessage(QStringLiteral("Could not read %1: the MP3 files there were left out")
                          .arg(unread.join(QStringLiteral(", "))));
    }
}
