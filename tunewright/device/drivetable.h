#pragma once

#include <QChar>
#include <array>

#include "tunewright/device/driveinfo.h"

// The 26 drives by index, 1 for A: to 26 for Z:.
class DriveTable {
public:
    static constexpr int First = 1;
    static constexpr int Last = 26;
    static constexpr int FirstFilled = 3;  // C:; A: and B: are never filled

    // The index of a drive letter, a lower-case letter counting as its capital; 0 for anything
    // that is no letter from A to Z.
    static int indexOf(QChar letter);

    // Index First to Last; anything else throws std::out_of_range.
    DriveInfo& operator[](int index);
    const DriveInfo& operator[](int index) const;
    void clear();

private:
    std::array<DriveInfo, Last> drives_;
};
