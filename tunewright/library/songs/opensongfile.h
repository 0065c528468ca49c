#pragma once

#include <QString>

// Opens a song's file with the program associated with it; when no program can be started,
// tells the user so, naming the file.
void OpenSongFile(const QString& winPath);
