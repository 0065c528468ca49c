#pragma once

#include <QString>

#include "tunewright/library/browser/imagelist.h"

// The row picture of the song lists: picture 1 as the main window lays the list out, picture 2
// the shell's picture for a song file, which every row of the play and find lists shows.
extern ImageList imgMp3Pic;
// True once the row picture has been asked for since the song tree last filled the play list.
extern bool IconAdded;

// Adds the shell's picture for the file at the path to imgMp3Pic while that holds fewer than two
// pictures; nothing when the shell knows no such file.
void AddFileIcon(const QString& path);
