#pragma once

#include <QString>

// File and text helpers of the tag engine.
namespace ts {

// True when the file at the drive-letter path opens for reading.
bool FileExists(const QString& path);

// s without the characters of chars at its start and at its end.
QString TrimChars(QString s, const QString& chars, Qt::CaseSensitivity compare);

}  // namespace ts
