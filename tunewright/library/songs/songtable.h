#pragma once

#include <array>

#include "tunewright/library/songs/songrecord.h"

// The songs of the run: records 1 to Capacity. The used part ends at the first record whose
// FileName is empty; every pass stops there.
class SongTable {
public:
    static constexpr int Capacity = 3000;

    SongRecord& record(int number) { return records_.at(number - 1); }
    const SongRecord& record(int number) const { return records_.at(number - 1); }

    // The lowest record number whose FileName is empty; Capacity + 1 when all are used.
    int firstUnused() const;
    int usedCount() const { return firstUnused() - 1; }

    // Writes the song into the first unused record and returns its number; 0 when the table is
    // full, so the 3001st song is never written.
    int append(const SongRecord& song);
    // Empties all records: texts empty, both flags false.
    void clearAll();

private:
    std::array<SongRecord, Capacity> records_{};
};
