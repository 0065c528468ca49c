#pragma once

#include <QString>
#include <optional>

// The genre byte to write for an entry chosen in the genre box: its genre number, 255 for
// "Unknown" (which has no number); nothing for any other text, so the byte keeps its value.
std::optional<quint8> GenreByteOfChoice(const QString& chosenEntry);
