/*
 * Asks the current machine for its drive letters and then for each volume's label; a drive with an
 * empty label gets only its letter and colon.
 */
#include "tunewright/library/browser/drivelist.h"

#include "platform/machine/machine.h"

QStringList DriveListEntries() {
    const platform::Machine& machine = platform::Machine::current();
    QStringList entries;
    for (const QChar letter : machine.drives().letters()) {
        QString entry = letter.toLower() + QStringLiteral(":");
        const QString label = machine.volume(letter).label;
        if (!label.isEmpty()) {
            entry += QStringLiteral(" [%1]").arg(label);
        }
        entries.append(entry);
    }
    return entries;
}
