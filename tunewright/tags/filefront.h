#pragma once

#include <QByteArray>
#include <QString>

// Puts front in place of the first oldLength bytes of the file at the drive-letter path; the
// bytes after them stay as they are. A front of the same length is written in place; any
// other goes into a copy that replaces the file whole once it is complete, with the file's
// permissions and attributes, so the file is never left half written. False when the file
// could not be read or written; it is then as it was.
bool ReplaceFileFront(const QString& winPath, qint64 oldLength, const QByteArray& front);
