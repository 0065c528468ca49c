/*
 * Moves paths from one folder, or from their drive, to below another folder, through the
 * platform's Windows path join.
 */
#include "tunewright/device/rebasepathlist.h"

#include "platform/paths/winpath.h"
#include "tunewright/device/syncoptions.h"

QString RebasePath(const QString& path, const QString& from, const QString& to) {
    // Only the length of from is used, and its characters are not compared, so path must begin
    // with from.
    return platform::winpath::join(to, path.mid(from.size()));
}

QStringList RebasePathList(const QStringList& list, const QString& root, int mode,
                           const QString& from) {
    QStringList destinations;
    for (const QString& path : list) {
        // In AllFile mode from is ignored, and each path loses its own first two characters, its
        // drive letter and colon.
        destinations.append(RebasePath(path, mode == AllFile ? path.left(2) : from, root));
    }
    return destinations;
}
