#pragma once

#include <QByteArray>
#include <QString>

// Writing on drive-letter paths. Everything is done beneath the drive's folder, in the walk
// that checks the path, so no link leads a write elsewhere. Failures leave errno set.
namespace platform::files {

// Makes the folder and every missing folder above it.
bool makeFolders(const QString& winFolder);
// Writes the bytes as the whole content of the file at the path (its folder must be there):
// through a temporary file in the same folder, flushed and renamed over the old file, so the
// file is the old one or the new one, whole, whatever happens.
bool writeWhole(const QString& winPath, const QByteArray& bytes);
// Copies the rest of the open file as the whole content of the file at the path, the same way,
// with these attributes (read-only, hidden, system) from the moment it takes the name; the old
// file stays as it was when it fails.
bool copyWhole(int from, const QString& winPath, unsigned attributes);
// Deletes the file at the path (not a folder).
bool remove(const QString& winPath);

}  // namespace platform::files
