/*
 * Reads a folder's sub-folders and looks one level into each for MP3 files or folders to set
 * hasContent.
 */
#include "tunewright/library/browser/subfolder.h"

#include "platform/files/winfolders.h"
#include "platform/files/winlisting.h"

std::optional<QList<SubFolder>> ReadSubFolders(const QString& key) {
    if (!platform::files::folderExists(key)) {
        return std::nullopt;
    }
    QList<SubFolder> folders;
    for (const QString& name : platform::files::listFolders(key)) {
        // Child keys keep the trailing-backslash form: "c:\Music\" plus "Rock" gives
        // "c:\Music\Rock\".
        const QString childKey = key + name + u'\\';
        // The folder listing runs only when the child holds no MP3 files.
        const bool hasContent =
            !platform::files::listFiles(childKey, QStringLiteral("*.mp3")).isEmpty() ||
            !platform::files::listFolders(childKey).isEmpty();
        folders.append({name, childKey, hasContent});
    }
    return folders;
}
