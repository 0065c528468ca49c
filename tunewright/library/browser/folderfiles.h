#pragma once

#include <QString>

#include "tunewright/library/songs/listrowmodel.h"

// The folder that a folder-tree key names, as the folder list holds it: "c:\Music\" is
// "c:\Music"; a drive's root keeps its backslash.
QString FolderOfKey(const QString& key);
// The path of a file in such a folder: a drive's root is followed directly by the name, any
// other folder by a backslash and the name.
QString PathInFolder(const QString& folder, const QString& name);

// Lists the folder's MP3 files as rows of the list, which must be empty: the row number, the
// file name and its size. Names that hold "?" (characters the code page cannot show) are left
// out; a size that cannot be read shows as 0 MB. Window messages run after each file.
void ListMp3Files(ListRowModel& list, const QString& folder);
