/*
 * Gives the program folder from the current machine's [Folders] Program, or its default, without
 * trailing backslashes.
 */
#include "platform/machine/programfolder.h"

#include "platform/machine/machine.h"

namespace platform {

QString programFolder() {
    QString folder = Machine::current().value(QStringLiteral("Folders"), QStringLiteral("Program"),
                                              QStringLiteral("C:\\.config\\tunewright"));
    // Length above 3 keeps a root like "C:\" whole.
    while (folder.size() > 3 && folder.endsWith(u'\\')) {
        folder.chop(1);
    }
    return folder;
}

}  // namespace platform
