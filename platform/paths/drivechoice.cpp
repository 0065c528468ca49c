/*
 * Converts dialog picks to drive-letter paths through the current machine's drive map; the first
 * pick that no drive holds stops the conversion and shows a message.
 */
#include "platform/paths/drivechoice.h"

#include <QCoreApplication>

#include "platform/machine/machine.h"
#include "platform/prompts/prompts.h"

namespace platform {

namespace {

void tellOutside(const QString& hostPath, const DriveMap& drives) {
    QStringList lines = {QStringLiteral("%1 is outside every drive.").arg(hostPath)};
    // With no drives the message says so instead of listing nothing; otherwise it has one row per
    // letter, the letter and then its host folder.
    if (drives.letters().isEmpty()) {
        lines.append(QStringLiteral("This machine has no drive."));
    } else {
        lines.append(QStringLiteral("The drives are:"));
        for (const QChar letter : drives.letters()) {
            lines.append(QStringLiteral("%1:  %2").arg(letter).arg(drives.hostFolder(letter)));
        }
    }
    prompts().message(lines.join(u'\n'), QCoreApplication::applicationName(), Prompts::Buttons::Ok,
                      Prompts::Icon::Exclamation);
}

}  // namespace

std::optional<QStringList> windowsChoice(const QStringList& hostPaths) {
    const DriveMap& drives = Machine::current().drives();
    QStringList chosen;
    for (const QString& hostPath : hostPaths) {
        const std::optional<QString> path = drives.toWindows(hostPath);
        // Later picks are not converted and earlier ones are dropped: the result is nullopt, never
        // a partial list.
        if (!path) {
            tellOutside(hostPath, drives);
            return std::nullopt;
        }
        chosen.append(*path);
    }
    return chosen;
}

}  // namespace platform
