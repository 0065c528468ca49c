#pragma once

#include <QSet>
#include <QString>

// Marks as removed from the play list every used song of Songs whose full path is one of the
// paths, in one pass over the whole used part. Nothing else in a record changes.
void FlagRemovedSongs(const QSet<QString>& paths);
