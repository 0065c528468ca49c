/*
 * Maps the window's pictures to names of the desktop's icon theme, so the icons come from the
 * theme rather than from the program. Each function asks QIcon::fromTheme for one name; a theme
 * that lacks it gives a null icon.
 */
#include "tunewright/library/controls/windowpictures.h"

#include <QHash>

namespace {

// The icon theme's standard names.
const QHash<QString, QString> ButtonIcons = {
    {"Open", "document-open"},
    {"Save", "document-save"},
    {"Add Files", "list-add"},
    {"Option", "preferences-system"},
    {"Treeview", "view-list-tree"},
    {"View", "view-list-icons"},
    {"Play", "media-playback-start"},
    {"Info", "dialog-information"},
    {"Update", "view-refresh"},
    {"Random", "media-playlist-shuffle"},
    {"MoveUp", "go-up"},
    {"MoveDown", "go-down"},
    {"Remove All", "edit-clear-all"},
};

}  // namespace

QIcon ToolbarPicture(const QString& button) {
    // A name that is no button gets an empty string from value(), which becomes a null icon with
    // no theme lookup.
    const QString name = ButtonIcons.value(button);
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

QIcon FolderPicture(int number) {
    // Any number other than 2, zero and negatives included, shows the closed folder.
    return QIcon::fromTheme(number == 2 ? QStringLiteral("folder-open") : QStringLiteral("folder"));
}

QIcon DrivePicture(bool player) {
    return QIcon::fromTheme(player ? QStringLiteral("drive-removable-media")
                                   : QStringLiteral("drive-harddisk"));
}

// Any version other than 1 shows the audio-file picture.
QIcon TagPicture(int tagVersion) {
    // "tag" is not among the standard names; a theme without it shows a text file instead.
    return tagVersion == 1 ? QIcon::fromTheme(QStringLiteral("tag"),
                                              QIcon::fromTheme(QStringLiteral("text-x-generic")))
                           : QIcon::fromTheme(QStringLiteral("audio-x-generic"));
}
