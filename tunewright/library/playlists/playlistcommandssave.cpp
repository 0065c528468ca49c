// Saving the play list: the playlist first, then, with the player there, its list file.
#include "platform/dialogs/savefileprompt.h"
#include "platform/files/winattributes.h"
#include "platform/files/winfiles.h"
#include "platform/files/winwrite.h"
#include "platform/machine/ansicodec.h"
#include "platform/paths/shortpaths.h"
#include "tunewright/device/devicedrive.h"
#include "tunewright/library/playlists/devicelistfile.h"
#include "tunewright/library/playlists/devicelistname.h"
#include "tunewright/library/playlists/playlistcommands.h"
#include "tunewright/library/playlists/playlistwriter.h"
#include "tunewright/library/songs/songlistview.h"

namespace files = platform::files;

namespace {

constexpr unsigned AllAttributes = ~0u;
constexpr int NameItem = 1;

}  // namespace

// The steps run in a fixed order: encode, check read-only, write, restore attributes, report songs
// left out, then write the device list. Any failure up to the write returns before the device list
// is written. A report of songs left out does not stop it.
void PlaylistCommands::mnuSave_Click() {
    const std::optional<QString> m3u =
        platform::askSaveFile(QString(), QStringLiteral("MP3 Files(*.m3u)|*.m3u"));
    if (!m3u || m3u->isEmpty()) {
        return;
    }
    const ListRowModel& rows = parts_.ListView2->rows();
    // The paths come in row order. leftOut holds indices into this list, as used below.
    const QStringList paths = PlayListPaths(rows);
    const platform::AnsiCodec codec = platform::AnsiCodec::system();
    const PlaylistBytes playlist = EncodePlaylist(paths, codec);
    // A file marked read-only is the user's word that it stays as it is.
    const unsigned old = files::attributesAt(*m3u);
    // A read-only playlist stops the save before any write, so the player's list file is not
    // written either.
    if ((old & files::ReadOnly) != 0) {
        tell(*m3u + QStringLiteral("\nThe playlist is read-only and was not replaced."));
        return;
    }
    if (!files::writeWhole(*m3u, playlist.bytes)) {
        tell(*m3u + QStringLiteral("\nThe playlist cannot be written."));
        return;
    }
    // The new file keeps the attributes the old one had.
    if (old != 0) {
        files::setAttributesAt(*m3u, old, AllAttributes);
    }
    if (!playlist.leftOut.isEmpty()) {
        const qsizetype first = playlist.leftOut.first();
        // The first song left out is named by its path, or by its Name column when the path is
        // empty.
        const QString firstSong = paths.at(first).isEmpty()
                                      ? rows.subItem(int(first), NameItem)
                                      : paths.at(first);
        tell(QStringLiteral("%1 song(s) were left out of %2: the system's code page cannot hold "
                            "their paths. The first: %3")
                 .arg(playlist.leftOut.size())
                 .arg(*m3u, firstSong));
    }
    // The player's list file is written only when the player's drive is known.
    if (PlayerDriveKnown()) {
        SaveDeviceList(*m3u, paths);
    }
}

void PlaylistCommands::SaveDeviceList(const QString& m3uPath, const QStringList& paths) {
    // The list file goes on DeviceDrive, in the folders of the playlist.
    const QString name = DeviceListFileName(m3uPath, DeviceDrive);
    // A fresh ShortPaths is made for each save.
    platform::ShortPaths shortPaths;
    const QByteArray bytes = DeviceListFile(paths, shortPaths, platform::AnsiCodec::system());
    // The old file, whatever its attributes, is replaced only by a complete new one.
    if (!files::writeWhole(name, bytes)) {
        tell(name + QStringLiteral("\nThe player's list file cannot be written."));
        return;
    }
    // Each write is followed by marking the file read-only and hidden. If that fails, the file
    // stays written and only a message is shown.
    if (!files::setAttributesAt(name, files::ReadOnly | files::Hidden, AllAttributes)) {
        tell(name + QStringLiteral("\nThe player's list file cannot be made read-only and hidden."));
    }
}
