#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/files/folderlisting.h"

namespace platform::files {

// Gets a folder's drive-letter path and its listing; nothing when it cannot be read.
using FolderVisit =
    std::function<void(const QString& winFolder, const std::optional<FolderListing>& listing)>;

// Visits the folder at the drive-letter path, then every folder below it once, depth first:
// each folder before the folders inside it, siblings in the order listFolders gives. Sub-folders
// are entered as listFolders shows them, never through a link, and only by a name that a look-up
// reaches (no "?"). Each folder is read once. The start folder is visited even when it is not
// there; false then, or when it cannot be read.
bool walkFolders(const QString& winFolder, const FolderVisit& visit);

}  // namespace platform::files
