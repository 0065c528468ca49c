#pragma once

#include <QString>

// The key of a play-list or find row: a number that keeps keys unique within the list,
// immediately followed by the song's full path ("12C:\Music\Song.mp3").
QString RowKey(qint64 number, const QString& fullPath);
// Whether the key that RowKey makes of the path gives that very path back: a path whose
// second and third characters are ":\" ("C:\...").
bool RowKeyGivesPath(QStringView fullPath);
// The path back from a key: from one character before the first ":\" to the end; empty when
// the key holds no ":\" (or nothing before it).
QString PathFromRowKey(const QString& key);
// The same for a key that ends with the full path given: that path itself, not a copy, where
// the key gives it back whole.
QString PathFromRowKey(const QString& key, const QString& fullPath);
