#pragma once

#include <QString>

#include "tunewright/fonts/fontlanguage.h"

// The font files on the player's disk, at the root of its drive. The player needs them
// read-only and hidden.
class PlayerFonts {
public:
    explicit PlayerFonts(QString drive) : drive_(std::move(drive)) {}

    // Copies the language's file over the player's from the program's folder; where the player
    // has no such file, the copy shipped beside the executable will do instead. False, with the
    // player's file as it was, when it cannot.
    bool install(const FontLanguage& language) const;
    // False when the file is not there or stays there.
    bool remove(const FontLanguage& language) const;
    // Whether the file is there, whatever its attributes.
    bool found(const FontLanguage& language) const;

private:
    QString drive_;  // "E:\"
};
