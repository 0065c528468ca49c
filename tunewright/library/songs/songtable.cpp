/*
 * Finds free records by scanning upward from record 1. As a result, append reuses the lowest empty
 * record, and usedCount depends on that same scan.
 */
#include "tunewright/library/songs/songtable.h"

int SongTable::firstUnused() const {
    for (int n = 1; n <= Capacity; ++n) {
        if (!record(n).isUsed()) {
            return n;
        }
    }
    return Capacity + 1;
}

int SongTable::append(const SongRecord& song) {
    const int number = firstUnused();
    if (number > Capacity) {
        return 0;
    }
    record(number) = song;
    return number;
}

void SongTable::clearAll() {
    records_.fill(SongRecord{});
}
