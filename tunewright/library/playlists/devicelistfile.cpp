#include "tunewright/library/playlists/devicelistfile.h"

#include "tunewright/library/playlists/deviceentrypath.h"
#include "tunewright/library/playlists/devicelistrecord.h"

namespace {

const QByteArray Trailer("#KORVELIN");

DeviceListRecord recordOf(const QString& path, platform::ShortPaths& shortPaths,
                          const platform::AnsiCodec& codec) {
    if (!codec.encodeExactly(path)) {
        return {QString(), QString(), codec};
    }
    const QString longName = path.sliced(path.lastIndexOf(u'\\') + 1);
    if (!path.contains(QLatin1String(":\\"))) {
        return {QString(), longName, codec};
    }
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
