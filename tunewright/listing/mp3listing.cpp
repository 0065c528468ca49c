#include "tunewright/listing/mp3listing.h"

#include "platform/commandfacts.h"
#include "platform/winfolders.h"
#include "tunewright/library/collection/folderwalker.h"

std::optional<QStringList> Mp3Listing::list(const QString& folder) {
    if (!platform::files::folderExists(folder)) {
        return std::nullopt;
    }
    // Each folder is read once for its sub-folders and its files.
    const platform::files::CommandFacts facts;
    FolderWalker walker;
    walker.setSubFolders(true);
    walker.setStartFolder(folder);
    QStringList paths;
    for (const QString& each : walker.folders()) {
        const QString prefix = each.endsWith(u'\\') ? each : each + u'\\';
        for (const QString& name : walker.files(each)) {
            if (!name.contains(u'?')) {
                paths.append(prefix + name);
            }
        }
    }
    return paths;
}
