#pragma once

#include <QString>
#include <QTemporaryFile>
#include <memory>

// File and text helpers of the tag engine.
namespace ts {

// True when the file at the drive-letter path opens for reading.
bool FileExists(const QString& path);

// s without the characters of chars at its start and at its end.
QString TrimChars(QString s, const QString& chars, Qt::CaseSensitivity compare);

// The platform's temporary folder, as a host path ending in "/"; empty when it is missing.
QString GetTempDir();

// A new, empty file in the temporary folder whose name begins with the first three characters
// of the prefix ("_" makes up a shorter one) and goes on unpredictably. It is removed when
// released. Nothing when it cannot be made.
std::unique_ptr<QTemporaryFile> GetTempFile(const QString& prefix);

// Clears the attribute bits of the file at the drive-letter path, opened in the walk that checks
// the path; false when no file is there or the platform refused.
bool ClearFileAttribute(const QString& path, unsigned attr);

}  // namespace ts
