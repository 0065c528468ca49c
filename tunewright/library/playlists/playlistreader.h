#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "tunewright/library/songs/listrowmodel.h"

// Opening a playlist: its text, its songs into Songs, and their rows.

// The whole text of the playlist file, decoded from the ANSI code page; nothing when it cannot
// be read (no file of that name, a folder).
std::optional<QString> ReadPlaylistText(const QString& winPath);

// What opening a playlist put into Songs.
struct PlaylistSongs {
    QStringList lines;  // the line each record was read from, record 1 first
    int leftOut = 0;    // song lines beyond the song list's capacity
};

// Empties Songs and gives each song line a record, in file order from record 1 on: its folder
// (up to and with the last backslash) and file name, and the ID3v1 fields of the file it names
// when the line holds no "?". A line with no file name after its last backslash takes none.
// SongCount does not change. progress gets the share done, 0 to 100, after every line.
PlaylistSongs LoadPlaylistSongs(const QStringList& lines, const std::function<void(int)>& progress);

// Adds a row for each used record of Songs, in order: key the record number and its full path,
// text the row's position written in the width of the first unused record's number. A row
// whose key names no drive keeps the line it was read from as its read path.
void ListPlaylistSongs(ListRowModel& list, const QStringList& lines);
