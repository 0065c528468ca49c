#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// The file's last write to whole seconds: its UTC time moved by machine.ini's TimeZoneBias
// (local time = UTC - bias; no daylight saving), held as a UTC date and time. A file that
// cannot be opened for reading gives 1 January 1601 00:00 moved by the bias.
QDateTime GetFileWriteTime(const QString& winPath);

// GetFileWriteTime of a file that can be opened for reading; nothing when it cannot, so a caller
// that needs both answers opens the file once.
std::optional<QDateTime> OpenableFileWriteTime(const QString& winPath);

// Whether a was written later than b in the steps a FAT volume keeps (two seconds, each time
// rounded down to an even second), so the copy on the player counts as new as its source.
bool WrittenLater(const QDateTime& a, const QDateTime& b);
