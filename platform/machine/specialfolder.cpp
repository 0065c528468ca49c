/*
 * Gives [Folders] Personal or Favorites as a drive-letter path. Personal, when unset on a desktop
 * machine, falls back on the XDG documents folder mapped to a drive. The result is kept only when
 * the drive map can take it back to a host path.
 */
#include "platform/machine/specialfolder.h"

#include <QStandardPaths>

#include "platform/machine/machine.h"

namespace platform {

QString specialFolderPath(SpecialFolder folder) {
    const Machine& machine = Machine::current();
    const bool personal = folder == CSIDL_PERSONAL;
    QString path = machine.value(QStringLiteral("Folders"), personal ? QStringLiteral("Personal")
                                                                     : QStringLiteral("Favorites"));
    if (path.isEmpty() && personal && machine.onDesktop()) {
        path = machine.drives()
                   .toWindows(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                   .value_or(QString());
    }
    while (path.size() > 3 && path.endsWith(u'\\')) {
        path.chop(1);
    }
    // A path that no drive maps to the host gives an empty result.
    return machine.drives().toHost(path) ? path : QString();
}

}  // namespace platform
