#pragma once

#include <QString>
#include <QStringList>

#include "tunewright/library/controls/windowparts.h"

// Opening a playlist into the play list, and saving the play list as a playlist and, when the
// player is there, as the player's list file.
class PlaylistCommands {
public:
    // Connects the commands to the menu entries "open play&List" and "&Save Playlist", which
    // the toolbar's "Playlist", "Save" and "Save List" run.
    explicit PlaylistCommands(const WindowParts& parts);
    PlaylistCommands(const PlaylistCommands&) = delete;
    PlaylistCommands& operator=(const PlaylistCommands&) = delete;

    void mnuPlist_Click();
    void mnuSave_Click();

private:
    // Writes the play list's list file onto the player, beside where the playlist went.
    void SaveDeviceList(const QString& m3uPath, const QStringList& paths);
    void tell(const QString& text);

    WindowParts parts_;
};
