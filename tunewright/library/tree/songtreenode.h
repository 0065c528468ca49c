#pragma once

#include <QString>

#include "tunewright/library/songs/songrecord.h"

// A node of the song tree. A node carries its role, not only its text, so an artist named
// "All Files" or "Artist" is a group of its own and never the closing or the root node.
struct SongTreeNode {
    enum class Grouping { Title = 1, Artist = 2, Album = 3 };
    enum class Role {
        Root,      // "Title", "Artist" or "Album"
        Letter,    // "A" to "Z": file names beginning with it, in either case
        Other,     // file names beginning with anything else
        AllFiles,  // "AllFiles" by title, "All Files" by artist or album
        Group,     // one artist or album
    };

    Grouping grouping;
    Role role;
    QString text;

    // Whether the node lists only songs whose file is there: a node by title does.
    bool looksAtFile() const { return grouping == Grouping::Title; }
    // Whether the node lists the song: by title only a song whose file is there, as fileThere
    // tells (read only where the node looksAtFile); by artist or album the exact text.
    bool takes(const SongRecord& song, bool fileThere) const;
};
