#include "tunewright/tageditor/genrechoice.h"

#include "tunewright/id3v1/genrelist.h"

std::optional<quint8> GenreByteOfChoice(const QString& chosenEntry) {
    if (const std::optional<int> number = V1GenreNumber(chosenEntry)) {
        return static_cast<quint8>(*number);
    }
    if (chosenEntry == GenreNames().first()) {
        return quint8(255);
    }
    return std::nullopt;
}
