#pragma once

#include <QByteArray>
#include <QString>

// Puts front in place of the first oldLength bytes of the file at the drive-letter path; the
// bytes after them stay as they are. A front of the same length is written in place, the old
// one kept in a journal beside the file until the new one is on the disk; any other goes into
// a copy beside the file that replaces it whole once it is complete, with the file's
// permissions and attributes. A kill or a power loss leaves the old file or the new one. Only a
// regular file beneath its drive is written, never one behind a link. False when the file could
// not be read or written; it is then as it was.
bool ReplaceFileFront(const QString& winPath, qint64 oldLength, const QByteArray& front);

// Puts back the front of a save of the file cut short by a kill or a power loss; false when
// one could not be undone.
bool RollBackFileFront(const QString& winPath);
