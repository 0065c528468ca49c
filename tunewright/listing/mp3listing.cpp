/*
 * Walks the folder tree and gathers each listed folder's *.mp3 file names as full paths, in walk
 * order; the result is empty only when walkFolders reports failure.
 */
#include "tunewright/listing/mp3listing.h"

#include "platform/files/folderwalk.h"
#include "platform/paths/wildcardmatch.h"

std::optional<QStringList> Mp3Listing::list(const QString& folder) {
    const platform::files::WildcardMatch mp3(QStringLiteral("*.mp3"));
    QStringList paths;
    const bool read =
        platform::files::walkFolders(folder, [&](const QString& each, const auto& listing) {
            // A folder without a listing adds nothing to the paths.
            if (!listing) {
                return;
            }
            // A drive root such as "D:\" already ends in a backslash, so it gets no second one;
            // "D:\Music" gets one.
            const QString prefix = each.endsWith(u'\\') ? each : each + u'\\';
            for (const QString& name :
                 listing->names(platform::files::FolderListing::Kind::File, mp3)) {
                if (!name.contains(u'?')) {
                    paths.append(prefix + name);
                }
            }
        });
    return read ? std::optional(paths) : std::nullopt;
}
