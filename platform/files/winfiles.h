#pragma once

#include <sys/stat.h>

#include <QFile>
#include <QString>
#include <memory>
#include <optional>

// File services on drive-letter paths.
namespace platform::files {

// The host path of a drive-letter path on the current machine's drive map.
std::optional<QString> hostPath(const QString& winPath);

// A plain look-up: a file (not a folder) that is there and neither hidden nor system.
bool exists(const QString& winPath);
// The length of a file that the plain look-up finds; nothing when it finds none.
std::optional<qint64> sizeIfFound(const QString& winPath);
// The file's length in bytes; nothing when it is not there.
std::optional<qint64> size(const QString& winPath);
// The file opened for reading; nothing when it cannot be.
std::unique_ptr<QFile> openRead(const QString& winPath);

// Windows file attributes kept on the host: FAT attributes on FAT volumes, elsewhere the
// extended attribute "user.tunewright.attrib" (a decimal number), and a name that begins with a
// dot is hidden as the host hides it. A file without write bits is read-only too. Storing the
// extended attribute first marks the file's folder ("user.tunewright.attribs"): the entries of a
// folder without that mark keep none, so listing it asks nothing of each file.
enum Attribute : unsigned { ReadOnly = 0x01, Hidden = 0x02, System = 0x04, Archive = 0x20 };
// 0 when the file is not there.
unsigned attributes(const QString& hostPath);
// The same for a host path as the file system's bytes, which need not be UTF-8.
unsigned attributes(const QByteArray& hostPath);
// The same for an open file, but for hidden by name: a descriptor has no name.
unsigned attributes(int fd);
// Read-only goes to the write bits; false when the file system refused.
bool setAttributes(const QString& hostPath, unsigned attributes);
// Sets the attributes within mask of an open file (opened for reading or writing) and keeps
// its others.
bool setAttributes(int fd, unsigned attributes, unsigned mask);
// Whether a file of that status is read-only: FAT shows its read-only attribute as no write bit
// too, so the status alone tells.
bool readOnly(const struct stat& status);

}  // namespace platform::files
