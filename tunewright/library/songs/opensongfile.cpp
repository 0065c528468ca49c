/*
 * Hands the song's file to the platform opener and, only when that reports failure, shows an
 * exclamation message titled Play with an Ok button, naming the path.
 */
#include "tunewright/library/songs/opensongfile.h"

#include "platform/prompts/opener.h"
#include "platform/prompts/prompts.h"

void OpenSongFile(const QString& winPath) {
    if (!platform::opener().open(winPath)) {
        platform::prompts().message(
            QStringLiteral("No program to open this file was found:\n%1").arg(winPath),
            QStringLiteral("Play"), platform::Prompts::Buttons::Ok,
            platform::Prompts::Icon::Exclamation);
    }
}
