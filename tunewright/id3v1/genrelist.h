#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The genre names, "|" between them, "Unknown" first: the genre box lists them in this order.
extern const QString GenreList;
// GenreList split into its 116 names; a name's index is its list position.
const QStringList& GenreNames();

// The name of an ID3v1 genre number (0 "Blues" to 115 "Folklore"); none for 84 and above 115.
std::optional<QString> V1GenreName(int number);
// The ID3v1 genre number of a list name, compared exactly; none for "Unknown" and other texts.
std::optional<int> V1GenreNumber(const QString& name);
