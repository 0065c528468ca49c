#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <QByteArray>

// How the layer reads the Windows attributes that host files keep (see files::attributes).
namespace platform::files {

// Whether the host path lies on a FAT volume, asked once per device and command.
bool onFatVolume(const QByteArray& path, dev_t device);
// Whether the entries of the host folder may carry stored attributes: storing one marks the
// folder, so a folder without the mark needs no look at its entries. Asked once per command.
bool keepsStoredAttributes(const QByteArray& hostFolder);
// The same for the host folder open at fd.
bool keepsStoredAttributes(int fd, const QByteArray& hostFolder);
// The attributes kept for the entry at path, its write bits aside: FAT attributes on FAT,
// elsewhere the stored ones where its folder is marked, and hidden for a name that begins with
// a dot.
unsigned keptAttributes(const QByteArray& path, bool fat, bool folderMarked);
// Whether the host hides an entry of that name (off FAT volumes): it begins with a dot.
bool hiddenByName(const char* name);
// The attributes of the entry at path, whose status is known.
unsigned attributesOf(const QByteArray& path, const struct stat& status);
// The folder that holds the host path.
QByteArray folderOf(const QByteArray& path);

}  // namespace platform::files
