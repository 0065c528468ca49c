#pragma once

#include <QList>
#include <QString>

#include "tunewright/device/pathlists.h"

// One file of a synchronisation and the place it is copied to.
struct CopyPair {
    QString source;
    QString destination;
};

// The pairs in their order, one a destination (names compared without regard to case): of
// sources that would land on the same file, the one written last; on a tie the first. Sources
// that cannot be opened for reading are left out.
QList<CopyPair> LatestPerDestination(const QList<CopyPair>& pairs);

// The pairs whose copy loses nothing: the destination is not there in any attribute (hidden
// and system files count), or was written earlier than the source, in FAT's two-second steps.
QList<CopyPair> LaterCopies(const QList<CopyPair>& pairs);

void AddPairs(PathLists& paths, const QList<CopyPair>& pairs);
