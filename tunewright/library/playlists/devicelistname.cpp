/*
 * Puts the m3u path, minus its drive and ":\", on deviceDrive and replaces everything after the
 * first dot with "krv".
 */
#include "tunewright/library/playlists/devicelistname.h"

QString DeviceListFileName(const QString& m3uPath, const QString& deviceDrive) {
    const qsizetype drive = m3uPath.indexOf(QLatin1String(":\\"));
    // A path without ":\" is appended whole to the drive.
    const QString name = deviceDrive + m3uPath.sliced(drive < 0 ? 0 : drive + 2);
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name + QLatin1String(".krv") : name.left(dot + 1) + QLatin1String("krv");
}
