#pragma once

#include <QIcon>
#include <QString>

// The pictures of the window's image lists, from the desktop's icon theme (UseIconTheme).

// The picture of a button of Toolbar1 or Toolbar2, by the button's name; none for a name that
// is no button.
QIcon ToolbarPicture(const QString& button);
// The pictures of the folder trees: 1 a closed folder, 2 an open one.
QIcon FolderPicture(int number);
// A drive of the folder tree: the player's drive shows removable media, any other a disk.
QIcon DrivePicture(bool player);
// The status pictures of the current song's tags: 1 its ID3v1 block, 2 its ID3v2 tag.
QIcon TagPicture(int tagVersion);
