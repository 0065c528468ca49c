#pragma once

#include <QString>

// Attributes of files on drive-letter paths.
namespace platform::files {

// The attributes of the file or folder at the path; 0 when nothing is there.
unsigned attributesAt(const QString& winPath);
// Sets the attributes within mask of the file at the path, opened beneath its drive in the
// walk that checks the path, and keeps its others; false when no file is there or the file
// system refused.
bool setAttributesAt(const QString& winPath, unsigned attributes, unsigned mask);

}  // namespace platform::files
