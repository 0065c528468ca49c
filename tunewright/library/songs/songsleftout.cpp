/*
 * When the count is positive, shows an exclamation message with an Ok button that gives the
 * table's capacity and how many songs were left out. A count of zero or less shows nothing.
 */
#include "tunewright/library/songs/songsleftout.h"

#include <QString>

#include "platform/prompts/prompts.h"
#include "tunewright/library/songs/songtable.h"

void TellSongsLeftOut(int leftOut) {
    if (leftOut <= 0) {
        return;
    }
    platform::prompts().message(
        QStringLiteral("The song list holds %1 songs at the most: %2 song(s) were not added.")
            .arg(SongTable::Capacity)
            .arg(leftOut),
        QStringLiteral("tunewright"), platform::Prompts::Buttons::Ok,
        platform::Prompts::Icon::Exclamation);
}
