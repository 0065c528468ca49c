#pragma once

#include <QString>

// The key of a play-list or find row: a number that keeps keys unique within the list,
// immediately followed by the song's full path ("12C:\Music\Song.mp3").
QString RowKey(qint64 number, const QString& fullPath);
// The path back from a key: from one character before the first ":\" to the end; empty when
// the key holds no ":\" (or nothing before it).
QString PathFromRowKey(const QString& key);
