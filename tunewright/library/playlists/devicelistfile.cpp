/*
 * Builds the player's list file in memory: one fixed-size DeviceListRecord per path, in the given
 * order, then Trailer. The size is reserved up front from the record count. Short paths are looked
 * up through the ShortPaths passed in, and all text is encoded with the given codec.
 */
#include "tunewright/library/playlists/devicelistfile.h"

#include "tunewright/library/playlists/deviceentrypath.h"
#include "tunewright/library/playlists/devicelistrecord.h"

namespace {

const QByteArray Trailer("#KORVELIN");

DeviceListRecord recordOf(const QString& path, platform::ShortPaths& shortPaths,
                          const platform::AnsiCodec& codec) {
    // Nothing is written as "?": a text the code page cannot hold is left empty.
    const QString name = path.sliced(path.lastIndexOf(u'\\') + 1);
    // The long name is the text after the last backslash, or the whole path when it has none.
    const QString longName = codec.encodeExactly(name) ? name : QString();
    // A path without a drive, or one the code page cannot hold exactly, gets an empty device path
    // but can still keep its long name.
    if (!path.contains(QLatin1String(":\\")) || !codec.encodeExactly(path)) {
        return {QString(), longName, codec};
    }
    // When no short path is found, the long path is used.
    const QString shortPath = shortPaths.of(path).value_or(path);
    return {MakeDeviceEntryPath(shortPath, codec), longName, codec};
}

}  // namespace

QByteArray DeviceListFile(const QStringList& paths, platform::ShortPaths& shortPaths,
                          const platform::AnsiCodec& codec) {
    QByteArray file;
    file.reserve(paths.size() * DeviceListRecord::Size + Trailer.size());
    for (const QString& path : paths) {
        file += recordOf(path, shortPaths, codec).bytes();
    }
    return file + Trailer;
}
