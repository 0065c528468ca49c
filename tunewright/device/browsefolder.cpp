/*
 * Runs the folder picker and keeps the answer only when it holds a drive path.
 */
#include "tunewright/device/browsefolder.h"

#include "platform/prompts/prompts.h"

QString BrowseFolder() {
    const QString folder = platform::prompts().pickFolder(QString()).value_or(QString());
    return folder.contains(QStringLiteral(":\\")) ? folder : QString();
}
