// Opening a playlist: its songs replace the song list and fill the play list.
#include "tunewright/library/playlists/playlistcommands.h"

#include <QAction>

#include "platform/prompts/prompts.h"
#include "tunewright/library/controls/frmpbar.h"
#include "tunewright/library/playlists/playlistlines.h"
#include "tunewright/library/playlists/playlistreader.h"
#include "tunewright/library/songs/listpanels.h"
#include "tunewright/library/songs/songsleftout.h"

PlaylistCommands::PlaylistCommands(const WindowParts& parts) : parts_(parts) {
    // Both commands are found by menu entry name, with the window as the connection context.
    QObject::connect(parts_.menuEntry(QStringLiteral("mnuPlist")), &QAction::triggered,
                     parts_.window, [this] { mnuPlist_Click(); });
    QObject::connect(parts_.menuEntry(QStringLiteral("mnuSave")), &QAction::triggered,
                     parts_.window, [this] { mnuSave_Click(); });
}

void PlaylistCommands::mnuPlist_Click() {
    const std::optional<QString> path =
        platform::prompts().openFile(QString(), QStringLiteral("Mp3 List File|*.m3u"));
    // A cancelled dialog, or an empty path, leaves everything unchanged.
    if (!path || path->isEmpty()) {
        return;
    }
    // Read whole before anything changes: a file that cannot be read leaves the lists alone.
    const std::optional<QString> text = ReadPlaylistText(*path);
    if (!text) {
        tell(*path + QStringLiteral("\nThe playlist cannot be read."));
        return;
    }
    ListRowModel& rows = parts_.ListView2->rows();
    // The play list is emptied only after the text has been read, and the progress window starts
    // at 0.
    rows.clear();
    frmPBar& progress = parts_.progressWindow();
    progress.Pbar->setValue(0);
    progress.show();
    // The text is split into lines and loaded, and the loader reports its percentage through the
    // callback. The rows are filled afterwards from the lines it accepted.
    const PlaylistSongs loaded = LoadPlaylistSongs(
        SplitPlaylistLines(*text), [&progress](int percent) { progress.Pbar->setValue(percent); });
    ListPlaylistSongs(rows, loaded.lines);
    progress.close();
    // The file count and play time are shown after the rows are filled, since both are taken from
    // ListView2.
    ShowFileCount(*parts_.StatusBar1, *parts_.ListView2);
    ShowListPlayTime(*parts_.StatusBar1, *parts_.ListView2);
    // The songs left out are reported after the progress window has closed.
    TellSongsLeftOut(loaded.leftOut);
}

void PlaylistCommands::tell(const QString& text) {
    // Every message has the same title, an OK button and an exclamation icon.
    platform::prompts().message(text, QStringLiteral("tunewright"), platform::Prompts::Buttons::Ok,
                                platform::Prompts::Icon::Exclamation);
}
