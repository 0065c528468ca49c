#pragma once

#include <QString>

// File and text helpers of the tag engine.
namespace ts {

// True when the file at the drive-letter path opens for reading.
bool FileExists(const QString& path);

// s without the characters of chars at its start and at its end.
QString TrimChars(QString s, const QString& chars, Qt::CaseSensitivity compare);

// Clears the attribute bits of the file at the drive-letter path, opened in the walk that checks
// the path; false when no file is there or the platform refused.
bool ClearFileAttribute(const QString& path, unsigned attr);

}  // namespace ts
